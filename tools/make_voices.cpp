// Builds the game's voice files: every file of the Voices folder layout for the four
// seats, each speaking what the seat's speech bubble shows for it, in espeak-ng's
// Armenian voice with one variant, pitch and speed per seat, so that the four seats
// sound apart.
//
//   make_voices --espeak PATH --out DIR [--jobs N]
//
// DIR/voices.txt lists every file with its voice settings and its words. When that list
// is unchanged and every file is there, nothing is spoken again (the list's time is
// renewed, so that the build counts the step as done). Otherwise the tree is built anew
// in DIR.new: espeak-ng runs once per file, N processes at a time, each started with its
// own argument vector (the words are never read by a shell); the silence it leaves at
// either end of a file is cut; then DIR.new replaces DIR.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "armscii.h"
#include "model/announcement_texts.h"
#include "model/announcements.h"
#include "model/bid.h"
#include "model/card.h"
#include "table/voice_files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Raised whenever the files' form changes in a way the list below does not show (the
// trimming, the espeak-ng options), so that existing trees are built again.
constexpr int kFormatVersion = 1;

struct SeatVoice {
  int seat;
  const char* variant;  // espeak-ng voice with its variant
  int pitch;            // 0 to 99
  int speed;            // words per minute
};

constexpr SeatVoice kSeatVoices[] = {
    {Seat::You, "hy+m1", 50, 175},
    {Seat::Opponent1, "hy+m3", 35, 170},
    {Seat::Partner, "hy+f2", 55, 180},
    {Seat::Opponent2, "hy+m7", 70, 190},
};

struct VoiceFile {
  std::string path;   // relative, "Voices\..." as the game plays it
  std::string words;  // UTF-8
  const SeatVoice* voice;
};

// Every file of every seat, in folder order.
std::vector<VoiceFile> ListVoiceFiles() {
  std::vector<VoiceFile> files;
  for (const SeatVoice& voice : kSeatVoices) {
    int seat = voice.seat;
    auto add = [&](const CString& path, const CString& words) {
      files.push_back({path.str(), platform::armscii::ToUtf8(words.str()), &voice});
    };
    add(KemoVoicePath(seat), kKemoWords);
    for (int kind = AnnouncementKind::Terz; kind <= AnnouncementKind::TwoFourOfAKinds; ++kind) {
      add(AnnouncementVoicePath(seat, kind), AnnouncementText(kind, false));
    }
    if (seat != Seat::You) add(HeightQuestionVoicePath(seat), kHeightQuestionWords);

    for (int height : {-14, -13, -12, -11, -10, -9, 8, 9, 10, 11, 12, 13, 14}) {
      add(HeightVoicePath(seat, height), HeightText(height));
    }
    if (seat != Seat::You) add(MineIsFromTrumpVoicePath(seat), kMineIsFromTrumpWords);
    if (seat == Seat::You) add(WithdrawalVoicePath(), kWithdrawalWords);

    Bid bid;
    for (int suit = Suit::Clubs; suit <= Suit::NoTrump; ++suit) {
      bid.kind = BidKind::Contract;
      bid.suit = suit;
      bid.kaput = 0;
      for (int value = kLowestVoicedBidValue; value <= kHighestVoicedBidValue; ++value) {
        bid.value = value;
        add(BidVoicePath(seat, bid), bid.GetText());
      }
      bid.value = 25;
      bid.kaput = 1;
      add(BidVoicePath(seat, bid), bid.GetText());
    }
    bid = Bid();
    for (int kind : {BidKind::Pass, BidKind::Double, BidKind::Redouble}) {
      bid.kind = kind;
      add(BidVoicePath(seat, bid), bid.GetText());
    }
  }
  return files;
}

std::string ListText(const std::vector<VoiceFile>& files) {
  std::ostringstream out;
  out << "# Kemo voice files, format " << kFormatVersion
      << ": path, espeak-ng voice, pitch, speed, words\n";
  for (const VoiceFile& f : files) {
    out << f.path << '\t' << f.voice->variant << '\t' << f.voice->pitch << '\t' << f.voice->speed
        << '\t' << f.words << '\n';
  }
  return out.str();
}

// The file's place below the Voices folder.
fs::path FileIn(const fs::path& dir, const std::string& gamePath) {
  std::string rest = gamePath.substr(std::strlen("Voices\\"));
  std::replace(rest.begin(), rest.end(), '\\', '/');
  return dir / rest;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  if (!in) return std::string();
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

std::uint32_t U32(const std::string& s, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}
std::uint16_t U16(const std::string& s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) |
                                    static_cast<unsigned char>(s[at + 1]) << 8);
}
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

// Cuts the near-silent frames at both ends of a 16-bit PCM WAV, keeping a short margin,
// and writes it back with a plain 44-byte header. False with a reason when the file is
// not such a WAV or holds no sound at all.
bool TrimSilence(const fs::path& file, std::string& error) {
  constexpr int kThreshold = 400;  // of 32767: below it a frame counts as silence
  constexpr int kLeadMarginMs = 15;
  constexpr int kTailMarginMs = 40;
  std::string wav = ReadFile(file);
  if (wav.size() < 12 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0) {
    error = "not a RIFF WAVE file";
    return false;
  }
  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  std::size_t dataAt = 0, dataLength = 0;
  for (std::size_t at = 12; at + 8 <= wav.size();) {
    std::uint32_t length = U32(wav, at + 4);
    std::size_t body = at + 8;
    std::size_t available = std::min<std::size_t>(length, wav.size() - body);
    if (wav.compare(at, 4, "fmt ") == 0 && available >= 16) {
      format = U16(wav, body);
      channels = U16(wav, body + 2);
      rate = U32(wav, body + 4);
      bits = U16(wav, body + 14);
    } else if (wav.compare(at, 4, "data") == 0) {
      dataAt = body;
      dataLength = available;  // a length espeak-ng left unpatched reaches the file's end
      break;
    }
    at = body + length + (length & 1);
  }
  if (format != 1 || bits != 16 || channels == 0 || rate == 0 || dataAt == 0) {
    error = "not a 16-bit PCM WAV";
    return false;
  }
  std::size_t frameBytes = 2u * channels;
  std::size_t frames = dataLength / frameBytes;
  auto loud = [&](std::size_t frame) {
    for (std::size_t c = 0; c < channels; ++c) {
      int v = static_cast<std::int16_t>(U16(wav, dataAt + frame * frameBytes + 2 * c));
      if (v > kThreshold || v < -kThreshold) return true;
    }
    return false;
  };
  std::size_t first = 0;
  while (first < frames && !loud(first)) ++first;
  if (first == frames) {
    error = "no sound in it";
    return false;
  }
  std::size_t last = frames - 1;
  while (!loud(last)) --last;
  std::size_t from = first - std::min<std::size_t>(first, rate * kLeadMarginMs / 1000);
  std::size_t to = std::min(frames, last + 1 + rate * kTailMarginMs / 1000);

  std::size_t bytes = (to - from) * frameBytes;
  std::string out;
  out.reserve(44 + bytes);
  out += "RIFF";
  Put32(out, static_cast<std::uint32_t>(36 + bytes));
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, channels);
  Put32(out, rate);
  Put32(out, static_cast<std::uint32_t>(rate * frameBytes));
  Put16(out, static_cast<std::uint16_t>(frameBytes));
  Put16(out, 16);
  out += "data";
  Put32(out, static_cast<std::uint32_t>(bytes));
  out.append(wav, dataAt + from * frameBytes, bytes);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(out.data(), static_cast<std::streamsize>(out.size()));
  return true;
}

pid_t StartEspeak(const std::string& espeak, const VoiceFile& f, const fs::path& wav) {
  std::vector<std::string> args = {"espeak-ng", "-z",
                                   "-b",        "1",
                                   "-v",        f.voice->variant,
                                   "-p",        std::to_string(f.voice->pitch),
                                   "-s",        std::to_string(f.voice->speed),
                                   "-w",        wav.string(),
                                   "--",        f.words};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, espeak.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// Speaks every file into dir, `jobs` processes at a time. Returns the failures.
std::vector<std::string> SpeakAll(const std::string& espeak, const std::vector<VoiceFile>& files,
                                  const fs::path& dir, int jobs) {
  std::vector<std::string> failures;
  std::map<pid_t, std::size_t> running;
  std::size_t next = 0;
  while (next < files.size() || !running.empty()) {
    while (next < files.size() && static_cast<int>(running.size()) < jobs) {
      fs::path wav = FileIn(dir, files[next].path);
      fs::create_directories(wav.parent_path());
      pid_t pid = StartEspeak(espeak, files[next], wav);
      if (pid < 0) {
        failures.push_back(files[next].path + ": espeak-ng could not be started");
      } else {
        running[pid] = next;
      }
      ++next;
    }
    if (running.empty()) continue;
    int status = 0;
    pid_t pid = waitpid(-1, &status, 0);
    if (pid < 0) {
      failures.push_back(std::string("waiting for espeak-ng: ") + std::strerror(errno));
      break;
    }
    auto it = running.find(pid);
    if (it == running.end()) continue;
    const VoiceFile& f = files[it->second];
    running.erase(it);
    std::string error;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      failures.push_back(f.path + ": espeak-ng failed");
    } else if (!TrimSilence(FileIn(dir, f.path), error)) {
      failures.push_back(f.path + ": " + error);
    }
  }
  return failures;
}

bool UpToDate(const fs::path& dir, const std::string& list, const std::vector<VoiceFile>& files) {
  if (ReadFile(dir / "voices.txt") != list) return false;
  for (const VoiceFile& f : files) {
    if (!fs::is_regular_file(FileIn(dir, f.path))) return false;
  }
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: make_voices --espeak PATH --out DIR [--jobs N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string espeak;
  fs::path out;
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--espeak") {
      espeak = argv[i + 1];
    } else if (option == "--out") {
      out = argv[i + 1];
    } else if (option == "--jobs") {
      jobs = std::max(1, std::atoi(argv[i + 1]));
    } else {
      return Usage();
    }
  }
  if (espeak.empty() || out.empty() || argc % 2 == 0) return Usage();

  std::vector<VoiceFile> files = ListVoiceFiles();
  std::set<std::string> paths;
  for (const VoiceFile& f : files) {
    if (f.path.empty() || f.words.empty() || !paths.insert(f.path).second) {
      std::fprintf(stderr, "make_voices: bad or repeated entry \"%s\"\n", f.path.c_str());
      return 1;
    }
  }
  std::string list = ListText(files);
  std::error_code ec;
  if (UpToDate(out, list, files)) {
    fs::last_write_time(out / "voices.txt", fs::file_time_type::clock::now(), ec);
    std::printf("Voices: %zu files up to date in %s\n", files.size(), out.c_str());
    return 0;
  }

  auto start = std::chrono::steady_clock::now();
  fs::path building = out;
  building += ".new";
  fs::remove_all(building, ec);
  fs::create_directories(building);
  std::vector<std::string> failures = SpeakAll(espeak, files, building, jobs);
  if (!failures.empty()) {
    std::fprintf(stderr, "make_voices: %zu of %zu voice files failed, for example:\n",
                 failures.size(), files.size());
    for (std::size_t i = 0; i < failures.size() && i < 5; ++i) {
      std::fprintf(stderr, "  %s\n", failures[i].c_str());
    }
    fs::remove_all(building, ec);
    return 1;
  }
  std::ofstream(building / "voices.txt", std::ios::binary) << list;
  fs::remove_all(out, ec);
  fs::rename(building, out);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("Voices: %zu files spoken into %s in %.1f s, %d espeak-ng processes at a time\n",
              files.size(), out.c_str(), seconds, jobs);
  return 0;
}
