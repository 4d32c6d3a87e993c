// A spectrum file as it comes from disk, read both as reflectance and as light quantities. An accepted
// file gives 401 finite values (reflectance within 0 < v <= 200 percent), and writing them out and reading
// that back is stable.

#include "CurveFileFuzz.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "ApplicationClasses.h"
#include "CurveFile.h"

int fuzzCurveFile(const std::uint8_t* data, std::size_t size) {
    RegisterApplicationClasses();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool reflectance : {true, false}) {
        std::vector<double> values;
        if (!CurveFile::Parse(text, reflectance, values)) {
            if (!values.empty()) std::abort();
            continue;
        }
        if (values.size() != static_cast<std::size_t>(CurveFile::kPointCount)) std::abort();
        bool subnormal = false;
        for (const double v : values) {
            if (!std::isfinite(v)) std::abort();
            if (reflectance && !(v > 0.0 && v <= 200.0)) std::abort();
            subnormal = subnormal || std::fpclassify(v) == FP_SUBNORMAL;
        }
        // Subnormal numbers carry fewer digits than the four the exponent form writes.
        if (subnormal) continue;
        // Rounded to five decimals a small reflectance can become 0, which the reader refuses; light
        // quantities keep four significant digits and always read back.
        const std::string once = CurveFile::Format(values, reflectance);
        std::vector<double> again;
        if (!CurveFile::Parse(once, reflectance, again)) {
            if (!reflectance) std::abort();
            continue;
        }
        if (CurveFile::Format(again, reflectance) != once) std::abort();
    }
    return 0;
}
