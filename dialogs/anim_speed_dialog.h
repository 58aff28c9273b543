// The choice of the animation speed: normal or slow. Modeless: created once, hidden by
// its buttons, Esc and the close box; a choice is sent to the window given to Create
// (WM_APP_ANIM_SPEED_CHOSEN), which then reads m_normalSpeed.
#pragma once
#include "dialogs/armenian_dialog.h"

class CAnimSpeedDialog : public CArmenianDialog {
 public:
  enum { IDD = 178 };
  static constexpr int kCaptionId = 1075;
  static constexpr int kNormalId = 1106;
  static constexpr int kSlowId = 1108;

  CAnimSpeedDialog();

  // Keeps pParentWnd as the window told of a choice.
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
  // Hides, then sends WM_APP_ANIM_SPEED_CHOSEN to m_parent.
  void OnOK() override;
  void OnCancel() override;  // hides

  void OnClickNormal();  // m_normalSpeed = 1, then OnOK
  void OnClickSlow();    // m_normalSpeed = 0, then OnOK

  // 1 normal, 0 slow: the last choice (normal until one is made).
  BYTE m_normalSpeed = 1;
  CWnd* m_parent = nullptr;

 protected:
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()
};
