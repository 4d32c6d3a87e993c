/*
 * Answers the text commands of a simulated instrument from state held in memory. respond() splits
 * a command at its commas, handles the remote switch itself and hands the fields to dispatch(),
 * which picks a handler by command name. A measurement is started by command or key and becomes
 * the last record when finishIfDue() is called at or after its deadline; the MEDR command then
 * serves it as a header and four spectrum blocks. Calibration and correction points gather in
 * pending tables and reach the stored ones with a separate store command.
 */
#include "varo40/Varo40Model.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "instrumentkit/InstrumentSimulator.h"

namespace varo40sim {

namespace {

// Sample slots run from 0 to 99 and target slots from 1 to 20; the lower ends are set where the
// slots are parsed.
constexpr int kLastSample = 99;
constexpr int kLastTarget = 20;
// The longest channel id or target name accepted, and also the width to which an id is padded when
// read.
constexpr int kIdWidth = 10;

std::string line(const std::string& text) { return instrumentkit::InstrumentSimulator::line(text); }
// Without data the comma is left out as well, so an empty string answers a bare "OK00".
std::string ok(const std::string& data = {}) { return line(data.empty() ? "OK00" : "OK00," + data); }
std::string er(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "ER%02d", number);
    return line(text);
}
// The shared refusals: ER01 for a malformed or out-of-range command, ER02 while a measurement
// runs, ER20 when the requested data does not exist.
const std::string kParameterError = er(1);
const std::string kBusy = er(2);
const std::string kNoData = er(20);

// Yields at least one field, even for an empty command, so respond() can read the first without a
// check. Empty fields are kept: "RMTS," gives two, and the empty second one is then refused by
// decimal().
std::vector<std::string> splitFields(const std::string& command) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma = command.find(','); comma != std::string::npos; comma = command.find(',', start)) {
        fields.push_back(command.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(command.substr(start));
    return fields;
}

// Strips leading spaces only. A trailing space stays and makes the number parsers below fail,
// because they require the whole text to be used.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// A decimal field of the command, whole, within [low, high].
std::optional<long> decimal(std::string_view text, long low, long high) {
    // Padding must go first, since from_chars does not skip spaces. Comparing the end pointer
    // refuses partly numeric text: "12x" parses as 12 but stops before the x.
    text = trimmed(text);
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Like decimal() but without limits, so a caller that needs a range must check it.
std::optional<double> real(std::string_view text) {
    text = trimmed(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Takes exactly eight hex digits as the bit pattern of a float, without trimming: "3F800000" is
// 1.0, while the shorter "3F8" is refused.
std::optional<float> hexFloat(std::string_view text) {
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (text.size() != 8 || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return std::bit_cast<float>(bits);
}

// to_chars ignores the locale, so the decimal separator stays a point. A value whose digits do not
// fit the buffer becomes "0".
std::string fixed(double value, int decimals) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

// Pads with a zero but does not cut: 5 becomes "05" and 123 stays "123".
std::string twoDigits(long value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02ld", value);
    return text;
}

// A table without correction: each point its own wavelength, or a factor of 1.
std::vector<float> uncorrected(bool wavelengths) {
    // As wavelengths, index 0 holds 380 and index 20 holds 400.
    std::vector<float> table(kPoints);
    for (int i = 0; i < kPoints; ++i)
        table[static_cast<std::size_t>(i)] = wavelengths ? 380.0f + static_cast<float>(i) : 1.0f;
    return table;
}

}  // namespace

// The inverse of hexFloat(): 1.0 gives "3F800000". The leading zeros matter, because hexFloat()
// insists on eight digits.
std::string hexOfFloat(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
    return text;
}

Varo40Model::Varo40Model() : nextSpectrum(kPoints) {
    // A smooth rising curve, so that every point differs from its neighbours.
    for (int i = 0; i < kPoints; ++i)
        nextSpectrum[static_cast<std::size_t>(i)] = 0.001f * static_cast<float>(i + 1);
}

// RMTS is handled before the remote check, since otherwise remote mode could not be switched on.
// Outside remote mode other commands get ER00, even unknown ones.
std::string Varo40Model::respond(const std::string& command) {
    const std::vector<std::string> fields = splitFields(command);
    if (fields[0] == "RMTS") {
        const auto on = fields.size() == 2 ? decimal(fields[1], 0, 1) : std::nullopt;
        if (!on)
            return kParameterError;
        remoteMode = *on == 1;
        // Leaving remote mode disarms the measuring key but does not touch a measurement already
        // running, which can still finish.
        if (!remoteMode)
            keyArmed = false;
        return ok();
    }
    if (!remoteMode)
        return er(0);
    return dispatch(fields);
}

// Routes by command name. The grouped handlers get all fields and check the count themselves; for
// the three simple commands the count is checked here, so "VERR,1" falls through to ER01.
std::string Varo40Model::dispatch(const std::vector<std::string>& f) {
    const std::string& name = f[0];
    if (name == "IDDR" && f.size() == 1)
        return ok("V40," + std::to_string(variant) + "," + bodyNumber);
    if (name == "VERR" && f.size() == 1)
        return ok(romVersion);
    if (name == "_jig" && f.size() == 2 && f[1] == "0")
        return ok();
    if (name == "MEAS" || name == "MSWE")
        return measure(f);
    if (name == "MEDR")
        return measurementData(f);
    if (name == "SPMR" || name == "SPMS" || name == "SCMR" || name == "SCMS" || name == "LNSR" || name == "LNSS" ||
        name == "NDFR" || name == "NDFS" || name == "STSR")
        return settings(f);
    if (name == "CSMR" || name == "CSMS" || name == "DIMR" || name == "DIMS" || name == "OBSR" || name == "OBSS" ||
        name == "BALR" || name == "BALS" || name == "LUUR" || name == "LUUS" || name == "TGSR" || name == "TGSL")
        return configuration(f);
    if (name == "UCCR" || name == "UCCS" || name == "UCCD" || name == "UCPR" || name == "UCPS")
        return userCalibration(f);
    if (name == "ALFR" || name == "ALFS" || name == "NFCR" || name == "NFCS")
        return correctionFactors(f);
    if (name == "STDR" || name == "TGDR" || name == "TGDS" || name == "STDD" || name == "TGDD" || name == "STAD" ||
        name == "TGAD")
        return storedData(f);
    return kParameterError;
}

// Compares the version in hundredths. The added 0.01 absorbs binary rounding, so "1.10" passes and
// "1.09", at about 109.01, does not. A version text that is not a number counts as an older ROM.
bool Varo40Model::romHasBuiltInNd() const {
    const auto version = real(romVersion);
    return version && *version * 100.0 + 0.01 >= 110.0;
}

// Snapshot of the settings at the moment of the call. finishIfDue() takes it at the end of a
// measurement, so a setting changed during the run appears in the record's header. Speed mode 3
// reports the manual time in place of the simulated one.
MeasurementHeader Varo40Model::currentHeader() const {
    MeasurementHeader header;
    header.speedMode = speedMode;
    header.syncMode = syncMode;
    header.integrationMicroseconds = speedMode == 3 ? manualMicroseconds : integrationMicroseconds;
    header.builtInNd = builtInNd;
    header.lens = lens;
    header.ndFilter = ndFilter;
    header.angle = angle;
    header.channel = activeChannel;
    return header;
}

// The warning takes the place of the two status digits: 0 gives "OK00" and 5 gives "OK05",
// followed by the header fields.
std::string Varo40Model::headerReply(const StoredRecord& record, int warning) const {
    const MeasurementHeader& h = record.header;
    char text[128];
    std::snprintf(text, sizeof text, "OK%02d,%d,%d,%ld,%d,%d,%d,%d,%d", warning, h.speedMode, h.syncMode,
                  h.integrationMicroseconds, h.builtInNd, h.lens, h.ndFilter, h.angle, h.channel);
    return line(text);
}

// The caller must pass a block from 1 to 4. A record whose spectrum was not filled, such as a
// target holding only colour values, answers ER20.
std::string Varo40Model::spectrumBlock(const std::vector<float>& spectrum, int block) const {
    if (spectrum.size() != static_cast<std::size_t>(kPoints))
        return kNoData;
    // Blocks 1 to 3 carry 100 points, block 4 the last 101.
    const int first = (block - 1) * 100;
    // Block 4 starts at index 300 and ends at 400, which completes the 401 points.
    const int count = block == 4 ? 101 : 100;
    std::string data;
    for (int i = first; i < first + count; ++i) {
        if (!data.empty())
            data += ',';
        data += hexOfFloat(spectrum[static_cast<std::size_t>(i)]);
    }
    return ok(data);
}

// Sets only the deadline; the result is made in finishIfDue(). A measuringSeconds of 2.5 puts the
// deadline 2,500,000 microseconds after now. The announce flag decides whether completion sends a
// line.
void Varo40Model::startMeasurement(bool announce, std::chrono::steady_clock::time_point now) {
    measuring = true;
    announceCompletion = announce;
    due = now + std::chrono::microseconds(static_cast<long long>(measuringSeconds * 1e6));
}

// Returns true only if the press started a measurement. It needs the key armed by MSWE,1 and no
// measurement running, and its completion is not announced.
bool Varo40Model::pressMeasureKey(std::chrono::steady_clock::time_point now) {
    if (!keyArmed || measuring)
        return false;
    startMeasurement(false, now);
    return true;
}

// Turns a due measurement into the last record and returns its completion line. The text is empty
// both when nothing is due and when a measurement started by the key ends, so it does not tell the
// two apart; lastIsNew does mark the new record.
std::string Varo40Model::finishIfDue(std::chrono::steady_clock::time_point now) {
    if (!measuring || now < due)
        return {};
    measuring = false;
    StoredRecord record;
    record.header = currentHeader();
    record.spectrum = nextSpectrum;
    last = record;
    lastIsNew = true;
    char completion[8];
    std::snprintf(completion, sizeof completion, "OK%02d", nextWarning);
    return announceCompletion ? line(completion) : std::string();
}

// Handles MEAS and MSWE, which both take a single 0 or 1. Arming or disarming the key is refused
// with ER02 during a measurement.
std::string Varo40Model::measure(const std::vector<std::string>& f) {
    const auto on = f.size() == 2 ? decimal(f[1], 0, 1) : std::nullopt;
    if (!on)
        return kParameterError;
    if (f[0] == "MSWE") {
        if (measuring)
            return kBusy;
        keyArmed = *on == 1;
        return ok();
    }
    // Cancels without making a record, so the previous measurement stays readable. With nothing
    // running it still answers OK.
    if (*on == 0) {
        measuring = false;
        return ok();
    }
    if (measuring)
        return kBusy;
    startMeasurement(true, std::chrono::steady_clock::now());
    // This first answer carries the expected duration, such as "OK00,2.50"; the completion line
    // follows later from finishIfDue().
    return ok(fixed(measuringSeconds, 2));
}

// The header is given only for a finished measurement not yet taken, while the blocks come from
// the last record whatever its state. After block 4 has been read, the header therefore answers
// ER20 but the blocks can be read again.
std::string Varo40Model::measurementData(const std::vector<std::string>& f) {
    if (f.size() == 4 && f[1] == "0" && f[2] == "0" && f[3] == "001") {
        if (measuring)
            return kBusy;
        if (!last || !lastIsNew)
            return kNoData;
        return headerReply(*last, nextWarning);
    }
    const auto block = f.size() == 4 && f[1] == "1" && f[2] == "1" ? decimal(f[3], 1, 4) : std::nullopt;
    if (!block)
        return kParameterError;
    if (!last)
        return kNoData;
    // A measurement counts as taken once its last block has been read.
    if (*block == 4)
        lastIsNew = false;
    return spectrumBlock(last->spectrum, static_cast<int>(*block));
}

// Modes 0 to 2 append the built-in ND only on ROM 1.10 and later, modes 3 and 4 on any ROM. A
// manual time of 16000 microseconds with ND 1 reads "OK00,3,000016000,1".
std::string Varo40Model::speedReply() const {
    const bool nd = romHasBuiltInNd();
    const std::string insertNd = "," + std::to_string(builtInNd);
    switch (speedMode) {
    case 0:
    case 1:
        return ok(std::to_string(speedMode) + (nd ? insertNd : ""));
    case 2:
        return ok("2," + twoDigits(speedCount) + (nd ? insertNd : ""));
    case 3: {
        char micro[16];
        std::snprintf(micro, sizeof micro, "%09ld", manualMicroseconds);
        return ok(std::string("3,") + micro + insertNd);
    }
    default:
        return ok("4," + twoDigits(speedCount) + insertNd);
    }
}

std::string Varo40Model::settings(const std::vector<std::string>& f) {
    const std::string& name = f[0];
    const bool read = f.size() == 1;
    if (name == "STSR" && read)
        return ok(std::to_string(angle));
    if (name == "SPMR" && read)
        return speedReply();
    if (name == "SCMR" && read) {
        char frequency[8];
        // The frequency is in hundredths of a hertz, padded to five digits: 59.94 Hz reads
        // "05994".
        std::snprintf(frequency, sizeof frequency, "%05d", syncHundredthsHz);
        return ok(syncMode == 1 ? std::string("1,") + frequency : std::to_string(syncMode));
    }
    if (name == "LNSR" && read)
        return ok(std::to_string(lens));
    if (name == "NDFR" && read)
        return ok(std::to_string(ndFilter));
    // Past this point there are at least two fields, so f[1] exists for the writes below.
    if (read)
        return kParameterError;

    // Parsed once with the widest range, that of SPMS; the other commands narrow it in their own
    // conditions.
    const auto mode = decimal(f[1], 0, 4);
    if (name == "LNSS" && f.size() == 2 && mode && *mode <= 1) {
        lens = static_cast<int>(*mode);
        return ok();
    }
    if (name == "NDFS" && f.size() == 2 && mode && *mode <= 2) {
        ndFilter = static_cast<int>(*mode);
        return ok();
    }
    // Mode 1 needs a frequency from 20.00 to 200.00 Hz, sent as 2000 to 20000. SCMS,1 without one
    // is refused, and so is SCMS,0,05994. Other modes leave the stored frequency alone.
    if (name == "SCMS" && mode && *mode <= 2) {
        const auto frequency = f.size() == 3 ? decimal(f[2], 2000, 20000) : std::nullopt;
        if ((*mode == 1) != (f.size() == 3) || (*mode == 1 && !frequency))
            return kParameterError;
        syncMode = static_cast<int>(*mode);
        if (frequency)
            syncHundredthsHz = static_cast<int>(*frequency);
        return ok();
    }
    if (name == "SPMS" && mode) {
        // ROM 1.10 and later close every form with the built-in ND; older ROMs only the manual time, and
        // they know no second multi-integration speed.
        const bool nd = romHasBuiltInNd();
        // The field count follows from both flags. ROM 1.10 takes SPMS,2,05,1 with four fields, an
        // older one SPMS,2,05 with three, and SPMS,3,000016000,1 has four on either.
        const bool takesValue = *mode >= 2;
        const bool takesNd = nd || *mode == 3;
        if ((*mode == 4 && !nd) || f.size() != 2u + (takesValue ? 1u : 0u) + (takesNd ? 1u : 0u))
            return kParameterError;
        // Starts at 0 rather than empty, so that modes 0 and 1, which carry no value, pass the
        // check below.
        std::optional<long> value = 0;
        if (*mode == 3)
            value = f[2].size() == 9 ? decimal(f[2], 1, 120000000) : std::nullopt;
        else if (takesValue)
            value = f[2].size() == 2 ? decimal(f[2], 1, 16) : std::nullopt;
        // The ND may be 0 to 2 on ROM 1.10 and later, but only 0 or 1 with the manual time. When
        // the command has no such field, the current value is written back.
        const auto insertNd = takesNd ? decimal(f.back(), 0, nd && *mode != 3 ? 2 : 1) : std::optional<long>(builtInNd);
        if (!value || !insertNd)
            return kParameterError;
        // Nothing is assigned until all fields have passed, so a refused command leaves the speed
        // settings as they were. Count and manual time are kept apart and survive a change of
        // mode.
        speedMode = static_cast<int>(*mode);
        if (*mode == 3)
            manualMicroseconds = *value;
        else if (takesValue)
            speedCount = static_cast<int>(*value);
        builtInNd = static_cast<int>(*insertNd);
        return ok();
    }
    return kParameterError;
}

// Commands of one field are reads, longer ones are writes. Values are checked before they are
// stored, so a refused write changes nothing.
std::string Varo40Model::configuration(const std::vector<std::string>& f) {
    const std::string& name = f[0];
    if (f.size() == 1) {
        if (name == "CSMR")
            return ok(std::to_string(colorSpace));
        if (name == "DIMR")
            return ok(std::to_string(displayMode));
        if (name == "OBSR")
            return ok(std::to_string(observer));
        if (name == "BALR")
            return ok(std::to_string(backLightCommon) + "," + std::to_string(backLightMeasure));
        if (name == "LUUR")
            return ok(std::to_string(luminanceUnitWire));
        if (name == "TGSR")
            return ok(twoDigits(activeTarget));
        return kParameterError;
    }
    struct Setting {
        const char* command;
        int* value;
        long high;
    };
    // Settings with a single value from 0 to an upper limit share one loop; each row points at the
    // member to write.
    const Setting single[] = {{"CSMS", &colorSpace, 5}, {"DIMS", &displayMode, 2}, {"OBSS", &observer, 1},
                              {"LUUS", &luminanceUnitWire, 1}};
    for (const Setting& s : single) {
        if (name == s.command && f.size() == 2) {
            const auto value = decimal(f[1], 0, s.high);
            if (!value)
                return kParameterError;
            *s.value = static_cast<int>(*value);
            return ok();
        }
    }
    if (name == "BALS" && f.size() == 3) {
        const auto common = decimal(f[1], 0, 1);
        const auto measuring = decimal(f[2], 0, 1);
        if (!common || !measuring)
            return kParameterError;
        backLightCommon = static_cast<int>(*common);
        backLightMeasure = static_cast<int>(*measuring);
        return ok();
    }
    // Needs two digits, 01 to 20: "5" is refused for its length and "00" for its range.
    if (name == "TGSL" && f.size() == 2 && f[1].size() == 2) {
        const auto target = decimal(f[1], 1, kLastTarget);
        if (!target)
            return kParameterError;
        activeTarget = static_cast<int>(*target);
        return ok();
    }
    return kParameterError;
}

// Selects, deletes, reads and writes calibration channels. Point and id writes go to a pending
// copy of the channel, and reads use the stored one, so a written point reads back only after
// UCPS,3.
std::string Varo40Model::userCalibration(const std::vector<std::string>& f) {
    const std::string& name = f[0];
    if (name == "UCCR" && f.size() == 1)
        return ok(twoDigits(activeChannel));
    // -1 when the command names no valid channel.
    const long channel = f.size() == 2 && f[1].size() == 2 ? decimal(f[1], 0, kChannels - 1).value_or(-1) : -1;
    if (name == "UCCS" && channel >= 0) {
        activeChannel = static_cast<int>(channel);
        return ok();
    }
    // Channel 0 can be selected with UCCS but not deleted.
    if (name == "UCCD" && channel > 0) {
        // Points written and not yet stored go with the channel.
        channels[static_cast<std::size_t>(channel)] = CalibrationChannel();
        // If the pending copy stayed, the next UCPS,3 would bring the deleted channel back.
        m_pendingChannels.erase(static_cast<int>(channel));
        return ok();
    }
    // The two-field form stores the pending channels. Each copy replaces its channel whole, which
    // loses no earlier data because the copy began as the stored channel.
    if (name == "UCPS" && f.size() == 2 && f[1] == "3") {
        for (auto& [number, pending] : m_pendingChannels)
            channels[static_cast<std::size_t>(number)] = std::move(pending);
        m_pendingChannels.clear();
        return ok();
    }
    if ((name != "UCPR" && name != "UCPS") || f.size() < 3)
        return kParameterError;
    // Table 0 is the wavelengths, 1 the levels and 2 the id.
    const auto table = decimal(f[1], 0, 2);
    const auto number = f[2].size() == 2 ? decimal(f[2], 0, kChannels - 1) : std::nullopt;
    if (!table || !number)
        return kParameterError;
    const auto index = static_cast<std::size_t>(*number);
    if (name == "UCPR") {
        if (*table == 2 && f.size() == 3) {
            // The id is right-aligned in ten characters, so "AB" is sent with eight spaces before
            // it.
            char id[32];
            std::snprintf(id, sizeof id, "%*s", kIdWidth, channels[index].id.c_str());
            return ok(id);
        }
        const auto point = f.size() == 4 && f[3].size() == 3 ? decimal(f[3], 0, kPoints - 1) : std::nullopt;
        if (*table == 2 || !point)
            return kParameterError;
        const auto& values = *table == 0 ? channels[index].wavelengths : channels[index].levels;
        if (!values)
            return kNoData;
        return ok(hexOfFloat((*values)[static_cast<std::size_t>(*point)]));
    }
    // The factory channel 0 cannot be written.
    if (*number == 0)
        return kParameterError;
    // try_emplace copies the stored channel on the first write only; later writes find the
    // existing copy and add to it.
    CalibrationChannel& pending =
        m_pendingChannels.try_emplace(static_cast<int>(*number), channels[index]).first->second;
    if (*table == 2 && f.size() == 4) {
        // Dropping the padding lets an id be written back just as UCPR returned it.
        const std::string_view id = trimmed(f[3]);
        if (id.size() > static_cast<std::size_t>(kIdWidth))
            return kParameterError;
        pending.id = std::string(id);
        return ok();
    }
    const auto point = f.size() == 5 && f[3].size() == 3 ? decimal(f[3], 0, kPoints - 1) : std::nullopt;
    const auto value = f.size() == 5 ? hexFloat(f[4]) : std::nullopt;
    if (*table == 2 || !point || !value)
        return kParameterError;
    auto& values = *table == 0 ? pending.wavelengths : pending.levels;
    // The first point written creates the whole table. UCPS,1,05,010,40000000 on a channel without
    // levels gives factor 2 at point 10 and 1 elsewhere.
    if (!values)
        values = uncorrected(*table == 0);
    (*values)[static_cast<std::size_t>(*point)] = *value;
    return ok();
}

// Reads and writes the lens factors, kept by angle, and the ND factors, kept by angle and filter.
// Reads see only stored tables and answer ER20 where there is none.
std::string Varo40Model::correctionFactors(const std::vector<std::string>& f) {
    const bool lensTable = f[0] == "ALFR" || f[0] == "ALFS";
    const bool write = f[0] == "ALFS" || f[0] == "NFCS";
    // Either command with 3 stores both kinds, so ALFS,3 also stores pending ND factors.
    if (write && f.size() == 2 && f[1] == "3") {
        for (auto& [key, values] : m_pendingLens)
            lensFactors[key] = std::move(values);
        for (auto& [key, values] : m_pendingNd)
            ndFactors[key] = std::move(values);
        m_pendingLens.clear();
        m_pendingNd.clear();
        return ok();
    }
    // ALFR,angle,point  ALFS,angle,point,hex  NFCR,angle,filter,point  NFCS,angle,filter,point,hex
    const std::size_t pointField = lensTable ? 2 : 3;
    // The point is followed by a value only in writes, so the commands listed above have 3, 4, 4
    // and 5 fields.
    if (f.size() != pointField + (write ? 2 : 1))
        return kParameterError;
    const auto tableAngle = decimal(f[1], 0, 2);
    // The lens commands have no filter field; the placeholder 0 lets them pass the shared check
    // below.
    const auto filter = lensTable ? std::optional<long>(0) : decimal(f[2], 1, 2);
    const auto point = f[pointField].size() == 3 ? decimal(f[pointField], 0, kPoints - 1) : std::nullopt;
    if (!tableAngle || !filter || !point)
        return kParameterError;
    const auto at = static_cast<std::size_t>(*point);
    const int a = static_cast<int>(*tableAngle);
    const std::pair<int, int> ndKey{a, static_cast<int>(*filter)};
    if (!write) {
        const std::vector<float>* values = nullptr;
        if (lensTable && lensFactors.count(a))
            values = &lensFactors.at(a);
        else if (!lensTable && ndFactors.count(ndKey))
            values = &ndFactors.at(ndKey);
        return values ? ok(hexOfFloat((*values)[at])) : kNoData;
    }
    const auto value = hexFloat(f.back());
    if (!value)
        return kParameterError;
    // A new pending table starts with factors of 1, not from the stored table. After the store,
    // points that were not written again are therefore back at 1.
    std::vector<float>& pending = lensTable ? m_pendingLens.try_emplace(a, uncorrected(false)).first->second
                                            : m_pendingNd.try_emplace(ndKey, uncorrected(false)).first->second;
    pending[at] = *value;
    return ok();
}

// Serves samples and targets with the same code, as both are maps of records by slot. The first
// letter of the command picks the map and its slot range.
std::string Varo40Model::storedData(const std::vector<std::string>& f) {
    const std::string& name = f[0];
    if ((name == "STAD" || name == "TGAD") && f.size() == 1) {
        (name == "STAD" ? samples : targets).clear();
        return ok();
    }
    const bool sample = name[0] == 'S';
    const long low = sample ? 0 : 1;
    const long high = sample ? kLastSample : kLastTarget;
    std::map<int, StoredRecord>& store = sample ? samples : targets;
    // Handled apart because its slot is in the fourth field, while the commands below carry it in
    // the second.
    if (name == "TGDS") {
        // TGDS,0,1,nn,oo,X,Y,Z  TGDS,1,0,nn,ppp,hex  TGDS,0,3,nn,name
        const auto slot = f.size() >= 4 && f[3].size() == 2 ? decimal(f[3], 1, kLastTarget) : std::nullopt;
        if (!slot)
            return kParameterError;
        if (f.size() == 8 && f[1] == "0" && f[2] == "1" && (f[4] == "01" || f[4] == "11")) {
            const auto x = real(f[5]), y = real(f[6]), z = real(f[7]);
            if (!x || !y || !z)
                return kParameterError;
            // Creates the target if the slot is empty. The two colour sets, under keys 1 and 11,
            // are stored side by side and do not overwrite each other.
            targets[static_cast<int>(*slot)].xyz[f[4] == "01" ? 1 : 11] = {*x, *y, *z};
            return ok();
        }
        if (f.size() == 6 && f[1] == "1" && f[2] == "0") {
            const auto point = f[4].size() == 3 ? decimal(f[4], 0, kPoints - 1) : std::nullopt;
            const auto value = hexFloat(f[5]);
            if (!point || !value)
                return kParameterError;
            std::vector<float>& spectrum = targets[static_cast<int>(*slot)].spectrum;
            // The first point sizes the table with zeros, so spectrumBlock() accepts it at once
            // and unwritten points read 0. On later writes the size is already right and the
            // values stay.
            spectrum.resize(kPoints);
            spectrum[static_cast<std::size_t>(*point)] = *value;
            return ok();
        }
        if (f.size() == 5 && f[1] == "0" && f[2] == "3" && f[4].size() <= static_cast<std::size_t>(kIdWidth)) {
            targets[static_cast<int>(*slot)].name = f[4];
            return ok();
        }
        return kParameterError;
    }
    const auto slot = f.size() >= 2 && f[1].size() == 2 ? decimal(f[1], low, high) : std::nullopt;
    if (!slot)
        return kParameterError;
    const auto found = store.find(static_cast<int>(*slot));
    // Deleting an empty slot answers ER20, unlike STAD and TGAD, which answer OK even when there
    // is nothing to clear.
    if (name == "STDD" || name == "TGDD") {
        if (f.size() != 2)
            return kParameterError;
        if (found == store.end())
            return kNoData;
        store.erase(found);
        return ok();
    }
    // STDR / TGDR reads.
    if (f.size() == 5 && f[2] == "0" && f[3] == "0" && f[4] == "001")
        return found == store.end() ? kNoData : headerReply(found->second, 0);
    if (f.size() == 5 && f[2] == "1" && f[3] == "1") {
        const auto block = decimal(f[4], 1, 4);
        if (!block)
            return kParameterError;
        return found == store.end() ? kNoData : spectrumBlock(found->second.spectrum, static_cast<int>(*block));
    }
    if (f.size() == 5 && f[2] == "2" && f[3] == "0" && (f[4] == "01" || f[4] == "11")) {
        if (found == store.end())
            return kNoData;
        const auto xyz = found->second.xyz.find(f[4] == "01" ? 1 : 11);
        // An existing record without the requested colour set answers three times 0.0000; ER20 is
        // kept for an empty slot.
        const std::array<double, 3> values = xyz == found->second.xyz.end() ? std::array<double, 3>{} : xyz->second;
        return ok(fixed(values[0], 4) + "," + fixed(values[1], 4) + "," + fixed(values[2], 4));
    }
    // Only targets have a readable name. One without a name answers a bare "OK00", since ok()
    // leaves out the comma.
    if (!sample && f.size() == 3 && f[2] == "3")
        return found == store.end() ? kNoData : ok(found->second.name);
    return kParameterError;
}

}  // namespace varo40sim
