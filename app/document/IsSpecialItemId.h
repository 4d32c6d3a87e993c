#pragma once
// Families of item codes, selected by mask bits. With every bit set (255) it answers whether a code is a
// colour item code at all.
//
//   1    12110, 22110, 32110 (the display colour of a slot)
//   2    -x1651 .. -x1653, -x1661, -x1662 for slots x = 1 .. 3
//   4    x1701 .. x1703 for slots x = 1 .. 4 (Munsell)
//   8    42501 .. 42503 (user formulas)
//   16   42120
//   32   301 .. 799 (1-nm spectral values)
//   64   every other code below -10000
//   128  every other code from 10001 to 49998

bool IsSpecialItemId(int code, unsigned char mask);
