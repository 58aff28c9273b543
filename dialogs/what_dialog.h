// The retort "What???" to an impossible input: one of six replies, chosen anew at every
// paint, and the button "Կներեք" (sorry). Modal; callers ignore its result.
#pragma once
#include "dialogs/armenian_dialog.h"

class CWhatDialog : public CArmenianDialog {
 public:
  enum { IDD = 151 };
  static constexpr int kCaptionId = 1083;
  static constexpr int kSorryId = 1084;

  // The replies, chosen by RandomNumber() % 6.
  static const char* const kReplies[6];

  explicit CWhatDialog(CWnd* pParent = nullptr);

  void OnClickSorry();  // OnOK: ends the dialog with IDOK

 protected:
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()
};
