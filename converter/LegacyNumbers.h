#pragma once
// Numbers of the earlier product's text files, read as the C run-time's atoi and atof read them in the
// "C" conventions, whatever the locale of the process or the thread: leading white space, an optional
// sign, the longest numeric prefix; 0 when there is none.

#include <string_view>

namespace converter {

// Values beyond the range of an int give its nearest end.
int LegacyInteger(std::string_view text);
double LegacyReal(std::string_view text);
// A double as the 32-bit float a file field holds: beyond the float range it becomes an infinity.
float ToFloat(double value);

}  // namespace converter
