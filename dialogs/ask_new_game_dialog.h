// The question "Սկսե՞լ նոր խաղ" (start a new game?). Modeless: created once, hidden by
// its buttons, Esc and the close box. Yes posts WM_APP_NEW_GAME to the window given to
// Create; No sends nothing.
#pragma once
#include "dialogs/armenian_dialog.h"

class CAskNewGameDialog : public CArmenianDialog {
 public:
  enum { IDD = 156 };
  static constexpr int kCaptionId = 1075;
  static constexpr int kYesId = 1069;
  static constexpr int kNoId = 1070;

  CAskNewGameDialog();

  // Keeps pParentWnd as the window that a Yes is posted to.
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
  // Hides, then posts WM_APP_NEW_GAME to m_owner.
  void OnOK() override;
  void OnCancel() override;  // hides

  void OnClickYes();  // OnOK
  void OnClickNo();   // OnCancel

  CWnd* m_owner = nullptr;

 protected:
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()
};
