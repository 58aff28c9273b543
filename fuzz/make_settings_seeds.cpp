// Writes the settings fuzzer's seed corpus into the folder given: settings files as the
// program's own writer puts them on disk, for a spread of records (a first run's
// defaults, a player's changed table, numbers whose bytes need the line-feed escape,
// names with bytes the writer leaves out), and three files the program may meet that no
// whole write of this version leaves: one a full disk cut after the card back, one cut
// after the proxy port, and one of an older version with the proxy password in clear.
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "armscii.h"
#include "table/settings_file.h"

namespace {

using namespace std::string_literals;

// A player's table with every field away from its default.
StoredSettings Changed() {
  StoredSettings s = DefaultSettings();
  s.storedName[1] = "Դավիթ"_arm;
  s.storedName[2] = "Կարեն"_arm;
  s.storedName[3] = "Լիլիթ"_arm;
  s.storedName[4] = "Աննա"_arm;
  s.cardBack = 55;
  s.fastAnimation = 0;
  s.soundOn = 0;
  s.userName = "player";
  s.useProxy = 1;
  s.proxy.address = "proxy.lan";
  s.proxy.port = 8080;
  s.proxy.authorisation = true;
  s.proxy.user = "me";
  s.proxy.password = "kept in the store";
  return s;
}

std::vector<std::pair<std::string, StoredSettings>> Records() {
  std::vector<std::pair<std::string, StoredSettings>> records;
  records.emplace_back("defaults", DefaultSettings());
  records.emplace_back("changed", Changed());

  StoredSettings empty = DefaultSettings();  // what an empty file reads as, written back
  for (int seat = 1; seat <= 4; ++seat) empty.storedName[seat] = "";
  records.emplace_back("empty-names", empty);

  for (int back : {kFirstCardBack, kLastCardBack}) {
    StoredSettings s = DefaultSettings();
    s.cardBack = back;
    records.emplace_back("card-back-" + std::to_string(back), s);
  }

  // Ports whose bytes hold 0x0A (escaped as 0x0D 0x0A), 0x0D or 0x1A.
  for (int port : {10, 2570, 0x0D0A, 0x0A0D, 1050, 0x0A0A0A0A, 65535, -1}) {
    StoredSettings s = Changed();
    s.proxy.port = port;
    records.emplace_back("port-" + std::to_string(port), s);
  }
  StoredSettings sound = Changed();
  sound.soundOn = 0x0D0A0D0A;
  sound.userName = "";  // the number runs straight into an empty line
  records.emplace_back("sound-escaped", sound);

  // The longest names the name dialog lets the player type (10 bytes), and names with
  // line ends and other control bytes, which the writer leaves out.
  StoredSettings longest = Changed();
  longest.storedName[1] = "Մարիամիկը"_arm;
  longest.storedName[2] = "abcdefghij";
  longest.userName = CString(std::string(300, 'u'));
  longest.proxy.address = "a.very.long.proxy.address.example";
  records.emplace_back("long-texts", longest);
  StoredSettings control = Changed();
  control.storedName[2] = "\r\nB\x7F\x1A";
  control.userName = "x\n\x01\nevil.example\n";
  control.proxy.user = "\tme\r";
  records.emplace_back("control-bytes", control);
  return records;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  bool ok = true;
  for (const auto& [name, record] : Records()) ok = WriteSettingsFile((folder + "/" + name).c_str(), record) && ok;

  // The writer's bytes cut short after the card back (four names, then four bytes) and
  // after the proxy port, at the two places where the reader stops early.
  const std::string whole = FormatSettings(Changed());
  std::size_t names = 0;
  for (int line = 0; line < 4; ++line) names = whole.find("\r\n", names) + 2;
  ok = WriteBytes(folder + "/cut-after-card-back", whole.substr(0, names + 4)) && ok;
  const std::string port8080 = "\x90\x1F\x00\x00"s;
  ok = WriteBytes(folder + "/cut-after-port", whole.substr(0, whole.find(port8080) + port8080.size())) && ok;
  const std::string older = whole.substr(0, whole.size() - 2) + "old secret\r\n";
  ok = WriteBytes(folder + "/older-clear-password", older) && ok;

  if (!ok) std::fprintf(stderr, "%s: could not write every seed into %s\n", argv[0], folder.c_str());
  return ok ? 0 : 1;
}
