#pragma once
// The cube root that L*a*b* and its relatives take three times for every colour.

namespace tintoric {

// The cube root of x. For positive normal x it is the double nearest to the true root in all but
// about one case in millions, where it is the neighbour of that double; the C library's is off by one
// unit in the last place about half the time and several times slower. Zero, negative, subnormal,
// infinite and NaN arguments get the C library's cbrt.
double cubeRoot(double x);

}  // namespace tintoric
