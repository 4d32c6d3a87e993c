#pragma once
// MulDiv: a * b / c computed in 64 bits and rounded half away from zero (MulDiv(3, 1, 2) is 2,
// MulDiv(-3, 1, 2) is -2); -1 when c is 0 or the result does not fit in 32 bits.

#include "win32/WinTypes.h"

int MulDiv(int number, int numerator, int denominator);
