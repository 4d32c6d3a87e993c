// The data files of the light-source formulas: shipped beside the program, read-only, bounded before use.

#include "CalculateRoutineLightSource.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string_view>
#include <vector>

#include "win32/Module.h"

namespace tintoric::lightsource {

namespace {

// Both files are a few kilobytes; anything far larger is not one of them.
constexpr std::streamoff kLargestFile = 1 << 20;

// Numbers without a case, such as 0, 14 or 18, share the "lsc" file. Illuminant 4 with observer 10
// leads to "D65_10.deg".
const char* illuminantFileName(int illuminant) {
    switch (illuminant) {
    case 1: return "A";
    case 2: return "C";
    case 3: return "D50";
    case 4: return "D65";
    case 5: return "F2";
    case 6: return "F6";
    case 7: return "F7";
    case 8: return "F8";
    case 9: return "F10";
    case 10: return "F11";
    case 11: return "F12";
    case 12: return "D55";
    case 13: return "D75";
    case 15: return "B";
    case 16: return "D95";
    case 17: return "E";
    default: return "lsc";
    }
}

// The size is checked before text is allocated, so a huge file costs no memory. Binary mode keeps
// the size from tellg equal to the bytes that read delivers. An empty file counts as read; both
// callers then refuse it because they find no rows in it.
bool readSmallFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    file.seekg(0, std::ios::end);
    // tellg gives -1 when the seek failed, which the test for a negative size catches.
    const std::streamoff size = file.tellg();
    if (size < 0 || size > kLargestFile)
        return false;
    file.seekg(0, std::ios::beg);
    text.assign(static_cast<std::size_t>(size), '\0');
    return static_cast<bool>(file.read(text.data(), size));
}

// The result is a view into the caller's text, not a copy. Stripping '\r' matters because the
// files are read in binary mode, where a CRLF line end leaves it on the line.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// A whole field as a "C" number, whatever the process locale.
bool parseNumber(std::string_view field, double& value) {
    field = trimmed(field);
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is removed first.
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // Requiring stop to reach the end refuses fields such as "1.5x". std::from_chars also accepts
    // "inf" and "nan", hence the finite test.
    return !field.empty() && error == std::errc() && stop == end && std::isfinite(value);
}

// The views point into text, which must outlive them. A final newline adds no extra line: "a\nb\n"
// gives two. A blank line in between does come out as an empty view, which load skips but
// readHueAngleFile refuses as no number.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const auto end = text.find('\n');
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return out;
}

}  // namespace

std::string hueAngleFilePath(int observer, int illuminant) {
    return moduleFolder(thisModule()) + "Tintoric/" + illuminantFileName(illuminant) +
           (observer == 10 ? "_10.deg" : "_02.deg");
}

bool readHueAngleFile(const std::string& path, double table[kHueAngles]) {
    std::string text;
    if (!readSmallFile(path, text))
        return false;
    // Angles are gathered here and copied only after the last line has passed, so a bad line late
    // in the file cannot leave table half replaced.
    double angles[kHueAngles];
    int count = 0;
    for (std::string_view line : lines(text)) {
        // Stopping before the parse means that surplus lines are not even checked for being
        // numbers.
        if (count == kHueAngles)
            break;
        double value = 0.0;
        if (!parseNumber(line, value) || value < 0.0 || value > 2.0 * std::numbers::pi)
            return false;
        angles[count++] = value;
    }
    if (count == 0)
        return false;
    // A file of 300 lines replaces entries 0 .. 299 and leaves 300 .. 319 as the caller filled
    // them.
    std::copy(angles, angles + count, table);
    return true;
}

const MetamerismSamples& MetamerismSamples::installed() {
    // The static is initialised once, so a file added or changed later is not seen until the
    // program restarts. The result of load can be ignored: after a failure m_loaded is false and
    // row returns null.
    static const MetamerismSamples samples = [] {
        MetamerismSamples s;
        s.load(programFolder() + kFileName);
        return s;
    }();
    return samples;
}

// Clearing m_loaded first makes each early return below leave the object unloaded. m_rows may then
// hold part of a refused file, but row does not hand it out.
bool MetamerismSamples::load(const std::string& path) {
    m_loaded = false;
    std::string text;
    if (!readSmallFile(path, text))
        return false;
    bool seen[kTypes][kPairs] = {};
    int rows = 0;
    for (std::string_view line : lines(text)) {
        line = trimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<double> fields;
        while (true) {
            const auto comma = line.find(',');
            double value = 0.0;
            // The size test stops a line with endless commas after 64 fields; a line of exactly 64
            // is refused below. A trailing comma leaves an empty last field, which parseNumber
            // refuses.
            if (!parseNumber(line.substr(0, comma), value) || fields.size() > 2 + kPoints)
                return false;
            fields.push_back(value);
            if (comma == std::string_view::npos)
                break;
            line.remove_prefix(comma + 1);
        }
        if (fields.size() != 2 + kPoints)
            return false;
        const double type = fields[0];
        const double pair = fields[1];
        // Whole numbers and ranges are tested while the values are still double, because
        // converting an out-of-range double to int is undefined.
        if (type != std::floor(type) || pair != std::floor(pair) || type < 1 || type > kTypes || pair < 0 ||
            pair >= kPairs)
            return false;
        const int t = static_cast<int>(type) - 1;
        const int p = static_cast<int>(pair);
        if (seen[t][p])
            return false;
        seen[t][p] = true;
        for (int i = 0; i < kPoints; ++i) {
            // Radiance factors of real samples; anything beyond this is not a sample spectrum.
            const double v = fields[2 + static_cast<std::size_t>(i)];
            if (v < 0.0 || v > 10.0)
                return false;
            m_rows[t][p][i] = v;
        }
        ++rows;
    }
    // Duplicates were refused above, so 20 accepted rows can only be each type and pair once.
    m_loaded = rows == kTypes * kPairs;
    return m_loaded;
}

// Type counts from 1 and pair from 0, so only type is shifted. The pointer leads to 61 values
// inside this object and is valid only as long as the object lives.
const double* MetamerismSamples::row(int type, int pair) const {
    if (!m_loaded || type < 1 || type > kTypes || pair < 0 || pair >= kPairs)
        return nullptr;
    return m_rows[type - 1][pair].data();
}

}  // namespace tintoric::lightsource
