// The height question: an opponent asked "Բոյը" about the user's announcement in the
// first trick, and the user states its height (the top rank of the combination that
// decides it, from the ace down to the lowest rank the kind allows) and whether it lies
// in trumps. Modal; the title bar shows the asker's name.
//
// The answer (GetBoy) is the rank 8 to 14, negative when in trumps; 0 when the user
// withdraws the announcement ("Չունեմ, սխալ էի տեսել", or Esc), which only a game
// against the computer allows (canWithdraw): online the withdraw button is disabled and
// Esc does nothing. The dialog has no close box, so it ends only with an answer. The
// trumps box is disabled for the kinds with a four of a kind and in a no-trump deal
// (g_TrumpSuit). A height outside the kind's range (only an empty selection gives one) is
// answered by the "What???" retort and the question stays open.
#pragma once
#include "cstring.h"
#include "dialogs/armenian_dialog.h"

// The lowest height of an announcement kind: 9 for terzes, 10 for fifties, 11 for
// hundreds, 8 for every kind with a four of a kind (and for anything else).
int LowestHeightOfKind(int announcementKind);

class CYourBoyDialog : public CArmenianDialog {
 public:
  enum { IDD = 141 };
  static constexpr int kCaptionId = 1085;
  static constexpr int kRankListId = 1097;
  static constexpr int kFromTrumpId = 1033;
  static constexpr int kAnswerId = 1026;
  static constexpr int kWithdrawId = 1027;

  // askerName: the shown name of the seat that asked (ArmSCII-8).
  CYourBoyDialog(bool canWithdraw, int announcementKind, CString askerName,
                 CWnd* pParent = nullptr);

  int GetBoy() const { return m_boy; }
  // m_boy := the height a rank text stands for ("8", "9", "10", "J", "Q", "K", "A",
  // compared exactly), 0 for any other text.
  void ParseRank(const CString& text);

  BOOL OnInitDialog() override;
  void OnOK() override;      // answers, if the height is in range
  void OnCancel() override;  // withdraws, if allowed

  void OnClickAnswer();    // OnOK
  void OnClickWithdraw();  // OnCancel

  CComboBox m_rankList;
  CButton m_fromTrumpCheck;
  CString m_rankText;
  CString m_askerName;
  int m_kind;
  int m_maxHeight = 14;
  int m_minHeight;
  int m_boy = 0;
  int m_fromTrump = 0;
  bool m_canWithdraw;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  // The trumps box means nothing for fours of a kind and in a no-trump deal.
  bool TrumpsQuestionOpen() const;
};
