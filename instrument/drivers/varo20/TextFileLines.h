#pragma once
// The driver's text files: the small ones (channel, lens and ND correction files) read whole within a
// bound, the profile files as far as their lines are used; cut into lines without their line ends,
// whichever of LF or CR LF the file uses.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "mfc/CString.h"

namespace zeltvaro20 {

// More than this is no file of the driver's.
constexpr std::size_t kMaxTextFileBytes = 64 * 1024;

// The file's bytes; false when it cannot be read or is larger than the bound.
bool readTextFile(const CString& path, std::string& text);

enum class LeadingLines { Read, Unreadable, TooLarge };
// The file's bytes up to the end of its `count`-th line (all of a shorter file), however long the rest;
// TooLarge when those lines hold more than `bound` bytes.
LeadingLines readLeadingLines(const CString& path, std::size_t count, std::size_t bound, std::string& text);
// The lines of the text; a last line without its line end counts, an empty end does not.
std::vector<std::string_view> linesOf(std::string_view text);

}  // namespace zeltvaro20
