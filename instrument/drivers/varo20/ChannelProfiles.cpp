#include "ChannelProfiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "TextFileLines.h"

namespace zeltvaro20 {

namespace {

constexpr int kAngleNarrow = 21;
constexpr int kAngleWide = 22;

std::string_view trimmed(std::string_view field) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
        field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t' || field.back() == '\r'))
        field.remove_suffix(1);
    return field;
}

// A field of a profile line: a finite number in "C" notation and nothing else.
bool readValue(std::string_view field, double& value) {
    field = trimmed(field);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size() && std::isfinite(value);
}

// The line's values into the row, as far as they read; true when all 81 did.
bool readRow(std::string_view line, Profile& row) {
    std::size_t start = 0;
    for (int k = 0; k < kProfilePoints; ++k) {
        if (start > line.size())
            return false;
        const std::size_t comma = line.find(',', start);
        const std::string_view field = line.substr(start, comma == std::string_view::npos ? line.npos : comma - start);
        double value = 0.0;
        if (!readValue(field, value))
            return false;
        row[static_cast<std::size_t>(k)] = value;
        start = comma == std::string_view::npos ? line.size() + 1 : comma + 1;
    }
    return true;
}

// "%16lf": six decimals, right-aligned in sixteen characters, with a point whatever the locale.
std::string sixteenWide(double value) {
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    const std::string digits = error == std::errc() ? std::string(text, end) : std::string("0.000000");
    return digits.size() < 16 ? std::string(16 - digits.size(), ' ') + digits : digits;
}

constexpr int kValuesPerCommand = 3;

}  // namespace

std::vector<std::string> profileWriteCommands(int angle, int channel, const Profile& profile) {
    std::vector<std::string> commands;
    char head[32];
    std::snprintf(head, sizeof head, "sps,%d,%02d", angle, channel);
    for (int k = 0; k < kProfilePoints; k += kValuesPerCommand) {
        std::string command = k == 0 ? std::string(head) : std::string("cnt");
        for (int j = k; j < k + kValuesPerCommand; ++j)
            command += "," + sixteenWide(profile[static_cast<std::size_t>(j)]);
        commands.push_back(std::move(command));
    }
    return commands;
}

bool parseProfileText(std::string_view text, ChannelProfiles& profiles) {
    const std::vector<std::string_view> lines = linesOf(text);
    bool complete = lines.size() >= static_cast<std::size_t>(kProfileChannels);
    const std::size_t rows = std::min(lines.size(), static_cast<std::size_t>(kProfileChannels));
    for (std::size_t i = 0; i < rows; ++i)
        if (!readRow(lines[i], profiles.rows[i]))
            complete = false;
    return complete;
}

ProfileFileRead loadProfileFile(const CString& path, ChannelProfiles& profiles) {
    std::string text;
    switch (readLeadingLines(path, kProfileChannels, kMaxProfileFileBytes, text)) {
    case LeadingLines::TooLarge: return ProfileFileRead::TooLarge;
    case LeadingLines::Unreadable: return ProfileFileRead::Incomplete;
    case LeadingLines::Read: break;
    }
    return parseProfileText(text, profiles) ? ProfileFileRead::Complete : ProfileFileRead::Incomplete;
}

CString profileFileName(int areaCode) {
    const int number = areaCode == kAngleNarrow ? 1 : areaCode == kAngleWide ? 2 : 10;
    CString name;
    name.Format("%s%02d%s", "Profile", number, ".csv");
    return name;
}

int profileAngle(int areaCode) { return areaCode == kAngleNarrow ? 0 : areaCode == kAngleWide ? 1 : 2; }

double profileSum(const Profile& profile) {
    double sum = 0.0;
    for (const double value : profile)
        sum += value;
    return sum;
}

std::optional<double> centroidWavelength(const Profile& profile) {
    const double sum = profileSum(profile);
    if (sum == 0.0)
        return std::nullopt;
    double moment = 0.0;
    for (std::size_t k = 0; k < profile.size(); ++k)
        moment += kProfileStepNm * static_cast<double>(k) * profile[k];
    return moment / sum + kProfileFirstNm;
}

double rangeDivisor(int range) {
    switch (range) {
    case 1:
        return 1e10;
    case 2:
        return 1e9;
    case 3:
        return 1e8;
    case 4:
        return 1e7;
    default:
        return 1e6;
    }
}

double relativeValues(const ChannelValues& values, const ChannelValues& rangeFactors, const ChannelValues& sums,
                      ChannelValues& percent) {
    ChannelValues weighed{};
    double largest = 0.0;
    for (std::size_t i = 0; i < weighed.size(); ++i) {
        const double value = std::max(values[i], 0.0);
        weighed[i] = sums[i] == 0.0 ? 0.0 : value * rangeFactors[i] / sums[i];
        largest = std::max(largest, weighed[i]);
    }
    for (std::size_t i = 0; i < weighed.size(); ++i)
        percent[i] = largest > 0.0 ? weighed[i] / largest * 100.0 : 0.0;
    return largest * 1000.0;
}

}  // namespace zeltvaro20
