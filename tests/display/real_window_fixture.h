// Fixture of the tests that need real windows: a private virtual X display (Xvfb, started
// once per test program on a display number it picks itself, and stopped with the
// program), the SDL backend of the layer on it, and an X connection of the test's own
// that reads the screen and sends synthetic input, as another program on the desktop
// would.
//
// Without Xvfb the tests are skipped with the reason, except on CI (CI set in the
// environment), where a display that cannot start is a failure.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "win_types.h"

typedef struct _XDisplay Display;

namespace realwin {

// The test's own connection to the virtual display (nullptr until it runs).
Display* X();

// The colour shown at a point of the screen, read through the test's connection or, from
// another thread, through a connection of that thread's own.
COLORREF ScreenPixel(int x, int y, Display* connection = nullptr);
Display* OpenConnection();
void CloseConnection(Display* connection);

// Synthetic input through the X server: the pointer moved as a device moves it (XTest)
// or warped by a program (as remote-desktop servers and input scripts do), the left
// button and keys by their X key symbol (XK_F4 ...) through XTest. Each call reaches the
// server at once.
void MovePointer(int x, int y);
void WarpPointer(int x, int y);
void LeftButton(bool down);
void Key(unsigned long keysym, bool down);

class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Dispatches messages (the layer presents its windows whenever it waits) until `done`
  // holds or `seconds` of real time have passed; true if it held.
  static bool PumpUntil(const std::function<bool()>& done, double seconds = 5);
};

// Starts the display if it is not running yet; empty on success, else why it failed.
std::string StartDisplay();

}  // namespace realwin
