// A desktop opener for tests: while the object lives, KEMO_OPENER names a shell script
// in a folder of its own that writes what a set of commands prints (by default the
// arguments it gets, one a line) into a record file. The record appears whole (written
// aside, then moved), so a test can wait for it.
#pragma once
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace testopener {

// Prints each argument on a line of its own.
inline constexpr const char* kArgumentLines = "printf '%s\\n' \"$@\"";

class RecordingOpener {
 public:
  // The folder is `name` and the process id, under the working directory.
  explicit RecordingOpener(const std::string& name, const std::string& commands = kArgumentLines)
      : dir_(std::filesystem::absolute(name + "_" + std::to_string(getpid()))),
        record_(dir_ / "record") {
    std::filesystem::create_directories(dir_);
    std::filesystem::path script = dir_ / "opener";
    std::ofstream(script) << "#!/bin/sh\n{ " << commands << "; } > '" << record_.string()
                          << ".tmp'\nmv '" << record_.string() << ".tmp' '" << record_.string()
                          << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* old = std::getenv("KEMO_OPENER");
    hadOpener_ = old != nullptr;
    if (old) oldOpener_ = old;
    setenv("KEMO_OPENER", script.c_str(), 1);
  }
  ~RecordingOpener() {
    if (hadOpener_) setenv("KEMO_OPENER", oldOpener_.c_str(), 1);
    else unsetenv("KEMO_OPENER");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  RecordingOpener(const RecordingOpener&) = delete;
  RecordingOpener& operator=(const RecordingOpener&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  const std::filesystem::path& record() const { return record_; }

  // The lines of the record once the opener has run (none when it did not run within
  // `wait`). The record is removed, so the next run writes a new one.
  std::vector<std::string> Lines(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
    auto limit = std::chrono::steady_clock::now() + wait;
    while (!std::filesystem::exists(record_) && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::vector<std::string> lines;
    std::ifstream in(record_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    in.close();
    std::filesystem::remove(record_);
    return lines;
  }

 private:
  std::filesystem::path dir_, record_;
  bool hadOpener_ = false;
  std::string oldOpener_;
};

}  // namespace testopener
