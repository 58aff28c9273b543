/*
 * Counts the digits to find the highest power of ten, then writes the digits from left to right.
 */
#include "model/number_text.h"

CString IntToString(int n) {
  if (n == 0) return CString("0");
  int digits = 0;
  for (int m = n; m != 0; m /= 10) ++digits;
  int p = 1;
  for (int i = 1; i < digits; ++i) p *= 10;
  CString text;
  for (; p >= 1; p /= 10) {
    text += static_cast<char>('0' + n / p);
    n %= p;
  }
  return text;
}
