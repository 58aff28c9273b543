/*
 * Converts game text between ArmSCII-8 bytes and UTF-8 by way of single Unicode code points.
 * ToUtf8 looks up each byte with ToUnicode and writes one to three bytes for it; FromUtf8 decodes
 * a sequence and asks FromUnicode for the byte. The reverse lookup shares the compile-time table
 * of the _arm literals, so typed and built-in texts get the same codes.
 */
#include "armscii.h"

namespace platform::armscii {

char32_t ToUnicode(unsigned char b) {
  if (b < 0x80) return b;
  // Even offsets from 0xB2 are capitals, odd ones small: 0xB5 has offset 3, so k is 1 and the
  // result 0x562.
  if (b >= 0xB2 && b <= 0xFD) {
    int k = (b - 0xB2) / 2;
    return ((b - 0xB2) % 2 == 0) ? static_cast<char32_t>(0x531 + k) : static_cast<char32_t>(0x561 + k);
  }
  switch (b) {
    case 0xA0: return 0x00A0;
    case 0xA1: return 0x00A1;
    case 0xA2: return 0x2014;
    case 0xA3: return 0x0589;
    // Encoding ')' gives 0x29, so 0xA4 does not survive a round trip; 0xA5, 0xA9, 0xAB and 0xAC
    // behave alike.
    case 0xA4: return U')';
    case 0xA5: return U'(';
    case 0xA6: return 0x00BB;
    case 0xA7: return 0x00AB;
    case 0xA8: return 0x0587;
    case 0xA9: return U'.';
    case 0xAA: return 0x055D;
    case 0xAB: return U',';
    case 0xAC: return U'-';
    case 0xAD: return 0x058A;
    case 0xAE: return 0x2026;
    case 0xAF: return 0x055C;
    case 0xB0: return 0x055B;
    case 0xB1: return 0x055E;
    case 0xFE: return 0x055A;
    case 0xFF: return 0x00FF;
    default: return b;  // 0x80-0x9F
  }
}

int FromUnicode(char32_t ch) { return detail::FromUnicodeConst(ch); }

std::string ToUtf8(std::string_view in) {
  std::string out;
  out.reserve(in.size() * 2);
  for (char raw : in) {
    char32_t c = ToUnicode(static_cast<unsigned char>(raw));
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string FromUtf8(std::string_view in) {
  std::string out;
  std::size_t i = 0;
  while (i < in.size()) {
    unsigned char b = static_cast<unsigned char>(in[i]);
    std::size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > in.size()) {
      ++i;  // malformed: skip the byte
      continue;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (std::size_t k = 1; k < len; ++k) {
      unsigned char cont = static_cast<unsigned char>(in[i + k]);
      if ((cont & 0xC0) != 0x80) { ok = false; break; }
      c = (c << 6) | (cont & 0x3F);
    }
    if (!ok) {
      // Skipping the lead byte alone keeps a character that starts right after a broken sequence.
      ++i;
      continue;
    }
    i += len;
    int byte = FromUnicode(c);
    if (byte >= 0) out += static_cast<char>(byte);
  }
  return out;
}

}  // namespace platform::armscii
