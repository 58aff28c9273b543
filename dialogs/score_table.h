// The running score of the game, which the score sheet paints. Row i (from 1 to
// g_ScoreRowCount) is the i-th scored deal of the game: both teams' totals after it and
// the deal's contract as the table words it. Row 0 is the zero row against which the
// first deal is compared, so its totals are 0 and its text is not used. A new game sets
// g_ScoreRowCount to 0, and the old rows are overwritten as deals are added.
//
// The table starts with room for 99 deals and grows beyond them, so a long game (equal
// totals of 301 or more play on) keeps every row and its totals. AppendScoreRow is its
// only writer of rows.
#pragma once
#include <vector>

#include "cstring.h"

inline constexpr int kScoreTableRows = 100;  // entries held from the start, row 0 included

// The number of the last row in use; 0 before the first deal of a game.
extern int g_ScoreRowCount;
// Each team's cumulative total after each row, in tens; entry 0 is 0.
extern std::vector<int> g_ScoreOurs;
extern std::vector<int> g_ScoreTheirs;
// Each row's text.
extern std::vector<CString> g_ScoreTexts;
// The header names: [0] You, [1] Opponent1, [2] Partner, [3] Opponent2.
extern CString g_ScoreNames[4];

// Adds the row of one deal in which the teams won `ours` and `theirs` tens.
void AppendScoreRow(int ours, int theirs, const CString& text);

// The last row in use, within the rows the table holds (0 when g_ScoreRowCount is 0 or
// negative).
int LastScoreRow();

// The decimal text of a value that is not negative ("0" for 0); empty for a negative one.
CString ScoreToText(int value);
