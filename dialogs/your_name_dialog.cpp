/*
 * Lets the user enter a name in one box, either with real keys or by clicking letters that
 * m_keyboard passes on to it. The box starts with the name given to the constructor, and m_name is
 * overwritten only in OnOK, so after a cancel GetName still returns the old name.
 */
#include "dialogs/your_name_dialog.h"

#include <utility>

#include "armscii.h"

BEGIN_MESSAGE_MAP(CYourNameDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CYourNameDialog, CArmenianDialog)
  ON_EVENT(CYourNameDialog, kCapitalId, DISPID_CLICK, OnClickCapital, VTS_NONE)
  ON_EVENT_RANGE(CYourNameDialog, kFirstKeyId, kFirstKeyId + ArmenianKeyboard::kKeyCount - 1,
                 DISPID_CLICK, OnClickLetter, VTS_NONE)
  ON_EVENT(CYourNameDialog, kStartId, DISPID_CLICK, OnClickStart, VTS_NONE)
  ON_EVENT(CYourNameDialog, kLeaveId, DISPID_CLICK, OnClickLeave, VTS_NONE)
END_EVENTSINK_MAP()

CYourNameDialog::CYourNameDialog(CString name, CWnd* pParent)
    : CArmenianDialog(IDD, kCaptionId, pParent), m_name(std::move(name)) {}

void CYourNameDialog::DoDataExchange(CDataExchange* pDX) {
  CArmenianDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kNameBoxId, m_nameBox);
}

BOOL CYourNameDialog::OnInitDialog() {
  CArmenianDialog::OnInitDialog();
  // Needs the dialog's window and its capitals button to exist, so it follows the base call.
  m_keyboard.Create(*this, kKeyLayout, *GetDlgItem(kCapitalId));
  m_nameBox.SetText(m_name);
  return TRUE;  // the dialog manager gives the focus to the name box
}

void CYourNameDialog::OnOK() {
  m_name = m_nameBox.GetText();
  EndDialog(IDOK);
}

void CYourNameDialog::OnClickCapital() { m_keyboard.ToggleCapitals(); }

void CYourNameDialog::OnClickLetter(UINT id) {
  // A letter counts only while the name box has the focus; otherwise the click is dropped.
  if (::GetFocus() != m_nameBox.m_hWnd) return;
  // Control ids run on from kFirstKeyId, so id 3512 is key 12.
  m_keyboard.Press(static_cast<int>(id) - kFirstKeyId, m_nameBox);
}

void CYourNameDialog::OnClickStart() { OnOK(); }
void CYourNameDialog::OnClickLeave() { OnCancel(); }

void CYourNameDialog::OnPaint() {
  CPaintDC dc(this);
  {
    ArmenianTextPainter text(dc, 17);
    text.TextOut(21, 62, "Ի՞նչ է Ձեր անունը"_arm);
  }
  ArmenianTextPainter text(dc, 21);
  text.TextOut(112, 13, "Բարի գալուստ"_arm);
}
