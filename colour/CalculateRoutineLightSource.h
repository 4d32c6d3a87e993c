#pragma once
// Inside the light-source formulas of CalculateRoutine: the data files they read (the hue-angle files
// of the dominant wavelength, the sample spectra of the visible-range metamerism index) and what their
// sources share.

#include <array>
#include <cfloat>
#include <cmath>
#include <string>

class CalculateRoutine;

namespace tintoric::lightsource {

// True when elements 1 and 2 of a Y, x, y (or L*, u', v') triple hold a chromaticity; FLT_MAX marks a
// missing value.
inline bool hasChromaticity(const double triple[3]) {
    return std::isfinite(triple[1]) && std::isfinite(triple[2]) && triple[1] != FLT_MAX && triple[2] != FLT_MAX;
}

inline constexpr int kHueAngles = 320;  // 380 .. 699 nm at 1 nm

// "<library folder>Tintoric/<illuminant name>_02.deg", or "_10.deg" for observer 10.
std::string hueAngleFilePath(int observer, int illuminant);

// Reads up to kHueAngles angles (radians, one a line, "C" numbers) into table; lines beyond the first
// kHueAngles are ignored and entries beyond the last line keep their values. False, with table
// unchanged, when the file cannot be opened, is implausibly large, or holds a line that is not an
// angle of 0 .. 2 pi.
bool readHueAngleFile(const std::string& path, double table[kHueAngles]);

// The spectra of the five samples of each daylight type of the visible-range metamerism index. They
// are a licensed publication, so they are not built in: the program folder may hold them in the file
// kFileName, one line per sample:
//     type,pair,v400,v405,...,v700
// with type 1 .. 4 (D50, D55, D65, D75), pair 0 .. 4 and 61 spectral radiance factors; empty lines and
// lines starting with '#' are skipped. A file that does not hold each of the 20 rows exactly once with
// plausible values is not used at all.
class MetamerismSamples {
public:
    static constexpr int kTypes = 4;
    static constexpr int kPairs = 5;
    static constexpr int kPoints = 61;
    static constexpr const char* kFileName = "MetamerismSamples.csv";

    // The samples of the program folder, read on first use.
    static const MetamerismSamples& installed();

    // Replaces the content by the file's; false, leaving nothing loaded, when the file is absent or
    // not as described.
    bool load(const std::string& path);
    bool loaded() const { return m_loaded; }
    // Row of type 1 .. 4 and pair 0 .. 4; null outside the ranges or when nothing is loaded.
    const double* row(int type, int pair) const;

private:
    std::array<std::array<std::array<double, kPoints>, kPairs>, kTypes> m_rows{};
    bool m_loaded = false;
};

// The visible-range metamerism index of the 1-nm source against daylight type 1 .. 4 with the given
// samples (Cal_MiVis passes the installed ones); 0 with FLT_MAX when it cannot be computed.
short visibleMetamerismIndex(const CalculateRoutine& routine, const MetamerismSamples& samples, int type,
                             const double spd[401], double* out);

}  // namespace tintoric::lightsource
