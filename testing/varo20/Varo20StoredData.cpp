// The samples and targets the simulated body keeps: their replies at the character positions of the
// instrument, and the writing of a target.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "instrumentkit/InstrumentSimulator.h"
#include "varo20/Varo20Model.h"
#include "Varo20Fields.h"

namespace varo20sim {

namespace {

constexpr int kLastSample = 100;
constexpr int kLastTarget = 20;

// Drops leading blanks only. A trailing one stays, so " 5" is read as 5 and "5 " is refused.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// Takes the text only if it is used up to its end and the value lies within low and high, both
// included. Blank text, "5x" and an overflowing number give nothing.
std::optional<int> number(std::string_view text, int low, int high) {
    text = trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Same rule without bounds; an exponent such as "1e2" is also taken.
std::optional<double> real(std::string_view text) {
    text = trimmed(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Eleven characters, right-aligned, two decimals; in "C" whatever the process's locale.
std::string elevenWide(double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    const std::size_t length = error == std::errc() ? static_cast<std::size_t>(end - text) : 0;
    // 1.5 becomes "1.50" after seven blanks. Longer text keeps its first eleven characters, so
    // 123456789.12 loses its last digit. A value too long for the buffer gives eleven blanks.
    return length <= 11 ? std::string(11 - length, ' ') + std::string(text, length) : std::string(text, 11);
}

// lens, area, speed, manual time (2), sync, frequency (5), observer, channel (2), ID (9), date, time, X,
// Y, Z; a target puts its kind digit first.
std::string recordReply(const StoredRecord& r, bool target) {
    char head[128];
    // The remainders and "%-9.9s" hold the fields to their widths, since a reader finds them by
    // position: the ID is padded or cut to nine characters, and 2025 is sent as 25.
    std::snprintf(head, sizeof head, "%d,%d,%d,%02d,%d,%05d,%d,%02d,%-9.9s,%02d%02d%02d,%02d%02d%02d", r.lensDigit,
                  r.areaDigit, r.speedDigit, r.manualSeconds % 100, r.syncDigit, r.syncHundredthsHz % 100000,
                  r.observerDigit, r.channel % 100, r.id.c_str(), r.time.year % 100, r.time.month, r.time.day,
                  r.time.hour, r.time.minute, r.time.second);
    // With one-digit settings a sample has 45 characters here and 81 with X, Y and Z; the kind
    // digit and its comma shift a target by two.
    std::string text = target ? std::to_string(r.kind % 10) + "," + head : std::string(head);
    for (const double value : r.xyz)
        text += "," + elevenWide(value);
    return okLine(text);
}

}  // namespace

// "TDS" writes a target, "SDR" reads a sample, and other names read a target.
std::string Varo20Model::storedData(const std::vector<std::string>& f) {
    const bool sample = f[0] == "SDR";
    if (f[0] == "TDS") {
        // A wrong field count leaves t empty, and the test below then stops before it reaches
        // f[2]. Everything is read before the record is made, so a refused command changes no
        // target.
        const auto t = f.size() == 6 ? number(f[1], 1, kLastTarget) : std::nullopt;
        const auto x = f.size() == 6 ? real(f[3]) : std::nullopt;
        const auto y = f.size() == 6 ? real(f[4]) : std::nullopt;
        const auto z = f.size() == 6 ? real(f[5]) : std::nullopt;
        if (!t || f[2] != "3" || !x || !y || !z)
            return errorLine(kParameterError);
        StoredRecord record;
        // The target gets the observer option and clock of this moment and replaces what the slot
        // held.
        record.observerDigit = options["OB"];
        record.time = clock;
        record.xyz = {*x, *y, *z};
        targets[*t] = record;
        return okLine();
    }
    // Samples count from 0, targets from 1.
    const auto n = f.size() == 3 ? number(f[1], sample ? 0 : 1, sample ? kLastSample : kLastTarget) : std::nullopt;
    if (!n || f[2] != "3")
        return errorLine(kParameterError);
    const std::map<int, StoredRecord>& records = sample ? samples : targets;
    // A slot within range that holds nothing answers kNoData, while one outside it is a parameter
    // error.
    const auto found = records.find(*n);
    if (found == records.end())
        return errorLine(kNoData);
    return recordReply(found->second, !sample);
}

}  // namespace varo20sim
