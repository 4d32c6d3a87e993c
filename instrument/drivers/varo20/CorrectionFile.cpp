#include "CorrectionFile.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DriverReply.h"
#include "TextFileLines.h"

namespace zeltvaro20 {

namespace {

// The spectral index (380 nm + index) at the centre of each sensor's band.
constexpr std::array<int, kAdapterValues> kSensorCentres = {
    3,   8,   16,  26,  37,  47,  58,  68,  78,  89,  99,  109, 120, 130, 140, 150, 160, 170, 180, 190,
    199, 209, 219, 228, 238, 248, 257, 266, 276, 285, 294, 303, 312, 321, 330, 339, 348, 357, 366, 375};
constexpr int kHalfWindow = 4;

// N finite numbers from the lines after the first.
template <std::size_t N>
std::optional<std::array<double, N>> valuesAfterFirstLine(const std::vector<std::string_view>& lines) {
    if (lines.size() < N + 1)
        return std::nullopt;
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto value = driver_reply::strictFieldDouble(CString(lines[i + 1]));
        if (!value || !std::isfinite(*value))
            return std::nullopt;
        values[i] = *value;
    }
    return values;
}

}  // namespace

std::optional<AdapterValues> parseLensFile(std::string_view text) {
    const std::vector<std::string_view> lines = linesOf(text);
    if (lines.empty() || !lines.front().starts_with(kLensFileMark))
        return std::nullopt;
    return valuesAfterFirstLine<kAdapterValues>(lines);
}

std::optional<AdapterValues> parseNdFile(std::string_view text) {
    const std::vector<std::string_view> lines = linesOf(text);
    if (lines.empty())
        return std::nullopt;
    const auto mark = driver_reply::strictFieldInt(CString(lines.front()));
    if (!mark || *mark == 0)
        return std::nullopt;
    const auto spectral = valuesAfterFirstLine<kNdPoints>(lines);
    if (!spectral)
        return std::nullopt;
    return reduceNdValues(*spectral);
}

AdapterValues reduceNdValues(const std::array<double, kNdPoints>& spectral) {
    AdapterValues sensors{};
    for (std::size_t k = 0; k < sensors.size(); ++k) {
        const int first = std::max(kSensorCentres[k] - kHalfWindow, 0);
        const int last = std::min(kSensorCentres[k] + kHalfWindow, kNdPoints - 1);
        double sum = 0.0;
        for (int i = first; i <= last; ++i)
            sum += spectral[static_cast<std::size_t>(i)];
        sensors[k] = sum / (last - first + 1);
    }
    return sensors;
}

bool readCorrectionFile(const CString& path, bool nd, AdapterValues& values) {
    std::string text;
    if (!readTextFile(path, text))
        return false;
    const auto read = nd ? parseNdFile(text) : parseLensFile(text);
    if (!read)
        return false;
    values = *read;
    return true;
}

}  // namespace zeltvaro20
