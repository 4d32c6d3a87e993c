#pragma once
// The driver's small text files (channel, lens and ND correction files): read whole, within a bound, and
// cut into lines without their line ends, whichever of LF or CR LF the file uses.

#include <string>
#include <string_view>
#include <vector>

#include "mfc/CString.h"

namespace zeltvaro20 {

// More than this is no file of the driver's.
constexpr std::size_t kMaxTextFileBytes = 64 * 1024;

// The file's bytes; false when it cannot be read or is larger than the bound.
bool readTextFile(const CString& path, std::string& text);
// The lines of the text; a last line without its line end counts, an empty end does not.
std::vector<std::string_view> linesOf(std::string_view text);

}  // namespace zeltvaro20
