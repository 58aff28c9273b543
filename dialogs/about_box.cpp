/*
 * Binds the link control to the dialog and draws the remaining texts afresh on each paint, since
 * no control holds them. Closing only hides the window, so the same object can be shown again.
 */
#include "dialogs/about_box.h"

#include "armscii.h"

BEGIN_MESSAGE_MAP(CAboutBox, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CAboutBox::CAboutBox() : CArmenianDialog(IDD, kCaptionId) {}

void CAboutBox::DoDataExchange(CDataExchange* pDX) {
  CArmenianDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kLinkId, m_link);
}

// The base call comes first because it runs the data exchange that attaches m_link, which the two
// setters need.
BOOL CAboutBox::OnInitDialog() {
  CArmenianDialog::OnInitDialog();
  m_link.SetBackColor(GetSysColor(COLOR_BTNFACE));
  m_link.SetMousePointerHand(TRUE);
  return TRUE;
}

void CAboutBox::OnOK() { ShowWindow(SW_HIDE); }

void CAboutBox::OnCancel() { ShowWindow(SW_HIDE); }

void CAboutBox::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // Each line centred on its own, its top at the given y.
  auto line = [&](ArmenianTextPainter& text, int top, const char* words) {
    CRect r = client;
    r.top = top;
    text.DrawText(words, r, DT_CENTER | DT_SINGLELINE);
  };
  {
    // The block ends the large font's life, so the DC has its earlier font back before the small
    // one is selected.
    ArmenianTextPainter large(dc, 25);
    line(large, 6, "Քեմո"_arm);
    line(large, 32, "Տարբերակ 2.1"_arm);
  }
  ArmenianTextPainter small(dc, 17);
  line(small, 144, "Ծրագիրը ստեղծել է Քեմո թիմը"_arm);
  line(small, 164, "Այցելեք ծրագրի պաշտոնական վեբ-կայքը."_arm);
}
