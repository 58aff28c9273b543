// The score details: the last scored deal's contract line, both teams' card points and
// each player's announcements and kemo with their value in tens. Modeless: the table
// window creates it once as a window of its own, owned by the score sheet, fills it after
// every scored deal (SetDetails) and the sheet's details button shows it; its button,
// Enter, Esc and the close box hide it.
//
// The paint: the contract line at (20, 20); each team's label ("You և Partner",
// "Opponent1 և Opponent2") with its card points at y 50 and 70; then, from y 110 one line
// every 20 pixels, the players with something to show in the order You, Partner,
// Opponent1, Opponent2 (a player with nothing takes no line). A label and its detail that
// do not fit side by side keep the detail whole, right-aligned 20 pixels from the right
// edge, and cut the label short.
#pragma once
#include "dialogs/armenian_dialog.h"
#include "cstring.h"

class CScoreDetailsDialog : public CArmenianDialog {
 public:
  enum { IDD = 145 };
  static constexpr int kCaptionId = 1076;
  static constexpr int kCloseId = 1080;

  CScoreDetailsDialog();

  // Stores the texts; each of the six details is kept with " - " in front (an empty
  // detail thus means nothing to show). Repaints a window that exists.
  void SetDetails(const CString& you, const CString& opponent1, const CString& partner,
                  const CString& opponent2, const CString& contractLine, const CString& ours,
                  const CString& theirs, const CString& youDetail,
                  const CString& opponent1Detail, const CString& partnerDetail,
                  const CString& opponent2Detail);

  void OnOK() override;      // hides
  void OnCancel() override;  // hides

  CString m_you, m_opponent1, m_partner, m_opponent2;
  CString m_contractLine;
  CString m_oursDetail, m_theirsDetail;
  CString m_youDetail, m_opponent1Detail, m_partnerDetail, m_opponent2Detail;

 protected:
  afx_msg void OnPaint();
  // Writes a + b at (20, y) when they fit in the client width less 40; otherwise a cut
  // at the left of b, and b right-aligned 20 pixels from the right edge.
  void DrawTextInRect(CDC& dc, const CString& a, CSize aExtent, const CString& b,
                      CSize bExtent, const CRect& client, int y);

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()
};
