// The score sheet: the running score of the game from the score table (score_table.h),
// one row per scored deal under two header lines that name the teams. Modeless: the
// table window creates it once and shows it after every scored deal and on request; Enter,
// Esc and the close box hide it together with the details. Its details button, disabled
// until the first deal of the run is scored, shows the score details (a member, created
// by the table window as a window owned by the sheet).
//
// The paint, with W and H the client size and mid = (W - 100) / 2: the headers "You և" /
// "Partner" in the left column and "Opponent1 և" / "Opponent2" in the middle one (a name
// too wide for its column is clipped, and "և" stands right-aligned after the clip);
// black rules at y 45 and at x mid and x W - 100; then the last 27 rows (ScoreSheetRows),
// 15 pixels apart from y 50: each team's new total, or "-" where the team won nothing in
// that deal, and the row's text in the right column.
#pragma once
#include <vector>

#include "dialogs/armenian_dialog.h"
#include "dialogs/score_details_dialog.h"
#include "cstring.h"

// One painted row of the sheet.
struct ScoreSheetRow {
  int row;  // its number in the score table
  int y;
  CString ours, theirs, text;
};

inline constexpr int kScoreSheetShownRows = 27;

// The rows the sheet paints now: at most the last 27 of the score table, the oldest at
// y 50.
std::vector<ScoreSheetRow> ScoreSheetRows();

class CScoreDialog : public CArmenianDialog {
 public:
  enum { IDD = 136 };
  static constexpr int kCaptionId = 1077;
  static constexpr int kDetailsId = 1035;

  CScoreDialog();

  // Appends one deal in which the teams won `ours` and `theirs` tens, with its row text;
  // enables the details button. A sheet on the screen is repainted.
  void AddScore(int ours, int theirs, CString text);

  BOOL OnInitDialog() override;  // caption; the details button disabled
  void OnOK() override;          // hides the details and the sheet
  void OnCancel() override;      // as OnOK
  void OnDetails();              // shows the details

  CfpBtn m_detailsButton;
  CScoreDetailsDialog m_detailsDialog;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  bool scored_ = false;  // a deal of this run has been scored
};
