#include "CurveFile.h"

#include <cmath>
#include <fstream>
#include <istream>
#include <sstream>
#include <utility>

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

// The reader of every spectrum file: the values of the first 401 lines.
bool ReadValues(std::istream& in, bool reflectance, std::vector<double>& out) {
    std::vector<double> values;
    values.reserve(kPointCount);
    std::string line;
    while (values.size() < static_cast<std::size_t>(kPointCount) && ReadLine(in, line)) {
        const double value = ReadNumber(line);
        // An overflowing number is no light quantity either.
        if (!std::isfinite(value)) return false;
        if (reflectance && (value <= 0.0 || value > 2.0)) return false;
        values.push_back(reflectance ? value * 100.0 : value);
    }
    if (in.bad() || values.size() < static_cast<std::size_t>(kPointCount)) return false;
    out = std::move(values);
    return true;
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
    std::istringstream in{std::string(text)};
    return ReadValues(in, reflectance, out);
}

bool Load(const std::string& path, bool reflectance, std::vector<double>& out, LoadResult& result) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        result = LoadResult::CannotOpen;
        return false;
    }
    result = ReadValues(file, reflectance, out) ? LoadResult::Loaded : LoadResult::Invalid;
    return result == LoadResult::Loaded;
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
