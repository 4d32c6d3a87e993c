/*
 * Answers one command line at a time from the model's public state. respond splits off the name at
 * the first comma, lets only "RMT" through outside remote mode and passes the arguments to the
 * method for that command. A read command returns the record's head line and leaves the data in
 * `pending`, which later "&" commands empty from the front, so a read must come before them. Each
 * new transfer replaces what was left of the one before. Targets written as Lv, x and y are kept
 * as X, Y and Z and turned back when read.
 */
#include "varo30/Varo30Model.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "instrumentkit/InstrumentSimulator.h"

namespace varo30sim {

namespace {

constexpr int kParameterError = 1;
constexpr int kNoData = 20;
constexpr int kValuesPerLine = 28;
// Fourteen lines of 28 and a last one of 9 make the 401 points.
constexpr int kTextLines = 15;
constexpr std::size_t kBlockBytes = 240;
// Six full blocks carry 1440 of the 1604 bytes, and the seventh the remaining 164.
constexpr std::size_t kBinaryBlocks = 7;
constexpr const char* kExtraField = "999";

constexpr int kModeAuto = 0;
constexpr int kModeInternal = 1;
constexpr int kModeExternal = 2;
constexpr int kModeManual = 3;
constexpr double kFrequencyMin = 20.0;
constexpr double kFrequencyMax = 250.0;
constexpr double kTimeMin = 0.04;
constexpr double kTimeMax = 60.0;

std::string line(const std::string& text) { return instrumentkit::InstrumentSimulator::line(text); }

std::string status(const char* kind, int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%s%02d", kind, number);
    return line(text);
}

// The shortest text that reads back as the value, with a point whatever the locale.
template <typename T>
std::string number(T value) {
    // The value keeps its own type. A float widened to double first would print the digits of its
    // rounding error.
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

// The comma-separated integers after the command's name; nothing when one is not a plain integer.
std::optional<std::vector<int>> integersOf(const std::string& arguments, std::size_t count) {
    // Reads exactly `count` fields and doesn't look at those after them: with a count of 1, "1,5"
    // gives 1. Too few fields give nothing.
    std::vector<int> values;
    std::size_t at = 0;
    while (values.size() < count) {
        const std::size_t comma = arguments.find(',', at);
        const std::string field = arguments.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        int value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        // from_chars stops at the first character it can't use, so the end must be compared to
        // refuse "5x". A leading blank is refused as well.
        if (field.empty() || error != std::errc() || end != field.data() + field.size())
            return std::nullopt;
        values.push_back(value);
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    if (values.size() != count)
        return std::nullopt;
    return values;
}

std::string headLine(const RecordHead& head) {
    return line("OK00," + std::to_string(head.modeIndex) + "," + number(head.integrationTime) + "," +
                std::to_string(head.lensIndex) + "," + (head.underexposed ? "1" : "0"));
}

}  // namespace

Spectrum rampSpectrum() {
    Spectrum spectrum{};
    for (int i = 0; i < kPoints; ++i)
        spectrum[static_cast<std::size_t>(i)] = 0.125f * static_cast<float>(i + 1);
    return spectrum;
}

std::string bytesOfSpectrum(const Spectrum& spectrum) {
    std::string bytes;
    for (const float value : spectrum) {
        // Shifting the bits gives the same byte order on every host: 0.125, the bits 3E000000, is
        // sent as 00 00 00 3E.
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((bits >> shift) & 0xFFu);
    }
    return bytes;
}

std::string Varo30Model::respond(const std::string& command) {
    const std::size_t comma = command.find(',');
    const std::string name = command.substr(0, comma);
    const std::string arguments = comma == std::string::npos ? std::string() : command.substr(comma + 1);

    // Comes before the remote check, as otherwise remote mode could never be entered.
    if (name == "RMT") {
        const auto mode = integersOf(arguments, 1);
        if (!mode || (*mode)[0] < 0 || (*mode)[0] > 1)
            return status("ER", kParameterError);
        remote = (*mode)[0] == 1;
        return status("OK", 0);
    }
    if (!remote)
        return status("ER", kParameterError);
    if (name == "&") {
        if (pending.empty())
            return status("ER", kNoData);
        // Taken out before the pop destroys the element. The entry is returned as queued, since a
        // binary block has no line end to add.
        std::string answer = std::move(pending.front());
        pending.pop_front();
        return answer;
    }
    // With arguments the name matches nothing further down and ends in the parameter error.
    if (name == "STR" && arguments.empty())
        return readSettings();
    if (name == "MMS")
        return writeMode(arguments);
    if (name == "SPR" && arguments.empty())
        return secondModel ? line("OK00" + std::to_string(speedFlag)) : status("ER", kParameterError);
    if (name == "SPS")
        return writeSpeed(arguments);
    if (name == "MES")
        return measure(arguments);
    if (name == "BDR")
        return readLast(arguments);
    if (name == "MDR" || name == "TDR")
        return readRecord(name, arguments);
    if (name == "TDS")
        return writeTarget(arguments);
    if (name == "MDD")
        return deleteRecord(samples, kStoredSamples, arguments);
    if (name == "TDD")
        return deleteRecord(targets, kStoredTargets, arguments);
    return status("ER", kParameterError);
}

std::string Varo30Model::readSettings() const {
    // Fields 5 to 7 carry nothing the driver reads.
    return line("OK00," + std::to_string(mode) + "," + number(frequency) + "," + number(integrationTime) + ",0,0,0," +
                std::to_string(lensIndex));
}

std::string Varo30Model::writeMode(const std::string& arguments) {
    // Without a comma the whole text is read as the mode, and the next check refuses it. That
    // check must stay ahead of the second substr, where npos + 1 would wrap to 0.
    const std::size_t comma = arguments.find(',');
    const auto newMode = integersOf(arguments.substr(0, comma), 1);
    if (!newMode || comma == std::string::npos)
        return status("ER", kParameterError);
    const std::string text = arguments.substr(comma + 1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return status("ER", kParameterError);
    // The mode decides what the value is: "MMS,1,60" sets 60 Hz, "MMS,3,2" sets 2 seconds. Modes 0
    // and 2 need a readable number too but drop it, so frequency and time keep their values.
    switch ((*newMode)[0]) {
    case kModeInternal:
        if (value < kFrequencyMin || value > kFrequencyMax)
            return status("ER", kParameterError);
        frequency = value;
        break;
    case kModeManual:
        if (value < kTimeMin || value > kTimeMax)
            return status("ER", kParameterError);
        integrationTime = value;
        break;
    case kModeAuto:
    case kModeExternal:
        break;
    default:
        return status("ER", kParameterError);
    }
    // Set last, so a value out of range leaves the mode unchanged.
    mode = (*newMode)[0];
    return status("OK", 0);
}

std::string Varo30Model::writeSpeed(const std::string& arguments) {
    const auto flag = integersOf(arguments, 1);
    // The empty result is tested before it is read, so the order of these conditions matters.
    if (!secondModel || !flag || (*flag)[0] < 0 || (*flag)[0] > 1)
        return status("ER", kParameterError);
    speedFlag = (*flag)[0];
    return status("OK", 0);
}

std::string Varo30Model::measure(const std::string& arguments) {
    const auto start = integersOf(arguments, 1);
    if (!start || (*start)[0] < 0 || (*start)[0] > 1)
        return status("ER", kParameterError);
    // Only notes the stop; the last measurement and the queue stay.
    if ((*start)[0] == 0) {
        stopped = true;
        return status("OK", 0);
    }
    ++measurements;
    // A copy, so changing the scene later doesn't alter what "BDR" returns.
    lastSpectrum = scene;
    // The head's mode index counts the fast automatic integration from 4 on.
    lastHead = {mode + (speedFlag == 1 ? 4 : 0), integrationTime, lensIndex, sceneUnderexposed};
    // Both lines leave in one reply. measuringSeconds is only reported here, not waited for.
    return line("OK00" + number(measuringSeconds)) + status("OK", 0);
}

std::string Varo30Model::readLast(const std::string& arguments) {
    // Data number, observer flag, format (1 binary, 0 text); only the last measurement, number 0, is kept.
    const auto values = integersOf(arguments, 3);
    if (!values)
        return status("ER", kParameterError);
    const int dataNumber = (*values)[0];
    const int format = (*values)[2];
    if (dataNumber != 0)
        return status("ER", kNoData);
    // Noted only once the data number is accepted, so a refused read leaves the earlier flag.
    lastObserverFlag = (*values)[1];
    // A format other than 1 is sent as text. lastSpectrumBytes takes effect only in a binary
    // transfer.
    queueSpectrum(lastSpectrum, format == 1, lastSpectrumBytes);
    return headLine(lastHead);
}

std::string Varo30Model::readRecord(const std::string& kind, const std::string& arguments) {
    // Three numbers, the third saying what is read (1 the spectrum, 0 the colour values), then the slot.
    const auto values = integersOf(arguments, 4);
    if (!values)
        return status("ER", kParameterError);
    // The first two numbers must be there and be integers but are not used.
    const bool spectrum = (*values)[2] == 1;
    const int slot = (*values)[3];
    const std::map<int, StoredRecord>& records = kind == "MDR" ? samples : targets;
    const auto found = records.find(slot);
    // There is no range check, so a slot number outside the range also answers kNoData.
    if (found == records.end())
        return status("ER", kNoData);
    const StoredRecord& record = found->second;
    // Cleared before the record's contents are checked. Asking for data the record lacks therefore
    // also ends the earlier transfer, while an empty slot leaves it in place.
    pending.clear();
    if (spectrum) {
        if (!record.spectrum)
            return status("ER", kNoData);
        // Stored spectra are always sent in binary and never with the replacement bytes of the
        // last measurement.
        queueSpectrum(*record.spectrum, true, std::nullopt);
    } else {
        if (!record.xyz)
            return status("ER", kNoData);
        // Lv, X, Y, Z, x, y, u', v'.
        const auto& [X, Y, Z] = *record.xyz;
        // x and y are shares of this sum; u' and v' are 4X and 9Y over the denominator below. For
        // X = Y = Z = 100 that is 1900, which gives u' 0.2105 and v' 0.4737.
        const double sum = X + Y + Z;
        const double uvDenominator = X + 15.0 * Y + 3.0 * Z;
        // Y goes out twice, first as Lv.
        pending.push_back(line("OK00," + number(Y) + "," + number(X) + "," + number(Y) + "," + number(Z) + "," +
                               number(X / sum) + "," + number(Y / sum) + "," + number(4.0 * X / uvDenominator) + "," +
                               number(9.0 * Y / uvDenominator)));
    }
    return headLine(record.head);
}

std::string Varo30Model::writeTarget(const std::string& arguments) {
    // Slot, observer flag, 0, then Lv, x and y in decimal (Lv right-aligned with blanks).
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
        const std::size_t comma = arguments.find(',', at);
        std::string field = arguments.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        // from_chars doesn't skip blanks, so they are removed here. In a field of blanks alone the
        // search gives npos, which erases it all, and the checks below refuse the empty text.
        field.erase(0, field.find_first_not_of(' '));
        fields.push_back(field);
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    // Exactly six fields, as integersOf would let surplus ones pass.
    if (fields.size() != 6)
        return status("ER", kParameterError);
    // Joined again so that integersOf can check them; the result is tested below together with y.
    const auto numbers = integersOf(fields[0] + "," + fields[1] + "," + fields[2], 3);
    double values[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& text = fields[3 + i];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), values[i]);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return status("ER", kParameterError);
    }
    const auto [luminance, x, y] = values;
    // y must be above zero because the conversion divides by it.
    if (!numbers || (*numbers)[0] < 1 || (*numbers)[0] > kStoredTargets || y <= 0.0)
        return status("ER", kParameterError);
    StoredRecord record;
    // Lv 100, x 0.25 and y 0.5 give X 50, Y 100 and Z 50. Reading them back divides by 200 and
    // returns the same x and y. The record has no spectrum and a default head, and it replaces the
    // whole slot.
    record.xyz = std::array<double, 3>{x / y * luminance, luminance, (1.0 - x - y) / y * luminance};
    targets[(*numbers)[0]] = record;
    return status("OK", 0);
}

// Serves samples and targets alike, with `last` as the highest slot. Deleting an empty slot
// changes nothing and still answers OK.
std::string Varo30Model::deleteRecord(std::map<int, StoredRecord>& records, int last, const std::string& arguments) {
    const auto slot = integersOf(arguments, 1);
    if (!slot || (*slot)[0] < 1 || (*slot)[0] > last)
        return status("ER", kParameterError);
    records.erase((*slot)[0]);
    return status("OK", 0);
}

void Varo30Model::queueSpectrum(const Spectrum& spectrum, bool binary, const std::optional<std::string>& bytes) {
    pending.clear();
    if (binary) {
        const std::string all = bytes ? *bytes : bytesOfSpectrum(spectrum);
        for (std::size_t block = 1; block <= kBinaryBlocks; ++block) {
            // The start is held to the size because substr throws beyond it. Replacement bytes
            // that are too short thus give short or empty blocks, but still seven of them.
            std::string part = all.substr(std::min(all.size(), (block - 1) * kBlockBytes), kBlockBytes);
            if (static_cast<int>(block) == cutBlock)
                part.resize(std::min(part.size(), cutBlockBytes));
            // The next block starts at its own offset, so a cut loses bytes without shifting those
            // that follow.
            pending.push_back(std::move(part));
        }
        return;
    }
    std::size_t point = 0;
    for (int row = 1; row <= kTextLines; ++row) {
        const bool last = row == kTextLines;
        // The last line holds 401 - 14 × 28 = 9 fields whatever textFieldsPerLine says.
        const int fields = last ? kPoints - (kTextLines - 1) * kValuesPerLine : textFieldsPerLine;
        std::string text;
        for (int field = 0; field < fields; ++field) {
            if (field > 0)
                text += ",";
            // Fields past the 28th are filler and carry no point: with 30 fields a line ends in
            // two "999".
            text += field < kValuesPerLine && point + static_cast<std::size_t>(field) < spectrum.size()
                        ? number(spectrum[point + static_cast<std::size_t>(field)])
                        : std::string(kExtraField);
        }
        // Moves on by 28 even when fewer fields were sent. With 27 a line lacks its last point,
        // and the next still begins at point 28.
        point += kValuesPerLine;
        pending.push_back(line(text));
    }
}

}  // namespace varo30sim
