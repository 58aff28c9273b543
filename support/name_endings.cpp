/*
 * Picks each ending by looking up the name's last byte in a set of ArmSCII-8 bytes.
 */
#include "support/name_endings.h"

#include <string_view>

#include "armscii.h"

namespace {

// The name's last byte, or 0 for an empty name.
char LastByte(const CString& name) { return name.IsEmpty() ? '\0' : name.str().back(); }

// The zero byte stands for an empty name and matches no set, so such a name takes the second
// ending.
bool OneOf(char c, std::string_view set) { return c != '\0' && set.find(c) != std::string_view::npos; }

}  // namespace

CString AddDefiniteArticle(const CString& name) {
  static constexpr std::string_view kVowels = "աեէըիոօւԱԵԷԸԻՈՕՒaeiouAEIOU"_arm;
  return name + (OneOf(LastByte(name), kVowels) ? "ն"_arm : "ը"_arm);
}

CString AddGenitiveSuffix(const CString& name) {
  static constexpr std::string_view kTakesYi = "աԱոՈ"_arm;
  return name + (OneOf(LastByte(name), kTakesYi) ? "յի"_arm : "ի"_arm);
}
