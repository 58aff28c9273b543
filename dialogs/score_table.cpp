/*
 * Keeps the game's totals in parallel vectors in which each new row is computed from the row
 * before it, so rows must be added in the order of the deals.
 */
#include "dialogs/score_table.h"

#include <algorithm>

#include "model/deal_score.h"
#include "model/number_text.h"

int g_ScoreRowCount = 0;
std::vector<int> g_ScoreOurs(kScoreTableRows, 0);
std::vector<int> g_ScoreTheirs(kScoreTableRows, 0);
std::vector<CString> g_ScoreTexts(kScoreTableRows);
CString g_ScoreNames[4];

int LastScoreRow() {
  // The shortest vector sets the limit, so the row returned can be indexed in all three: with 100
  // entries and a count of 150 it is 99.
  const int held = static_cast<int>(std::min({g_ScoreOurs.size(), g_ScoreTheirs.size(),
                                              g_ScoreTexts.size()}));
  return held < 1 ? 0 : std::clamp(g_ScoreRowCount, 0, held - 1);
}

void AppendScoreRow(int ours, int theirs, const CString& text) {
  const int n = LastScoreRow();
  const std::size_t needed = static_cast<std::size_t>(n) + 2;
  if (g_ScoreOurs.size() < needed) g_ScoreOurs.resize(needed, 0);
  if (g_ScoreTheirs.size() < needed) g_ScoreTheirs.resize(needed, 0);
  if (g_ScoreTexts.size() < needed) g_ScoreTexts.resize(needed);
  g_ScoreOurs[n + 1] = AddToTotal(g_ScoreOurs[n], ours);
  g_ScoreTheirs[n + 1] = AddToTotal(g_ScoreTheirs[n], theirs);
  g_ScoreTexts[n + 1] = text;
  g_ScoreRowCount = n + 1;
}

CString ScoreToText(int value) { return value < 0 ? CString() : IntToString(value); }
