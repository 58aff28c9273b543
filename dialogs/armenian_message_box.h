// A message box for Armenian texts: the text centred under the title, one button
// "Պարզ է..." that closes it. Modal (ShowArmenianMessage runs it).
#pragma once
#include "dialogs/armenian_dialog.h"
#include "cstring.h"

class ArmenianMessageBoxDialog : public CArmenianDialog {
 public:
  enum { IDD = 182 };
  static constexpr int kCaptionId = 1098;
  static constexpr int kCloseId = 1124;

  // `text`: ArmSCII-8, lines broken only where it has line breaks.
  ArmenianMessageBoxDialog(CString text, CWnd* pParent = nullptr);

  void OnClickClose();  // OnCancel: ends the dialog with IDCANCEL

  CString m_text;

 protected:
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()
};
