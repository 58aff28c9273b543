// The program's string table: texts the window-class library shows by number (the
// application name, the frame title and the status bar's texts).
#pragma once

// The string of that number, or nullptr when the table has none.
const char* FindResourceString(unsigned id);
