// A polygon file as it comes from disk. An accepted file holds at most 500 points, each in range, and
// writing it out and reading that back is stable.

#include "OtrFileFuzz.h"

#include <cstdlib>
#include <string_view>

#include "ApplicationClasses.h"
#include "OptionalToleranceFile.h"

namespace {

bool pointsValid(const OptionalToleranceFileContent& content) {
    if (content.pointCount < 0 || content.pointCount > OptionalToleranceFile::kMaxPoints) return false;
    if (content.points.size() != static_cast<std::size_t>(content.pointCount)) return false;
    for (const OptionalTolerancePoint& p : content.points) {
        if (!(p.x >= 0.0001 && p.x <= 1) || !(p.y >= 0.0001 && p.y <= 1)) return false;
        if (p.wavelength != 0 && (p.wavelength < 380 || p.wavelength > 780)) return false;
    }
    for (int flag : content.groupFlags)
        if (flag < 0 || flag > 9) return false;
    return true;
}

}  // namespace

int fuzzOtrFile(const std::uint8_t* data, std::size_t size) {
    RegisterApplicationClasses();
    OptionalToleranceFileContent content;
    if (!OptionalToleranceFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), content)) return 0;
    if (!pointsValid(content)) std::abort();
    // Both ends of the ranges have six places or fewer, so rounding to six keeps every value in range.
    const std::string once = OptionalToleranceFile::Format(content.name, content.points, content.groupFlags);
    OptionalToleranceFileContent again;
    if (!OptionalToleranceFile::Parse(once, again)) std::abort();
    if (OptionalToleranceFile::Format(again.name, again.points, again.groupFlags) != once) std::abort();
    return 0;
}
