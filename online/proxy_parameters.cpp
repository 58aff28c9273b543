/*
 * Edits a private copy of the proxy settings: the constructor copies the record into members,
 * OnInitDialog puts them into the controls, OnOK reads the controls back, and GetParameters builds
 * a new record from the members. The texts and the port are moved by hand, while the authorisation
 * flag travels through DoDataExchange. That flag decides how the user and password boxes behave
 * and how OnPaint colours their labels. The labels are painted by the dialog itself, at places
 * worked out from the controls beside them.
 */
#include "online/proxy_parameters.h"

#include "armscii.h"
#include "model/number_text.h"

BEGIN_MESSAGE_MAP(CProxyParameters, CArmenianDialog)
  ON_WM_PAINT()
  ON_BN_CLICKED(CProxyParameters::kAuthorizationId, OnAuthorizationClicked)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CProxyParameters, CArmenianDialog)
  ON_EVENT(CProxyParameters, kAcceptId, DISPID_CLICK, OnClickAccept, VTS_NONE)
  ON_EVENT(CProxyParameters, kRefuseId, DISPID_CLICK, OnClickRefuse, VTS_NONE)
END_EVENTSINK_MAP()

namespace {

// Pixels between a label and its control, and above and below the label's line.
constexpr int kLabelGap = 10;
constexpr int kLabelMargin = 3;
// The repainted area around the user and password labels.
constexpr int kLabelRepaintMargin = 5;
// The authorisation label is never drawn smaller than this.
constexpr int kSmallestLabelHeight = 12;

}  // namespace

CProxyParameters::CProxyParameters(CWnd* pParent) : CProxyParameters(g_ProxySettings, pParent) {}

CProxyParameters::CProxyParameters(const ProxySettings& settings, CWnd* pParent)
    : CArmenianDialog(IDD, kCaptionId, pParent),
      m_address(settings.address),
      m_port(settings.port),
      m_authorization(settings.authorisation ? TRUE : FALSE),
      m_user(settings.user),
      m_password(settings.password) {}

// Reads the members and not the controls, so typed text appears here only once OnOK has run. The
// proxy type is not part of the record.
ProxySettings CProxyParameters::GetParameters() const {
  ProxySettings settings;
  settings.address = m_address;
  settings.port = m_port;
  settings.authorisation = m_authorization != FALSE;
  settings.user = m_user;
  settings.password = m_password;
  return settings;
}

// The text and port boxes are only bound to their members here; the check box is the one control
// whose value is exchanged. UpdateData(TRUE) can therefore run during painting or a click without
// touching the stored address, port, user or password.
void CProxyParameters::DoDataExchange(CDataExchange* pDX) {
  CArmenianDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTypeId, m_type);
  DDX_Control(pDX, kAddressId, m_addressBox);
  DDX_Control(pDX, kPortId, m_portBox);
  DDX_Control(pDX, kUserId, m_userBox);
  DDX_Control(pDX, kPasswordId, m_passwordBox);
  DDX_Check(pDX, kAuthorizationId, m_authorization);
}

BOOL CProxyParameters::OnInitDialog() {
  // Must come first: the control members are bound to their windows through DoDataExchange, and
  // the calls below need those windows.
  CArmenianDialog::OnInitDialog();
  m_type.SetCurSel(0);
  m_addressBox.SetText(m_address);
  m_portBox.SetText(IntToString(m_port));
  m_userBox.SetText(m_user);
  m_passwordBox.SetText(m_password);
  ShowAuthorization();
  UpdateData(FALSE);
  return TRUE;
}

void CProxyParameters::ShowAuthorization() {
  const bool inUse = m_authorization != FALSE;
  for (CfpText* box : {&m_userBox, &m_passwordBox}) {
    box->SetReadOnly(inUse ? 0 : 1);
    box->SetBackColor(inUse ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE));
  }
}

CRect CProxyParameters::ControlRect(int id) const {
  CRect r;
  GetDlgItem(id)->GetWindowRect(&r);
  ScreenToClient(&r);
  return r;
}

void CProxyParameters::OnAuthorizationClicked() {
  // Fetches the new state of the box first, since ShowAuthorization and the label colours go by
  // m_authorization.
  UpdateData(TRUE);
  ShowAuthorization();
  CRect user = ControlRect(kUserId);
  CRect password = ControlRect(kPasswordId);
  // Covers only the strip left of the two boxes, where the labels change colour. With the user box
  // at left 120, top 80 and the password box's bottom at 130, it is 0, 75 to 120, 135.
  CRect labels(0, user.top - kLabelRepaintMargin, user.left, password.bottom + kLabelRepaintMargin);
  InvalidateRect(&labels, TRUE);
}

void CProxyParameters::OnOK() {
  // The controls are read before the base call, which ends the dialog.
  m_address = m_addressBox.GetText();
  m_port = static_cast<int>(m_portBox.GetTypedValue());
  m_user = m_userBox.GetText();
  m_password = m_passwordBox.GetText();
  CArmenianDialog::OnOK();  // reads the authorisation box, ends with IDOK
}

void CProxyParameters::OnClickAccept() { OnOK(); }
void CProxyParameters::OnClickRefuse() { OnCancel(); }

void CProxyParameters::DrawAuthorizationLabel(CDC& dc, int right) {
  // Right-aligned beside its check box; where the face is wider than the dialog's
  // original one, the text is drawn smaller rather than under the check box.
  const char* words = "Պրոքսին պահանջում է ավտորիզացիա"_arm;
  // The free width between the check box and the right edge: with right at 380 and the box ending
  // at 150 it is 380 - 150 - 3 = 227 pixels.
  const int room = right - ControlRect(kAuthorizationId).right - kLabelMargin;
  for (int height = 17;; --height) {
    ArmenianTextPainter text(dc, height);
    // The width is measured anew for each height from 17 down. At 12 the first test fails, so the
    // text is drawn whatever its width and the loop always ends.
    if (height > kSmallestLabelHeight && dc.GetTextExtent(CString(words)).cx > room) continue;
    text.DrawText(words, CRect(0, 120, right, 140), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    return;
  }
}

void CProxyParameters::OnPaint() {
  CPaintDC dc(this);
  // The labels follow the check box as it is now, also before OnAuthorizationClicked.
  UpdateData(TRUE);
  ArmenianTextPainter text(dc, 17);
  struct Label {
    int control;
    const char* words;
    bool greyWhenUnused;
  };
  static constexpr Label kLabels[] = {
      {kUserId, "Ծածկանուն"_arm, true},       {kPasswordId, "Գաղտնաբառ"_arm, true},
      {kAddressId, "Հասցեն"_arm, false},     {kTypeId, "Տիպը"_arm, false},
      {kPortId, "Պոռտը"_arm, false},
  };
  const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  const COLORREF previous = dc.GetTextColor();
  for (const Label& label : kLabels) {
    CRect control = ControlRect(label.control);
    // The label ends 10 pixels left of its control and is centred on it: a control at left 120,
    // top 50, bottom 70 gives 0, 47 to 110, 73. The extra 3 pixels above and below leave room for
    // the letters.
    CRect place(0, control.top - kLabelMargin, control.left - kLabelGap, control.bottom + kLabelMargin);
    bool greyed = label.greyWhenUnused && m_authorization == FALSE;
    dc.SetTextColor(greyed ? grey : RGB(0, 0, 0));
    text.DrawText(label.words, place, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  }
  // DrawAuthorizationLabel sets no colour of its own, so the device context's earlier one is put
  // back before it runs.
  dc.SetTextColor(previous);
  CRect client;
  GetClientRect(&client);
  DrawAuthorizationLabel(dc, client.right - 11);
}
