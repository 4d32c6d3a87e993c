#pragma once
// The rounding of the video level rule, for non-negative values: the value is cut toward zero to one
// more digit than kept, and that digit carries upward from 5. Below one unit of the kept digit gives 0.

// To tenths: shown levels.
double round1(double x);
// To thousandths: limited amplifications.
double round3(double x);
