// CString: the class library's string of 8-bit bytes (ArmSCII-8 text in the game).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "win_types.h"

class CString {
 public:
  CString() = default;
  CString(const char* s) : s_(s ? s : "") {}
  CString(const char* s, int length) : s_(s ? std::string(s, static_cast<std::size_t>(length < 0 ? 0 : length)) : std::string()) {}
  CString(char c, int repeat = 1) : s_(static_cast<std::size_t>(repeat < 0 ? 0 : repeat), c) {}
  explicit CString(std::string s) : s_(std::move(s)) {}
  explicit CString(std::string_view s) : s_(s) {}

  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }

  operator const char*() const { return s_.c_str(); }
  const char* GetString() const { return s_.c_str(); }
  const std::string& str() const { return s_; }
  std::string& str() { return s_; }

  // The byte at i; at i == GetLength() the terminating zero, so an empty reply's [0] is
  // 0. Further out (or negative) throws std::out_of_range.
  char GetAt(int i) const {
    if (i == GetLength()) return '\0';
    return s_.at(static_cast<std::size_t>(i));
  }
  void SetAt(int i, char c) { s_.at(static_cast<std::size_t>(i)) = c; }
  char operator[](int i) const { return GetAt(i); }

  CString& operator=(const char* s) { s_ = s ? s : ""; return *this; }
  CString& operator=(char c) { s_.assign(1, c); return *this; }
  CString& operator+=(const CString& o) { s_ += o.s_; return *this; }
  CString& operator+=(const char* s) { if (s) s_ += s; return *this; }
  CString& operator+=(char c) { s_ += c; return *this; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.s_ + (b ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.s_); }
  friend CString operator+(const CString& a, char b) { return CString(a.s_ + b); }
  friend CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.s_); }

  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  friend bool operator==(const CString& a, const char* b) { return a.s_ == (b ? b : ""); }
  friend bool operator!=(const CString& a, const CString& b) { return a.s_ != b.s_; }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
  friend bool operator<(const CString& a, const CString& b) { return a.s_ < b.s_; }

  // Byte-wise comparison: <0, 0, >0.
  int Compare(const char* s) const;
  // Comparison that folds Latin letters A-Z to a-z; other bytes compare as they stand.
  int CompareNoCase(const char* s) const;

  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;

  // Position of the first occurrence at or after start, or -1.
  int Find(char c, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char c) const;

  int Replace(char from, char to);
  int Replace(const char* from, const char* to);
  int Insert(int index, const char* s);
  int Delete(int index, int count = 1);
  int Remove(char c);

  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim();
  CString& MakeUpper();  // Latin letters only
  CString& MakeLower();  // Latin letters only

  // printf-style formatting.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Direct buffer access; ReleaseBuffer(-1) takes the length up to the first NUL.
  char* GetBuffer(int minLength);
  void ReleaseBuffer(int newLength = -1);

 private:
  std::string s_;
};
