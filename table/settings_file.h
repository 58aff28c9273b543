// The settings file, "settings.dat": its byte format, its reader and its writer, over a
// value record of all its fields.
//
// The file is a sequence of fourteen fields with no header. A line field is the bytes of
// its text (ArmSCII-8, untranslated) followed by 0x0D 0x0A; the writer leaves out the
// control bytes (0x00 to 0x1F and 0x7F) of a text, so that no text can end its line
// early and shift the fields after it. A number is its four bytes little-endian and a
// flag its one byte, each byte 0x0A among them written as 0x0D 0x0A. The reader takes
// 0x0D 0x0A as one 0x0A wherever it stands, and every other byte (0x1A too) as itself.
//
// Fields in order: the four seats' names (You, Opponent1, Partner, Opponent2); the card
// back (number); the animation speed (flag, 1 normal); the sound switch (number); the
// login name; the use-proxy flag; the proxy's address (line), port (number),
// authorisation (flag), user (line) and password (line). The writer always leaves the
// password line empty: the password is kept in the credential store.
//
// A short file is read as far as it goes: a line at the end of the file reads as empty
// text, a number or flag that the file ends before keeps its default; a file that ends
// after the card back leaves all later fields at their defaults, and one that ends after
// the proxy port leaves the authorisation, user and password at theirs. A card back
// outside 54 to 65 reads as 60, and a flag byte other than 0 as 1 (on); no other value
// is checked.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "cstring.h"
#include "support/proxy_settings.h"
#include "win_types.h"

inline constexpr int kFirstCardBack = 54;
inline constexpr int kLastCardBack = 65;
inline constexpr int kDefaultCardBack = 60;

struct StoredSettings {
  CString storedName[5];  // by seat, 1 to 4; entry 0 unused
  int cardBack = kDefaultCardBack;
  BYTE fastAnimation = 1;  // 1 normal speed, 0 slow
  int soundOn = 1;         // voices on when nonzero
  CString userName;
  BYTE useProxy = 0;
  ProxySettings proxy;
};

// The settings of a program that finds no file: every field's default, the seats' own
// default names.
StoredSettings DefaultSettings();

// The settings that the bytes of a file give, from the defaults.
StoredSettings ParseSettings(std::string_view bytes);

// The bytes of the file for `settings`, the password line empty.
std::string FormatSettings(const StoredSettings& settings);

// The most of a file that the reader looks at. The program writes a few hundred bytes;
// a file far longer, or one that never ends (a device), is read only this far, so that
// it cannot hold up the start or fill the memory.
inline constexpr std::size_t kSettingsFileReadLimit = 64 * 1024;

// The settings in the file at `path`, from its first kSettingsFileReadLimit bytes; the
// defaults when it cannot be opened.
StoredSettings ReadSettingsFile(const char* path);

// Replaces the file at `path` with one for `settings`. The bytes go to a temporary file
// beside it, which is renamed over the old file only once it is whole on disk, so the
// old file stays as it was when any step fails. False when nothing was written.
bool WriteSettingsFile(const char* path, const StoredSettings& settings);
