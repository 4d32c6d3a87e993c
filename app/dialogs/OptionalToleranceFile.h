#pragma once
// The ".otr" file of one optional tolerance polygon: a text file of its name, its corners and the flags of
// the measurement groups it applies to. Written with CR LF line ends and "C" numbers; read with LF or
// CR LF. The reader checks every value and bounds the file before it hands anything back, so a damaged
// file changes nothing.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "OptionalTolerancePolygon.h"
#include "mfc/CString.h"

struct OptionalToleranceFileContent {
    CString name;
    int pointCount = 0;
    std::array<int, 5> groupFlags{};  // groups 501 .. 505
    std::vector<OptionalTolerancePoint> points;
};

namespace OptionalToleranceFile {

inline constexpr int kMaxPoints = 500;
// Far above what 500 points, a name and the flags take; a larger file is not one of ours.
inline constexpr std::size_t kMaxFileSize = 64 * 1024;

// The bytes of the file.
std::string Format(const CString& name, const std::vector<OptionalTolerancePoint>& points,
                   const std::array<int, 5>& groupFlags);
// True when text is a whole, valid file; out is written only then.
bool Parse(std::string_view text, OptionalToleranceFileContent& out);

// Writes through a temporary file beside the target, renamed into place. False when it cannot be written
// (the target is then untouched).
bool Save(const std::string& path, const CString& name, const std::vector<OptionalTolerancePoint>& points,
          const std::array<int, 5>& groupFlags);
// False when the file cannot be read, is larger than kMaxFileSize or is not valid; out is then untouched.
bool Load(const std::string& path, OptionalToleranceFileContent& out);

}  // namespace OptionalToleranceFile
