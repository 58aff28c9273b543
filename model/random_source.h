// The program's random numbers: one source for the deal, the seats' occasional choices
// and the dialogs. It is the C library's generator, seeded once at start-up
// (SeedRandomNumbers with the time); a test can put a fixed sequence in its place for as
// long as it needs, and the whole program then draws from that sequence. Used on the
// user-interface thread only.
#pragma once

#include <functional>

// The next number, 0 to RAND_MAX.
int RandomNumber();
// Seeds the C library's generator (the source in use when nothing replaces it).
void SeedRandomNumbers(unsigned seed);
// Puts `source` in place of the C library's generator and returns the source it replaces
// (empty for the generator). An empty source brings the generator back. A source's
// numbers must lie in 0 to RAND_MAX.
std::function<int()> ReplaceRandomNumbers(std::function<int()> source);
