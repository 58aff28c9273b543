// Decimal text of a number.
#pragma once

#include "cstring.h"

// The decimal digits of n without leading zeros ("0" for 0). A negative number gets no
// minus sign: each of its characters lies below '0' by the value of its digit, so -14
// gives "/,". Negative heights travel to the game server in this form and are read
// back as the negative number.
CString IntToString(int n);
