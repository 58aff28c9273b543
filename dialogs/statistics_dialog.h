// The end-of-game statistics: a modal window that sums up the finished game in Armenian
// sentences. It names the winning team and the score (the user's team's total first,
// whoever won), then four titles, each given to one player by a counter over the whole
// game: the most effective player (card points), the pensioner (announcement tens), the
// most aggressive player (doubles and redoubles) and the player who felt good (passes).
// A title goes to the first seat, in the order You, Opponent1, Partner, Opponent2, whose
// counter no later seat exceeds, so a tie keeps the earlier seat. The pensioner and the
// aggressive player are left out, with a sentence saying so, when nobody earned them.
//
// The caller fills m_stats (You, Opponent1, Partner, Opponent2) and the two totals, then
// runs DoModal; the button "Պարզ է...", Esc and the close box end it.
#pragma once
#include <vector>

#include "dialogs/armenian_dialog.h"
#include "dialogs/player_stats.h"
#include "cstring.h"

// One sentence of the window, written with its top-left corner at (20, y).
struct StatisticsLine {
  int y;
  CString text;
};

// The sentences for the four records (You, Opponent1, Partner, Opponent2) and the final
// totals, in the order they stand.
std::vector<StatisticsLine> StatisticsLines(const PlayerStats (&stats)[4], int ourTotal,
                                            int theirTotal);

class CStatisticsDialog : public CArmenianDialog {
 public:
  enum { IDD = 169 };
  static constexpr int kCaptionId = 1100;
  static constexpr int kCloseId = 1124;

  // Four empty records.
  explicit CStatisticsDialog(CWnd* pParent = nullptr);

  int m_theirTotal = 0;
  int m_ourTotal = 0;
  PlayerStats m_stats[4];

 protected:
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()
};
