#include "CurveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "ReplacingFile.h"
#include "mfc/CFile.h"
#include "win32/Locale.h"

namespace CurveFile {

namespace {

constexpr char kLineEnd[] = "\r\n";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The length of the decimal number at the start of text (sign, digits, point, exponent); 0 without one.
std::size_t NumberLength(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t digits = 0;
    while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
    }
    if (digits == 0) return 0;
    // An exponent counts only when digits follow its letter and sign.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            while (exponent < text.size() && IsDigit(text[exponent])) ++exponent;
            at = exponent;
        }
    }
    return at;
}

bool ValuesFromLines(const std::vector<std::string>& lines, bool reflectance, std::vector<double>& out) {
    if (lines.size() < static_cast<std::size_t>(kPointCount)) return false;
    std::vector<double> values;
    values.reserve(kPointCount);
    for (int i = 0; i < kPointCount; ++i) {
        const double value = ReadNumber(lines[static_cast<std::size_t>(i)]);
        // An overflowing number is no light quantity either.
        if (!std::isfinite(value)) return false;
        if (reflectance && (value <= 0.0 || value > 2.0)) return false;
        values.push_back(reflectance ? value * 100.0 : value);
    }
    out = std::move(values);
    return true;
}

// One line from the stream, without its line end, cut to kMaxLineLength; false at the end of the file.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    bool any = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        any = true;
        if (c == '\n') return true;
        if (line.size() < kMaxLineLength) line.push_back(static_cast<char>(c));
    }
    return any;
}

// "%.3e" with its exponent widened to three digits, as the files have always held it.
std::string ExponentText(double value) {
    std::string text = formatInCLocale("%.3e", value);
    const std::size_t letter = text.find('e');
    if (letter == std::string::npos || letter + 2 > text.size()) return text;
    const std::size_t digits = letter + 2;  // after the sign
    while (text.size() - digits < 3) text.insert(digits, "0");
    return text;
}

}  // namespace

double ReadNumber(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    const std::string_view rest = line.substr(start);
    const std::size_t length = NumberLength(rest);
    if (length == 0) return 0.0;
    return parseDoubleInCLocale(std::string(rest.substr(0, length)).c_str());
}

bool Parse(std::string_view text, bool reflectance, std::vector<double>& out) {
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < static_cast<std::size_t>(kPointCount)) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, std::min(end, kMaxLineLength)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return ValuesFromLines(lines, reflectance, out);
}

bool Load(const std::string& path, bool reflectance, std::vector<double>& out, LoadResult& result) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        result = LoadResult::CannotOpen;
        return false;
    }
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < static_cast<std::size_t>(kPointCount) && ReadLine(file, line)) lines.push_back(line);
    if (file.bad() || !ValuesFromLines(lines, reflectance, out)) {
        result = LoadResult::Invalid;
        return false;
    }
    result = LoadResult::Loaded;
    return true;
}

std::string Format(const std::vector<double>& values, bool reflectance) {
    std::string text;
    text.reserve(values.size() * 12);
    for (const double value : values) {
        text += reflectance ? formatInCLocale("%.5lf", value / 100.0) : ExponentText(value);
        text += kLineEnd;
    }
    return text;
}

void Save(const std::string& path, const std::vector<double>& values, bool reflectance) {
    const std::string text = Format(values, reflectance);
    WriteReplacing(CString(path.c_str()),
                   [&](CFile& file) { file.Write(text.data(), static_cast<UINT>(text.size())); });
}

}  // namespace CurveFile
