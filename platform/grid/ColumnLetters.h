#pragma once
// Column letters of cell references: bijective base 26, A is column 1, Z 26, AA 27.

#include <optional>
#include <string>
#include <string_view>

#include "grid/GridTypes.h"

namespace grid {

// Empty for column 0.
std::string columnLetters(ROWCOL column);
// Letters in either case; none for an empty text, another character or a column beyond GX_MAXROWCOL.
std::optional<ROWCOL> columnFromLetters(std::string_view letters);

}  // namespace grid
