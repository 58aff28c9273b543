// Puts a fixed sequence of numbers in place of the program's random source for a test's
// scope; the numbers repeat from the start when they run out.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "model/random_source.h"

class FixedRandomNumbers {
 public:
  explicit FixedRandomNumbers(std::vector<int> numbers)
      : saved_(ReplaceRandomNumbers([this] { return Next(); })), numbers_(std::move(numbers)) {}
  ~FixedRandomNumbers() { ReplaceRandomNumbers(std::move(saved_)); }
  FixedRandomNumbers(const FixedRandomNumbers&) = delete;
  FixedRandomNumbers& operator=(const FixedRandomNumbers&) = delete;

  // How many numbers have been drawn.
  std::size_t drawn() const { return drawn_; }

 private:
  int Next() { return numbers_.empty() ? 0 : numbers_[drawn_++ % numbers_.size()]; }

  std::function<int()> saved_;
  std::vector<int> numbers_;
  std::size_t drawn_ = 0;
};
