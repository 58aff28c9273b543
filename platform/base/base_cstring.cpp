/*
 * Implements searching, slicing, editing and printf-style formatting on the single std::string a
 * CString wraps. Slices return new strings while the editing methods change s_ in place; positions
 * out of range are clamped, ignored, or answered with -1 or an empty string. GetBuffer and
 * ReleaseBuffer belong together, as the length is provisional between the two calls.
 */
#include "cstring.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

char FoldLatin(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

std::string VFormat(const char* format, va_list args) {
  // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
  // writing pass.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // Covers both an empty result and a formatting error, which comes back negative.
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n), '\0');
  std::vsnprintf(out.data(), out.size() + 1, format, args);
  return out;
}

}  // namespace

int CString::Compare(const char* s) const { return Sign(std::strcmp(s_.c_str(), s ? s : "")); }

int CString::CompareNoCase(const char* s) const {
  const unsigned char* a = reinterpret_cast<const unsigned char*>(s_.c_str());
  const unsigned char* b = reinterpret_cast<const unsigned char*>(s ? s : "");
  for (;; ++a, ++b) {
    // Comparing as unsigned puts ArmSCII-8 letters (0xB2 and up) after ASCII; as signed chars they
    // would sort before it.
    unsigned char ca = static_cast<unsigned char>(FoldLatin(static_cast<char>(*a)));
    unsigned char cb = static_cast<unsigned char>(FoldLatin(static_cast<char>(*b)));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count < 0) count = 0;
  // substr throws for a start beyond the end; a count that runs past the end is merely cut, which
  // the one-argument Mid relies on.
  if (first >= GetLength()) return CString();
  return CString(s_.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  if (count <= 0) return CString();
  if (count >= GetLength()) return *this;
  return CString(s_.substr(s_.size() - static_cast<std::size_t>(count)));
}

int CString::Find(char c, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  auto p = s_.find(c, static_cast<std::size_t>(start));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* sub, int start) const {
  // Unlike in the search for a single byte, start may equal the length here: an empty sub is then
  // found at the end.
  if (!sub || start < 0 || start > GetLength()) return -1;
  auto p = s_.find(sub, static_cast<std::size_t>(start));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char c) const {
  auto p = s_.rfind(c);
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Replace(char from, char to) {
  int n = 0;
  for (char& c : s_)
    if (c == from) { c = to; ++n; }
  return n;
}

int CString::Replace(const char* from, const char* to) {
  // An empty pattern matches at every position, so the loop below would not end.
  if (!from || !*from) return 0;
  std::string f(from), t(to ? to : "");
  int n = 0;
  // The search resumes behind the inserted text, so replacing "a" by "aa" turns "aba" into "aabaa"
  // and stops with 2.
  for (std::size_t p = s_.find(f); p != std::string::npos; p = s_.find(f, p + t.size())) {
    s_.replace(p, f.size(), t);
    ++n;
  }
  return n;
}

int CString::Insert(int index, const char* s) {
  if (index < 0) index = 0;
  if (index > GetLength()) index = GetLength();
  s_.insert(static_cast<std::size_t>(index), s ? s : "");
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (count > 0 && index < GetLength()) s_.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
  return GetLength();
}

int CString::Remove(char c) {
  int n = 0;
  std::string out;
  out.reserve(s_.size());
  for (char ch : s_) {
    if (ch == c) ++n; else out += ch;
  }
  s_ = std::move(out);
  return n;
}

CString& CString::TrimLeft() {
  std::size_t i = 0;
  while (i < s_.size() && (s_[i] == ' ' || s_[i] == '\t' || s_[i] == '\r' || s_[i] == '\n')) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  while (!s_.empty() && (s_.back() == ' ' || s_.back() == '\t' || s_.back() == '\r' || s_.back() == '\n')) s_.pop_back();
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::MakeUpper() {
  for (char& c : s_)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return *this;
}

CString& CString::MakeLower() {
  for (char& c : s_) c = FoldLatin(c);
  return *this;
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The new text is complete before s_ changes, so an argument may point into this string's own
  // bytes.
  s_ = VFormat(format, args);
  va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  s_ += VFormat(format, args);
  va_end(args);
}

char* CString::GetBuffer(int minLength) {
  // Grows but does not shrink, filling with zero bytes; GetLength reports the larger size until
  // ReleaseBuffer.
  if (minLength > GetLength()) s_.resize(static_cast<std::size_t>(minLength));
  return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) newLength = static_cast<int>(std::strlen(s_.c_str()));
  s_.resize(static_cast<std::size_t>(newLength));
}
