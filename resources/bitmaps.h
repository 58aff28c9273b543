// The program's bitmaps: the suit pictures of the auction panel and the about box.
#pragma once
#include <span>

#include "dialog_template.h"

inline constexpr int kBitmapHeart = 131;
inline constexpr int kBitmapClub = 132;
inline constexpr int kBitmapSpade = 133;
inline constexpr int kBitmapDiamond = 134;
inline constexpr int kBitmapNoTrump = 135;    // the word "բոյ"
inline constexpr int kBitmapFourSuits = 166;  // the four suit symbols

// Every bitmap, in ascending order of id.
std::span<const platform::dialogs::BitmapData> DialogBitmaps();

// Registers every bitmap with the layer. Safe to call more than once.
void RegisterBitmaps();
