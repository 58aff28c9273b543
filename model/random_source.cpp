/*
 * Draws numbers from a replaceable source and falls back to std::rand while that source is empty.
 */
#include "model/random_source.h"

#include <cstdlib>
#include <utility>

namespace {

std::function<int()>& Replacement() {
  // Constructed at first use, so it is ready for the earliest caller.
  static std::function<int()> source;
  return source;
}

}  // namespace

int RandomNumber() {
  const std::function<int()>& source = Replacement();
  return source ? source() : std::rand();
}

void SeedRandomNumbers(unsigned seed) { std::srand(seed); }

std::function<int()> ReplaceRandomNumbers(std::function<int()> source) {
  return std::exchange(Replacement(), std::move(source));
}
