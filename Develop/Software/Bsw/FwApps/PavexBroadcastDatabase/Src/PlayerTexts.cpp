#include "PlayerTexts.h"

#include <QString>

#include <ctime>
#include <cstdio>

namespace {

std::string number(double value) {
    return QString::number(value, 'g', 6).toStdString();
}

// Windows file times count 100-ns steps from 1601-01-01; Unix time starts 11,644,473,600 s later.
constexpr std::uint64_t kStepsPerSecond = 10000000;
constexpr std::int64_t kSecondsTo1970 = 11644473600LL;

}  // namespace

std::string LoopAndRateText(double loopSeconds, double bitsPerSecond) {
    std::string text = loopSeconds <= 0 ? " --- s / " : number(loopSeconds) + " s / ";
    if (bitsPerSecond < 1) return text + " --- bit/s";
    double value = bitsPerSecond / 1000;
    const char* unit = " kbit/s";
    if (value > 1000) {
        value /= 1000;
        unit = " Mbit/s";
        if (value > 1000) {
            value /= 1000;
            unit = " Gbit/s";
        }
    }
    return text + number(value) + unit;
}

std::string FileDateAndSizeText(std::uint64_t fileTime, double sizeBytes) {
    const std::time_t seconds = static_cast<std::time_t>(static_cast<std::int64_t>(fileTime / kStepsPerSecond) -
                                                         kSecondsTo1970);
    std::tm day{};
    if (gmtime_r(&seconds, &day) == nullptr) return {};
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);

    double size = sizeBytes / 1024;
    const char* unit = "kByte";
    if (size > 1024) {
        size /= 1024;
        unit = "MByte";
        if (size > 1024) {
            size /= 1024;
            unit = "GByte";
        }
    }
    return std::string(date) + " / " + number(size) + " " + unit;
}
