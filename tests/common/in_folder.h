// A fresh temporary folder as the current directory for as long as the object lives; the
// folder and all it holds go when it ends, and the old current directory comes back.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

class InFolder {
 public:
  explicit InFolder(const char* prefix = "kemo-run") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~InFolder() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path file(const char* name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_, old_;
};
