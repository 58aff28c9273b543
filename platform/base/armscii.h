// ArmSCII-8: the 8-bit Armenian code the game holds all its texts in.
//
// Bytes 0x00-0x7F are ASCII. 0xB2-0xFD are the 38 letters, capital and small in turn
// (0xB2 "Ա", 0xB3 "ա", ... 0xFC "Ֆ", 0xFD "ֆ"); 0xA0-0xB1 and 0xFE are punctuation.
// In the code the game's fonts use, 0xA8 is the ligature "և" (U+0587) and 0xA2 the em
// dash. Bytes without an Armenian meaning (0x80-0x9F, 0xA1, 0xFF) stand for the Latin-1
// character of the same number, so every byte decodes to exactly one character.
//
// Texts in the source are written as readable UTF-8 and converted at compile time:
//     CString title = "Խաղ"_arm;
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::armscii {

// The character (Unicode code point) a byte stands for.
char32_t ToUnicode(unsigned char byte);

// The byte for a character, or -1 when ArmSCII-8 has none. ASCII characters map to
// their ASCII byte even where a second byte shows the same sign.
int FromUnicode(char32_t ch);

// ArmSCII-8 bytes to UTF-8 (for drawing text and for messages).
std::string ToUtf8(std::string_view armscii);

// UTF-8 (typed text) to ArmSCII-8; characters that have no byte are dropped, and so are
// malformed sequences.
std::string FromUtf8(std::string_view utf8);

namespace detail {

constexpr int FromUnicodeConst(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  if (c >= 0x531 && c <= 0x556) return 0xB2 + 2 * static_cast<int>(c - 0x531);
  if (c >= 0x561 && c <= 0x586) return 0xB3 + 2 * static_cast<int>(c - 0x561);
  switch (c) {
    case 0x00A0: return 0xA0;
    case 0x2014: return 0xA2;
    case 0x0589: return 0xA3;
    case 0x00BB: return 0xA6;
    case 0x00AB: return 0xA7;
    case 0x0587: return 0xA8;
    case 0x055D: return 0xAA;
    case 0x058A: return 0xAD;
    case 0x2026: return 0xAE;
    case 0x055C: return 0xAF;
    case 0x055B: return 0xB0;
    case 0x055E: return 0xB1;
    case 0x055A: return 0xFE;
    case 0x00A1: return 0xA1;
    case 0x00FF: return 0xFF;
    default: break;
  }
  if (c >= 0x80 && c <= 0x9F) return static_cast<int>(c);
  return -1;
}

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

template <std::size_t N>
struct Converted {
  char data[N]{};
  std::size_t size = 0;
};

template <std::size_t N>
consteval Converted<N> Convert(const Utf8Literal<N>& in) {
  Converted<N> out{};
  std::size_t i = 0;
  while (i + 1 < N) {  // the last byte is the terminating NUL
    unsigned char b = static_cast<unsigned char>(in.bytes[i]);
    char32_t c = 0;
    std::size_t len = 1;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      len = 4;
    } else {
      throw "malformed UTF-8 in an Armenian literal";
    }
    for (std::size_t k = 1; k < len; ++k) {
      if (i + k + 1 > N) throw "truncated UTF-8 in an Armenian literal";
      c = (c << 6) | (static_cast<unsigned char>(in.bytes[i + k]) & 0x3F);
    }
    int byte = FromUnicodeConst(c);
    if (byte < 0) throw "a character of this literal has no ArmSCII-8 code";
    out.data[out.size++] = static_cast<char>(byte);
    i += len;
  }
  out.data[out.size] = '\0';
  return out;
}

template <Utf8Literal L>
inline constexpr auto kConverted = Convert(L);

}  // namespace detail

}  // namespace platform::armscii

// "Խաղ"_arm: the literal as a NUL-terminated ArmSCII-8 string with static storage.
template <platform::armscii::detail::Utf8Literal L>
constexpr const char* operator""_arm() {
  return platform::armscii::detail::kConverted<L>.data;
}
