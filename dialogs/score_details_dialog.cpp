/*
 * Keeps the prepared texts of one deal and lays them out as label and detail lines. SetDetails
 * puts a prefix before each detail, and OnPaint uses the bare prefix to recognise a player with
 * nothing to show. Both team lines and the player lines go through DrawTextInRect, which decides
 * whether a pair fits or the label is cut.
 */
#include "dialogs/score_details_dialog.h"

#include "armscii.h"

namespace {
// Both the separator on screen and the mark of an empty detail, so SetDetails and OnPaint must use
// the same text.
constexpr char kDetailPrefix[] = " - ";
}  // namespace

BEGIN_MESSAGE_MAP(CScoreDetailsDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CScoreDetailsDialog, CArmenianDialog)
  ON_EVENT(CScoreDetailsDialog, kCloseId, DISPID_CLICK, OnOK, VTS_NONE)
END_EVENTSINK_MAP()

CScoreDetailsDialog::CScoreDetailsDialog() : CArmenianDialog(IDD, kCaptionId) {}

void CScoreDetailsDialog::SetDetails(const CString& you, const CString& opponent1,
                                     const CString& partner, const CString& opponent2,
                                     const CString& contractLine, const CString& ours,
                                     const CString& theirs, const CString& youDetail,
                                     const CString& opponent1Detail,
                                     const CString& partnerDetail,
                                     const CString& opponent2Detail) {
  m_you = you;
  m_opponent1 = opponent1;
  m_partner = partner;
  m_opponent2 = opponent2;
  m_contractLine = contractLine;
  m_oursDetail = kDetailPrefix + ours;
  m_theirsDetail = kDetailPrefix + theirs;
  m_youDetail = kDetailPrefix + youDetail;
  m_opponent1Detail = kDetailPrefix + opponent1Detail;
  m_partnerDetail = kDetailPrefix + partnerDetail;
  m_opponent2Detail = kDetailPrefix + opponent2Detail;
  if (m_hWnd) Invalidate();
}

void CScoreDetailsDialog::OnOK() { ShowWindow(SW_HIDE); }

void CScoreDetailsDialog::OnCancel() { ShowWindow(SW_HIDE); }

void CScoreDetailsDialog::DrawTextInRect(CDC& dc, const CString& a, CSize aExtent,
                                         const CString& b, CSize bExtent, const CRect& client,
                                         int y) {
  // The 40 pixels are a margin of 20 on each side. In a client 400 wide, extents of 200 and 100
  // fit (300 < 360) and are written as one string.
  if (aExtent.cx + bExtent.cx < client.Width() - 40) {
    dc.TextOut(20, y, a + b);
    return;
  }
  // In the same client, extents of 300 and 100 do not fit: the detail starts at 400 - 100 - 20 =
  // 280 and the label is clipped to the 260 pixels from 20 to 280. DrawText does the clipping,
  // since DT_NOCLIP is not given.
  const int bLeft = client.right - bExtent.cx - 20;
  CRect aRect(20, y, bLeft, y + 20);
  dc.DrawText(a, &aRect, DT_SINGLELINE);
  CRect bRect(bLeft, y, client.right, y + 20);
  dc.DrawText(b, &bRect, DT_SINGLELINE);
}

void CScoreDetailsDialog::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  ArmenianTextPainter font(dc, 20);
  const CString ourLabel = m_you + " և "_arm + m_partner;
  const CString theirLabel = m_opponent1 + " և "_arm + m_opponent2;
  // Measures with the dc that also draws, so the extents match the text only while the same font
  // stays selected.
  auto extent = [&dc](const CString& text) { return dc.GetTextExtent(text); };

  dc.TextOut(20, 20, m_contractLine);
  DrawTextInRect(dc, ourLabel, extent(ourLabel), m_oursDetail, extent(m_oursDetail), client, 50);
  DrawTextInRect(dc, theirLabel, extent(theirLabel), m_theirsDetail, extent(m_theirsDetail),
                 client, 70);

  // Holds references to the members, not copies. Partners stand next to each other here, unlike
  // the parameter order of SetDetails.
  const struct {
    const CString& name;
    const CString& detail;
  } seats[] = {{m_you, m_youDetail},
               {m_partner, m_partnerDetail},
               {m_opponent1, m_opponent1Detail},
               {m_opponent2, m_opponent2Detail}};
  int y = 110;
  for (const auto& seat : seats) {
    // Skipping before y advances leaves no gap: if only the partner and the second opponent have
    // details, their lines are at 110 and 130.
    if (seat.detail == kDetailPrefix) continue;
    DrawTextInRect(dc, seat.name, extent(seat.name), seat.detail, extent(seat.detail), client, y);
    y += 20;
  }
}
