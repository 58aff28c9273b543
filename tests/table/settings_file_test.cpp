// The settings file's bytes: what the reader makes of files, short ones included, what
// the writer puts on disk, and how a failed write leaves the old file.
#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "armscii.h"
#include "table/settings_file.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

void ExpectSettings(const StoredSettings& actual, const StoredSettings& expected) {
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_EQ(actual.storedName[seat], expected.storedName[seat]) << "name of seat " << seat;
  EXPECT_EQ(actual.cardBack, expected.cardBack);
  EXPECT_EQ(actual.fastAnimation, expected.fastAnimation);
  EXPECT_EQ(actual.soundOn, expected.soundOn);
  EXPECT_EQ(actual.userName, expected.userName);
  EXPECT_EQ(actual.useProxy, expected.useProxy);
  EXPECT_EQ(actual.proxy.address, expected.proxy.address);
  EXPECT_EQ(actual.proxy.port, expected.proxy.port);
  EXPECT_EQ(actual.proxy.authorisation, expected.proxy.authorisation);
  EXPECT_EQ(actual.proxy.user, expected.proxy.user);
  EXPECT_EQ(actual.proxy.password, expected.proxy.password);
}

// A record with every field away from its default.
StoredSettings Sample() {
  StoredSettings s;
  s.storedName[1] = "Դավիթ"_arm;
  s.storedName[2] = "B";
  s.storedName[3] = "C";
  s.storedName[4] = "D";
  s.cardBack = 55;
  s.fastAnimation = 0;
  s.soundOn = 0;
  s.userName = "player";
  s.useProxy = 1;
  s.proxy.address = "proxy.lan";
  s.proxy.port = 8080;
  s.proxy.authorisation = true;
  s.proxy.user = "me";
  return s;
}

// Sample() on disk, field by field.
const std::string kNames = "Դավիթ"_arm + "\r\nB\r\nC\r\nD\r\n"s;  // the ArmSCII-8 bytes as they stand
const std::string kCardBack55 = "\x37\x00\x00\x00"s;
const std::string kSpeedAndSound = "\x00" "\x00\x00\x00\x00"s;
const std::string kUserAndProxy = "player\r\n" "\x01" "proxy.lan\r\n"s;
const std::string kPort8080 = "\x90\x1F\x00\x00"s;
const std::string kAuthorisationUserPassword = "\x01" "me\r\n" "\r\n"s;
const std::string kSampleFile = kNames + kCardBack55 + kSpeedAndSound + kUserAndProxy + kPort8080 + kAuthorisationUserPassword;

TEST(SettingsFormatTest, WritesEveryFieldInOrderWithTheProxyPasswordLeftOut) {
  StoredSettings s = Sample();
  s.proxy.password = "secret";
  EXPECT_EQ(FormatSettings(s), kSampleFile);
}

TEST(SettingsFormatTest, NumbersWithLineFeedBytesRoundTrip) {
  struct Case {
    int port;
    std::string onDisk;
  };
  const Case cases[] = {
      {10, "\x0D\x0A\x00\x00\x00"s},                // 0A 00 00 00
      {2570, "\x0D\x0A\x0D\x0A\x00\x00"s},          // 0A 0A 00 00
      {1050, "\x1A\x04\x00\x00"s},                  // 0x1A is an ordinary byte
      {0x0D0A, "\x0D\x0A\x0D\x00\x00"s},            // 0A 0D: the 0D stays alone
      {0x0A0D, "\x0D\x0D\x0A\x00\x00"s},            // 0D 0A: a 0D before the pair
      {-1, "\xFF\xFF\xFF\xFF"s},
      {0x0A0A0A0A, "\x0D\x0A\x0D\x0A\x0D\x0A\x0D\x0A"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "port " << c.port);
    StoredSettings s = Sample();
    s.proxy.port = c.port;
    const std::string file = FormatSettings(s);
    EXPECT_EQ(file, kNames + kCardBack55 + kSpeedAndSound + kUserAndProxy + c.onDisk + kAuthorisationUserPassword);
    ExpectSettings(ParseSettings(file), s);  // the fields after the port are read too
  }
}

TEST(SettingsFormatTest, LineFieldsLoseTheirControlBytesSoLaterFieldsStayInPlace) {
  StoredSettings s = Sample();
  s.userName = "x\n\x01\nevil.example\n";
  s.storedName[2] = "\r\nB\x7F\x1A\x00";
  s.storedName[3] = "\xB2\x80\x9F\xFF";  // letters and the upper half stay
  s.proxy.user = "\tme\r";
  StoredSettings read = ParseSettings(FormatSettings(s));

  StoredSettings expected = s;
  expected.userName = "xevil.example";
  expected.storedName[2] = "B";
  expected.proxy.user = "me";
  ExpectSettings(read, expected);
}

TEST(SettingsReadTest, ShortAndOddFiles) {
  struct Case {
    const char* what;
    std::string file;
    std::function<void(StoredSettings&)> expect;  // changes to the defaults
  };
  const Case cases[] = {
      {"empty file: four empty names", "",
       [](StoredSettings& s) {
         for (int seat = 1; seat <= 4; ++seat) s.storedName[seat] = "";
       }},
      {"ends in the first name, without a line end", "Ani",
       [](StoredSettings& s) {
         s.storedName[1] = "Ani";
         for (int seat = 2; seat <= 4; ++seat) s.storedName[seat] = "";
       }},
      {"ends after the card back: later fields default", kNames + kCardBack55,
       [](StoredSettings& s) {
         s = Sample();
         s.fastAnimation = 1, s.soundOn = 1, s.userName = "", s.useProxy = 0, s.proxy = ProxySettings();
       }},
      {"ends after the port: authorisation, user and password default",
       kNames + kCardBack55 + kSpeedAndSound + kUserAndProxy + kPort8080,
       [](StoredSettings& s) {
         s = Sample();
         s.proxy.authorisation = false, s.proxy.user = "";
       }},
      {"ends inside the sound switch: it keeps its default, the card back is read",
       kNames + kCardBack55 + "\x00\x00\x00"s,
       [](StoredSettings& s) {
         s = Sample();
         s.fastAnimation = 0, s.soundOn = 1, s.userName = "", s.useProxy = 0, s.proxy = ProxySettings();
       }},
      {"a clear-text proxy password is read", kSampleFile.substr(0, kSampleFile.size() - 2) + "old secret\r\n",
       [](StoredSettings& s) {
         s = Sample();
         s.proxy.password = "old secret";
       }},
      {"lines ended by a bare 0x0A, or by 0x0D 0x0D 0x0A", "A\nB\r\r\nC\r\nD\n" + kCardBack55,
       [](StoredSettings& s) {
         s.storedName[1] = "A", s.storedName[2] = "B", s.storedName[3] = "C", s.storedName[4] = "D";
         s.cardBack = 55;
       }},
      {"0x0D and 0x1A inside a name read as themselves", "a\rb\x1A" "c\r\nB\r\nC\r\nD\r\n" + kCardBack55,
       [](StoredSettings& s) {
         s.storedName[1] = "a\rb\x1A" "c", s.storedName[2] = "B", s.storedName[3] = "C", s.storedName[4] = "D";
         s.cardBack = 55;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoredSettings expected = DefaultSettings();
    c.expect(expected);
    ExpectSettings(ParseSettings(c.file), expected);
  }
}

TEST(SettingsReadTest, CardBackOutsideTheDesignsBecomesTheDefault) {
  struct Case {
    int onDisk;
    int read;
  };
  const Case cases[] = {{53, 60}, {54, 54}, {65, 65}, {66, 60}, {0, 60}, {-54, 60}, {0x7FFFFFFF, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "card back " << c.onDisk);
    StoredSettings s = Sample();
    s.cardBack = c.onDisk;
    EXPECT_EQ(ParseSettings(FormatSettings(s)).cardBack, c.read);
  }
  EXPECT_EQ(ParseSettings(kNames).cardBack, 60) << "no card back in the file";
}

TEST(SettingsReadTest, FlagBytesOtherThanZeroReadAsOne) {
  // The animation speed, the use-proxy switch and the proxy authorisation, each one byte.
  // Everything that uses them takes nonzero for on, and the proxy dialog's check box
  // shows only 0 and 1: a 2 there would show the proxy off while requests use it.
  struct Case {
    std::string onDisk;
    BYTE read;
  };
  const Case cases[] = {{"\x00"s, 0}, {"\x01"s, 1}, {"\x02"s, 1}, {"\x0D"s, 1}, {"\x0D\x0A"s, 1}, {"\xFF"s, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag byte " << static_cast<int>(static_cast<unsigned char>(c.onDisk.back())));
    const std::string file = kNames + kCardBack55 + c.onDisk + "\x00\x00\x00\x00"s + "player\r\n" + c.onDisk +
                             "proxy.lan\r\n" + kPort8080 + c.onDisk + "me\r\n\r\n";
    StoredSettings s = ParseSettings(file);
    EXPECT_EQ(s.fastAnimation, c.read);
    EXPECT_EQ(s.useProxy, c.read);
    EXPECT_EQ(s.proxy.authorisation, c.read != 0);
    EXPECT_EQ(s.proxy.user, "me") << "every flag takes the bytes it stands on and no more";
  }
}

TEST(SettingsReadTest, DefaultsGiveEverySeatAShortName) {
  StoredSettings d = DefaultSettings();
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_FALSE(d.storedName[seat].IsEmpty());
    EXPECT_LE(d.storedName[seat].GetLength(), 6);
    for (int other = 1; other < seat; ++other) EXPECT_NE(d.storedName[seat], d.storedName[other]);
  }
  EXPECT_EQ(d.cardBack, 60);
  EXPECT_EQ(d.fastAnimation, 1);
  EXPECT_EQ(d.soundOn, 1);
  EXPECT_EQ(d.proxy.port, 3128);
}

// Real files in a folder of the test's own.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kemo-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "settings.dat").string();
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  std::string OnDisk() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Every file of the folder but settings.dat: temporaries left behind.
  std::vector<std::string> Others() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename() != "settings.dat") names.push_back(entry.path().filename());
    return names;
  }

  // Runs `body` in a child process and returns its exit status.
  static int InChild(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(SettingsFileTest, MissingFileGivesTheDefaults) {
  ExpectSettings(ReadSettingsFile(path_.c_str()), DefaultSettings());
}

TEST_F(SettingsFileTest, ReadsNoFurtherThanItsLimit) {
  // Only `byte`, kSettingsFileReadLimit times (compared by size, so that a failure does
  // not print 64 KiB).
  auto isLimitOf = [](const CString& name, char byte) {
    return name.str().size() == kSettingsFileReadLimit && name.str().find_first_not_of(byte) == std::string::npos;
  };
  // A first name longer than the limit: the rest of the file is never reached.
  std::ofstream(path_, std::ios::binary) << std::string(kSettingsFileReadLimit + 100, 'x') << "\r\nB\r\nC\r\nD\r\n"
                                         << kCardBack55;
  StoredSettings s = ReadSettingsFile(path_.c_str());
  EXPECT_TRUE(isLimitOf(s.storedName[1], 'x')) << s.storedName[1].GetLength() << " bytes";
  EXPECT_EQ(s.storedName[2], "");
  EXPECT_EQ(s.cardBack, kDefaultCardBack);

  // A file that never ends comes back as one long first name all the same.
  s = ReadSettingsFile("/dev/zero");
  EXPECT_TRUE(isLimitOf(s.storedName[1], '\0')) << s.storedName[1].GetLength() << " bytes";
  EXPECT_EQ(s.storedName[4], "");
}

TEST_F(SettingsFileTest, WriteReplacesTheWholeFileAndReadsBack) {
  std::ofstream(path_, std::ios::binary) << std::string(500, 'z');  // longer than the new file
  std::ofstream(path_ + ".new", std::ios::binary) << "left by a run that died";
  StoredSettings s = Sample();
  s.proxy.port = 2570;
  ASSERT_TRUE(WriteSettingsFile(path_.c_str(), s));
  EXPECT_EQ(OnDisk(), FormatSettings(s));
  ExpectSettings(ReadSettingsFile(path_.c_str()), s);
  EXPECT_TRUE(Others().empty());
}

TEST_F(SettingsFileTest, FailedWritesLeaveTheOldFileWhole) {
  ASSERT_TRUE(WriteSettingsFile(path_.c_str(), Sample()));
  const std::string old = OnDisk();
  StoredSettings changed = Sample();
  changed.storedName[1] = "New";

  // The disk takes only part of the new file: the write fails half-way.
  int status = InChild([&] {
    rlimit limit{20, RLIM_INFINITY};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 20;
    signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    return WriteSettingsFile(path_.c_str(), changed) ? 1 : 0;
  });
  EXPECT_EQ(status, 0) << "a write cut short is reported as failed";
  EXPECT_EQ(OnDisk(), old);
  EXPECT_TRUE(Others().empty()) << Others().front();

  // A folder the user may not write to. Root may write anywhere, so the writer runs as
  // an ordinary user then.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::replace);
  status = InChild([&] {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    return WriteSettingsFile(path_.c_str(), changed) ? 1 : 0;
  });
  if (status == 3) GTEST_SKIP() << "cannot become an ordinary user here";
  EXPECT_EQ(status, 0) << "a read-only folder is reported as failed";
  EXPECT_EQ(OnDisk(), old);
  EXPECT_TRUE(Others().empty());
}

}  // namespace
