// The table window's timers. The first group arrives as WM_TIMER at CChildView::OnTimer,
// which kills the timer that fired before acting on it. The second group is awaited in
// place: the waiting code sets the timer, takes exactly one WM_TIMER of the table window
// with GetMessageA (never dispatched) and kills it, so those ids never reach OnTimer.
#pragma once
#include "win_types.h"

// Handled by CChildView::OnTimer.
constexpr UINT_PTR TIMER_OPEN_GAME_MENU = 1;      // 1 ms: draws the game drop-down
constexpr UINT_PTR TIMER_START_TRICK = 20;        // 1 ms: the next trick begins
constexpr UINT_PTR TIMER_OPEN_HELP_MENU = 22;     // 1 ms: draws the help drop-down
constexpr UINT_PTR TIMER_TRICK_DONE = 211;        // 580 ms normal / 1400 ms slow speed
constexpr UINT_PTR TIMER_DEAL_SCORED = 541;       // 1 ms: next deal or the game's end
constexpr UINT_PTR TIMER_USER_ANNOUNCES = 3158;   // 1 ms: the user's announcement

// Awaited in place.
constexpr UINT_PTR TIMER_VOICE_PAUSE = 37;        // 200 or 350 ms after a voice
constexpr UINT_PTR TIMER_SLIDE_YOU = 201;         // 1 ms per step of a played card's slide
constexpr UINT_PTR TIMER_SLIDE_OPPONENT1 = 202;
constexpr UINT_PTR TIMER_SLIDE_PARTNER = 203;
constexpr UINT_PTR TIMER_SLIDE_OPPONENT2 = 204;
constexpr UINT_PTR TIMER_AFTER_TRICK = 209;       // 50 ms after a collected trick
constexpr UINT_PTR TIMER_COLLECT_STEP = 251;      // 1 ms per step of the trick collection
constexpr UINT_PTR TIMER_CARD_BOUNCE = 232323;    // 230 ms a refused card stays lit

constexpr UINT kShortVoicePause = 200;  // after most voices
constexpr UINT kLongVoicePause = 350;   // after a bid and "mine is from the trump"
constexpr UINT kTrickDoneDelayNormal = 580;
constexpr UINT kTrickDoneDelaySlow = 1400;
