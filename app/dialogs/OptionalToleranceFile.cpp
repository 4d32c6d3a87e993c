/*
 * Turns an optional tolerance polygon into lines of text and back, and moves that text to and from
 * disk. Save builds the whole text with Format before it opens a file; Load reads a bounded block
 * and leaves the judging to Parse. Point lines have fixed columns, so the format string in Format
 * and the offsets in ReadPoint must change together.
 */
#include "OptionalToleranceFile.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "win32/Locale.h"

namespace OptionalToleranceFile {

namespace {

constexpr char kHeader[] = "[Opt-Tolerance]";
constexpr char kGroupHeader[] = "[Group]";
constexpr char kLineEnd[] = "\r\n";

// The lines of the text, each without its LF or CR LF; a last line without a line end counts.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // A final line end adds no empty line: "a\r\nb\r\n" and "a\nb" both give "a" and "b". The
    // views point into the caller's text.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The columns first .. first + count - 1 of a line, shorter or empty where the line ends before.
std::string Field(std::string_view line, std::size_t first, std::size_t count) {
    // substr throws when the start lies past the end, so a short line is caught here.
    if (first >= line.size()) return {};
    return std::string(line.substr(first, count));
}

// As atoi reads it, but without its undefined overflow: out-of-range values saturate.
int ReadInt(const std::string& text) {
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool InUnitRange(double value) { return value >= 0.0001 && value <= 1.0; }  // false for NaN

bool ReadPoint(std::string_view line, OptionalTolerancePoint& point) {
    // x fills columns 0..9, y 11..20 and the wavelength 22..26; columns 10 and 21 are the blanks
    // between them.
    point.x = parseDoubleInCLocale(Field(line, 0, 10).c_str());
    point.y = parseDoubleInCLocale(Field(line, 11, 10).c_str());
    point.wavelength = ReadInt(Field(line, 22, 5));
    if (!InUnitRange(point.x) || !InUnitRange(point.y)) return false;
    return point.wavelength == 0 || (point.wavelength >= 380 && point.wavelength <= 780);
}

}  // namespace

// The name must hold no line end and each flag must be one digit: Parse takes the second line as
// the whole name and one character per group.
std::string Format(const CString& name, const std::vector<OptionalTolerancePoint>& points,
                   const std::array<int, 5>& groupFlags) {
    std::string text = std::string(kHeader) + kLineEnd;
    text += std::string(static_cast<const char*>(name)) + kLineEnd;
    text += std::to_string(points.size()) + kLineEnd;
    for (const OptionalTolerancePoint& point : points)
        text += formatInCLocale("%10.6lf %10.6lf %5d", point.x, point.y, point.wavelength) + kLineEnd;
    text += std::string(kGroupHeader) + kLineEnd;
    for (int flag : groupFlags) text += std::to_string(flag);
    text += kLineEnd;
    return text;
}

bool Parse(std::string_view text, OptionalToleranceFileContent& out) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() < 3 || lines[0] != kHeader) return false;
    OptionalToleranceFileContent content;
    content.name = CString(std::string(lines[1]).c_str());
    // 501 is refused before a point is read; a negative or non-numeric count becomes 0, and the
    // group header is then expected at lines[3].
    const int announced = ReadInt(std::string(lines[2]));
    if (announced > kMaxPoints) return false;
    content.pointCount = announced > 0 ? announced : 0;
    std::size_t next = 3;
    for (int i = 0; i < content.pointCount; ++i, ++next) {
        if (next >= lines.size()) return false;
        OptionalTolerancePoint point;
        if (!ReadPoint(lines[next], point)) return false;
        content.points.push_back(point);
    }
    // With 4 points the group header must be lines[7] and the flags lines[8]; further lines are
    // ignored.
    if (next + 1 >= lines.size() || lines[next] != kGroupHeader) return false;
    const std::string_view flags = lines[next + 1];
    // A missing or non-digit character counts as 0: "101" gives 1, 0, 1, 0, 0.
    for (std::size_t k = 0; k < content.groupFlags.size(); ++k)
        content.groupFlags[k] = k < flags.size() && flags[k] >= '0' && flags[k] <= '9' ? flags[k] - '0' : 0;
    out = std::move(content);
    return true;
}

bool Save(const std::string& path, const CString& name, const std::vector<OptionalTolerancePoint>& points,
          const std::array<int, 5>& groupFlags) {
    const std::string text = Format(name, points, groupFlags);
    // The process id keeps two running programs off the same temporary file; staying in the
    // target's directory lets the rename replace it in one step.
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Flushing brings a late write error, such as a full disk, into the stream state before it
        // is tested.
        file.flush();
        if (!file) {
            file.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool Load(const std::string& path, OptionalToleranceFileContent& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    // One byte above the limit is asked for, so a count of 65537 shows that the file is too large.
    std::string text(kMaxFileSize + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    const std::size_t size = static_cast<std::size_t>(file.gcount());
    if (size > kMaxFileSize || file.bad()) return false;
    text.resize(size);
    return Parse(text, out);
}

}  // namespace OptionalToleranceFile
