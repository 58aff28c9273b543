// The greeting before the first game against the computer: "Բարի գալուստ" (welcome) and
// the question of the user's name, typed on the on-screen Armenian keyboard (four rows of
// nine keys and a row of three) or with the system's keyboard. Modal. "Սկսել խաղը" (start
// the game) and Enter end it with IDOK and the typed name; "Դուրս գալ" (leave), Esc and
// the close box with IDCANCEL. The name box has the focus when the dialog opens, so the
// keys type into it at once. Names are taken as typed: an empty name is accepted.
#pragma once
#include "cstring.h"
#include "dialogs/armenian_dialog.h"
#include "dialogs/armenian_keyboard.h"

class CYourNameDialog : public CArmenianDialog {
 public:
  enum { IDD = 148 };
  static constexpr int kCaptionId = 1086;
  static constexpr int kNameBoxId = 1048;
  static constexpr int kCapitalId = 1045;
  static constexpr int kStartId = 1046;
  static constexpr int kLeaveId = 1047;
  static constexpr int kFirstKeyId = 3500;
  static constexpr ArmenianKeyboard::Layout kKeyLayout{kFirstKeyId, 20, 130, 35, 30, 9};

  // name: the user's current name (ArmSCII-8), shown in the box.
  explicit CYourNameDialog(CString name, CWnd* pParent = nullptr);

  CString GetName() const { return m_name; }

  BOOL OnInitDialog() override;
  void OnOK() override;  // m_name := the box's text; ends with IDOK

  void OnClickCapital();
  void OnClickLetter(UINT id);
  void OnClickStart();  // OnOK
  void OnClickLeave();  // OnCancel

  CfpText m_nameBox;
  CString m_name;
  ArmenianKeyboard m_keyboard;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()
};
