/*
 * Paints the running score from the global score table, which holds the rows; the dialog itself
 * keeps only whether a deal was scored. AddScore appends to that table and invalidates the window,
 * and OnPaint then asks ScoreSheetRows for the visible rows with their positions and texts. The
 * details window is a member that this code shows and hides but does not create.
 */
#include "dialogs/score_dialog.h"

#include "armscii.h"
#include "dialogs/score_table.h"

std::vector<ScoreSheetRow> ScoreSheetRows() {
  const int last = LastScoreRow();
  // With 30 rows the first one shown is 30 - 26 = 4; with 27 or fewer it is 1. When the last row
  // is 0 the loop does not run and the sheet stays empty.
  const int first = last > kScoreSheetShownRows ? last - (kScoreSheetShownRows - 1) : 1;
  std::vector<ScoreSheetRow> rows;
  for (int i = first; i <= last; ++i) {
    auto cell = [i](const std::vector<int>& totals) {
      // The totals are cumulative, so a deal's gain shows as a rise over the row before. Row 1 is
      // compared with entry 0, which must therefore exist.
      return totals[i] > totals[i - 1] ? ScoreToText(totals[i]) : CString("-");
    };
    // Positions count from the first visible row: 27 rows run from y 50 to 50 + 15 * 26 = 440.
    rows.push_back({i, 50 + 15 * (i - first), cell(g_ScoreOurs), cell(g_ScoreTheirs),
                    g_ScoreTexts[i]});
  }
  return rows;
}

BEGIN_MESSAGE_MAP(CScoreDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CScoreDialog, CArmenianDialog)
  ON_EVENT(CScoreDialog, kDetailsId, DISPID_CLICK, OnDetails, VTS_NONE)
END_EVENTSINK_MAP()

CScoreDialog::CScoreDialog() : CArmenianDialog(IDD, kCaptionId) {}

void CScoreDialog::DoDataExchange(CDataExchange* pDX) {
  CArmenianDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kDetailsId, m_detailsButton);
}

BOOL CScoreDialog::OnInitDialog() {
  CArmenianDialog::OnInitDialog();
  // scored_ can already be true here, because AddScore also works before the window exists.
  m_detailsButton.EnableWindow(scored_);
  return TRUE;
}

void CScoreDialog::AddScore(int ours, int theirs, CString text) {
  AppendScoreRow(ours, theirs, text);
  scored_ = true;
  if (m_detailsButton.m_hWnd) m_detailsButton.EnableWindow(TRUE);
  if (m_hWnd) Invalidate();
}

void CScoreDialog::OnOK() {
  // The details are a window of their own, so they are hidden explicitly.
  if (m_detailsDialog.m_hWnd) m_detailsDialog.ShowWindow(SW_HIDE);
  ShowWindow(SW_HIDE);
}

void CScoreDialog::OnCancel() { OnOK(); }

void CScoreDialog::OnDetails() {
  if (m_detailsDialog.m_hWnd) m_detailsDialog.ShowWindow(SW_SHOW);
}

namespace {

// A team's first header line: the name and " և" when they fit left of `limit`, else the
// name clipped there and "և" right-aligned in the 15 pixels after it.
void DrawTeamHeader(CDC& dc, const CString& name, int left, int limit) {
  // Only the name is measured; the added word may run past the limit, into the space that the
  // clipped form uses for it.
  if (left + dc.GetTextExtent(name).cx < limit) {
    dc.TextOut(left, 10, name + " և"_arm);
    return;
  }
  CRect nameRect(left, 10, limit, 25);
  dc.DrawText(name, &nameRect, DT_SINGLELINE);
  CRect andRect(limit, 10, limit + 15, 25);
  dc.DrawText(CString("և"_arm), &andRect, DT_SINGLELINE | DT_RIGHT);
}

void DrawClipped(CDC& dc, const CString& text, CRect r) { dc.DrawText(text, &r, DT_SINGLELINE); }

}  // namespace

void CScoreDialog::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  const int W = client.Width(), H = client.Height();
  // The right column takes 100 pixels and the two teams share the rest: a width of 500 gives mid
  // 200, with the headers limited at 180 and 380.
  const int mid = (W - 100) / 2;
  ArmenianTextPainter font(dc, 15, FW_BOLD);

  DrawTeamHeader(dc, g_ScoreNames[0], 10, mid - 20);
  DrawTeamHeader(dc, g_ScoreNames[1], mid + 10, W - 120);
  DrawClipped(dc, g_ScoreNames[2], CRect(10, 25, mid - 5, 40));
  DrawClipped(dc, g_ScoreNames[3], CRect(mid + 10, 25, W - 105, 40));

  constexpr COLORREF kBlack = RGB(0, 0, 0);
  for (int x = 10; x <= W - 10; ++x) dc.SetPixel(x, 45, kBlack);
  for (int y = 10; y <= H - 45; ++y) {
    dc.SetPixel(mid, y, kBlack);
    dc.SetPixel(W - 100, y, kBlack);
  }

  // The rows are built anew at each paint, so an Invalidate is enough to show a new deal.
  for (const ScoreSheetRow& row : ScoreSheetRows()) {
    dc.TextOut(10, row.y, row.ours);
    DrawClipped(dc, row.theirs, CRect(mid + 10, row.y, mid + 50, row.y + 35));
    dc.TextOut(W - 90, row.y, row.text);
  }
}
