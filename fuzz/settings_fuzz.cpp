// The settings file's reader under libFuzzer, with AddressSanitizer and
// UndefinedBehaviorSanitizer. Every input is taken as the bytes of a settings.dat, and
// the reader must come through it without a crash or a sanitizer report, reading no byte
// outside the input; what it reads must have every setting it vouches for in range; and
// the next write must give a file that the reader reads back identically.
//
// "Identically" means: the record read back from the written file equals the record
// read from the input in every field, except that the line fields (the names, the login
// name, the proxy address and user) have lost their control bytes 0x00 to 0x1F and 0x7F,
// which the writer leaves out so that no text can end its line early, and the password
// is empty, since the writer keeps it in the credential store and leaves its line empty.
// Writing that record again gives the same bytes: one write reaches a fixed point.
//
// The same goes through real files: ReadSettingsFile of the input on disk reads what
// ParseSettings reads, and WriteSettingsFile puts FormatSettings' bytes on disk. Those
// two only move bytes between the disk and the functions above, and a round trip through
// the disk costs far more than the rest, so it is made for one input in 16, chosen by
// the input's hash so that an input that fails there fails again when run alone.
//
// A broken rule prints which one and aborts, which libFuzzer reports as a crash and
// keeps the input that caused it.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "table/settings_file.h"

namespace {

[[noreturn]] void Fail(const char* rule) {
  std::fprintf(stderr, "settings fuzz: %s\n", rule);
  std::abort();
}

void Require(bool holds, const char* rule) {
  if (!holds) Fail(rule);
}

CString WithoutControlBytes(const CString& text) {
  std::string kept;
  for (char c : text.str())
    if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) != 0x7F) kept += c;
  return CString(std::move(kept));
}

// What a settings file keeps of a record.
StoredSettings AsWritten(StoredSettings s) {
  for (int seat = 1; seat <= 4; ++seat) s.storedName[seat] = WithoutControlBytes(s.storedName[seat]);
  s.userName = WithoutControlBytes(s.userName);
  s.proxy.address = WithoutControlBytes(s.proxy.address);
  s.proxy.user = WithoutControlBytes(s.proxy.user);
  s.proxy.password = CString();
  return s;
}

// The byte a bool is stored in: 0 or 1 for every bool the program may load.
unsigned char BoolByte(const bool& flag) {
  unsigned char byte;
  std::memcpy(&byte, &flag, 1);
  return byte;
}

void RequireInRange(const StoredSettings& s) {
  Require(s.cardBack >= kFirstCardBack && s.cardBack <= kLastCardBack, "card back outside 54 to 65");
  Require(s.fastAnimation <= 1, "animation speed neither 0 nor 1");
  Require(s.useProxy <= 1, "use-proxy flag neither 0 nor 1");
  Require(BoolByte(s.proxy.authorisation) <= 1, "authorisation flag neither 0 nor 1");
}

void RequireSame(const StoredSettings& a, const StoredSettings& b, const char* when) {
  auto require = [when](bool same, const char* field) {
    if (!same) {
      std::fprintf(stderr, "settings fuzz: %s: %s differs\n", when, field);
      std::abort();
    }
  };
  for (int seat = 1; seat <= 4; ++seat) require(a.storedName[seat] == b.storedName[seat], "a seat's name");
  require(a.cardBack == b.cardBack, "card back");
  require(a.fastAnimation == b.fastAnimation, "animation speed");
  require(a.soundOn == b.soundOn, "sound switch");
  require(a.userName == b.userName, "login name");
  require(a.useProxy == b.useProxy, "use-proxy flag");
  require(a.proxy.address == b.proxy.address, "proxy address");
  require(a.proxy.port == b.proxy.port, "proxy port");
  require(a.proxy.authorisation == b.proxy.authorisation, "proxy authorisation");
  require(a.proxy.user == b.proxy.user, "proxy user");
  require(a.proxy.password == b.proxy.password, "proxy password");
}

// A folder of the fuzzer's own for the real files, removed when the run ends.
class Folder {
 public:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kemo-settings-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a temporary folder");
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File() const { return (path_ / "settings.dat").string(); }

 private:
  std::filesystem::path path_;
};

void PutOnDisk(const std::string& path, std::string_view bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Require(fd >= 0, "cannot create the input's file");
  Require(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "cannot write the input's file");
  close(fd);
}

std::string OnDisk(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const StoredSettings read = ParseSettings(input);
  RequireInRange(read);

  const std::string written = FormatSettings(read);
  const StoredSettings readBack = ParseSettings(written);
  RequireSame(readBack, AsWritten(read), "reading the written file back");
  Require(FormatSettings(readBack) == written, "writing the record read back changes the file");

  if (std::hash<std::string_view>()(input) % 16 != 0) return 0;
  static const Folder folder;
  const std::string path = folder.File();
  PutOnDisk(path, input);
  RequireSame(ReadSettingsFile(path.c_str()), read, "reading the input from disk");
  Require(WriteSettingsFile(path.c_str(), read), "the write failed");
  Require(OnDisk(path) == written, "the file on disk is not the writer's bytes");
  RequireSame(ReadSettingsFile(path.c_str()), readBack, "reading the written file from disk");
  return 0;
}
