#include "table/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>

#include "armscii.h"
#include "model/card.h"

namespace {

constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kCarriageReturn = 0x0D;

// The bytes of a file as the reader sees them: 0x0D 0x0A as one 0x0A.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }

  // Up to the next 0x0A (or the end of the file); a 0x0D just before that 0x0A belongs
  // to the line end.
  CString Line() {
    std::string text;
    int byte;
    while ((byte = Next()) >= 0 && byte != kLineFeed) text += static_cast<char>(byte);
    if (byte == kLineFeed && !text.empty() && text.back() == static_cast<char>(kCarriageReturn)) text.pop_back();
    return CString(std::move(text));
  }

  // A 32-bit little-endian number; `value` is kept when the file ends before it.
  void Number(int& value) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
      int byte = Next();
      if (byte < 0) return;
      bits |= static_cast<std::uint32_t>(byte) << (8 * i);
    }
    value = static_cast<int>(bits);
  }

  // One byte: 0 reads as 0, any other as 1, since every user of a flag takes nonzero for
  // on and a check box shows only 0 and 1; `value` is kept when the file ends before it.
  void Flag(BYTE& value) {
    int byte = Next();
    if (byte >= 0) value = byte != 0 ? 1 : 0;
  }

  void Flag(bool& value) {
    BYTE byte = value ? 1 : 0;
    Flag(byte);
    value = byte != 0;
  }

 private:
  // The next byte, or -1 at the end of the file.
  int Next() {
    if (AtEnd()) return -1;
    auto byte = static_cast<unsigned char>(bytes_[pos_++]);
    if (byte == kCarriageReturn && !AtEnd() && static_cast<unsigned char>(bytes_[pos_]) == kLineFeed) {
      ++pos_;
      return kLineFeed;
    }
    return byte;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

void PutByte(std::string& out, unsigned char byte) {
  if (byte == kLineFeed) out += static_cast<char>(kCarriageReturn);
  out += static_cast<char>(byte);
}

void PutNumber(std::string& out, int value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) PutByte(out, static_cast<unsigned char>(bits >> (8 * i)));
}

void PutLine(std::string& out, const CString& text) {
  for (char c : text.str())
    if (!IsControlByte(static_cast<unsigned char>(c))) out += c;
  out += "\r\n";
}

// Writes all of `bytes` to `fd`.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

StoredSettings DefaultSettings() {
  StoredSettings settings;
  settings.storedName[Seat::You] = "Արամ"_arm;
  settings.storedName[Seat::Opponent1] = "Գոռ"_arm;
  settings.storedName[Seat::Partner] = "Անի"_arm;
  settings.storedName[Seat::Opponent2] = "Նարե"_arm;
  return settings;
}

StoredSettings ParseSettings(std::string_view bytes) {
  StoredSettings settings = DefaultSettings();
  FieldReader file(bytes);
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) settings.storedName[seat] = file.Line();
  file.Number(settings.cardBack);
  if (settings.cardBack < kFirstCardBack || settings.cardBack > kLastCardBack) settings.cardBack = kDefaultCardBack;
  if (file.AtEnd()) return settings;

  file.Flag(settings.fastAnimation);
  file.Number(settings.soundOn);
  settings.userName = file.Line();
  file.Flag(settings.useProxy);
  settings.proxy.address = file.Line();
  file.Number(settings.proxy.port);
  if (file.AtEnd()) return settings;

  file.Flag(settings.proxy.authorisation);
  settings.proxy.user = file.Line();
  settings.proxy.password = file.Line();
  return settings;
}

std::string FormatSettings(const StoredSettings& settings) {
  std::string out;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) PutLine(out, settings.storedName[seat]);
  PutNumber(out, settings.cardBack);
  PutByte(out, settings.fastAnimation);
  PutNumber(out, settings.soundOn);
  PutLine(out, settings.userName);
  PutByte(out, settings.useProxy);
  PutLine(out, settings.proxy.address);
  PutNumber(out, settings.proxy.port);
  PutByte(out, settings.proxy.authorisation ? 1 : 0);
  PutLine(out, settings.proxy.user);
  PutLine(out, CString());  // the password is kept in the credential store
  return out;
}

StoredSettings ReadSettingsFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return DefaultSettings();
  std::string bytes(kSettingsFileReadLimit, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return ParseSettings(bytes);
}

bool WriteSettingsFile(const char* path, const StoredSettings& settings) {
  const std::string bytes = FormatSettings(settings);
  // One fixed name beside the file: a temporary left by a run that died is reused.
  const std::string temporary = std::string(path) + ".new";
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool whole = WriteAll(fd, bytes) && fsync(fd) == 0;
  whole = close(fd) == 0 && whole;
  if (whole && rename(temporary.c_str(), path) == 0) return true;
  unlink(temporary.c_str());
  return false;
}
