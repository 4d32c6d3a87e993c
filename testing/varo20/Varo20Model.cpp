/*
 * Turns each command line into one reply line and keeps the simulated body's state between lines.
 * respond logs the line and handles remote mode and the service command itself; in remote mode it
 * hands other lines to dispatch, which chooses a handler by the first field. Transfers over
 * several lines keep their progress in private members, and dispatch drops an adapter or channel
 * transfer when it sees a command that does not continue it. Measurements run without a timer:
 * finishMeasuring compares the platform clock with the end time when a measuring command or a
 * query comes, and only then does a result become pending.
 */
#include "varo20/Varo20Model.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "instrumentkit/InstrumentSimulator.h"
#include "varo20/Varo20Fields.h"
#include "win32/Clock.h"

namespace varo20sim {

namespace {

constexpr int kBusy = 2;
constexpr int kFormatError = 14;
// A marker for a measurement without an end. startMeasuring stores it as it is, because adding the
// current time would wrap round to a moment already past.
constexpr unsigned long long kForever = ~0ULL;
constexpr int kCommandError = 16;
// "CHR,99" asks for the active channel. The number lies outside the channel array and must be
// replaced before indexing.
constexpr int kActiveChannel = 99;

// There is at least one field, even for an empty command, so callers may read element 0. Empty
// fields are kept: "DTR," gives "DTR" and "", which makes the field count two.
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

// The value in a field ten characters wide, with as many of two decimals as fit; in "C" whatever the
// process's locale, as the instrument has none.
std::string tenWide(double value) {
    // Decimals are given up one at a time until the text fits: 12345678.9 needs eleven characters
    // with two decimals and exactly ten with one. A number too long for the buffer gives an error
    // at each step and ends at the text below.
    for (int decimals = 2; decimals >= 0; --decimals) {
        char text[64];
        const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
        const std::size_t length = static_cast<std::size_t>(end - text);
        if (error == std::errc() && length <= 10)
            return std::string(10 - length, ' ') + std::string(text, length);
    }
    // Also ten characters, so the fields after it keep their positions.
    return "  overflow";
}

// Puts back the commas that splitFields took out, from the given field on.
std::string joined(const std::vector<std::string>& fields, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < fields.size(); ++i)
        text += (i > first ? "," : "") + fields[i];
    return text;
}

}  // namespace

// Without data the reply is a bare "OK00", with no comma after it.
std::string okLine(const std::string& data) {
    return instrumentkit::InstrumentSimulator::line(data.empty() ? "OK00" : "OK00," + data);
}

std::string errorLine(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "ER%02d", number);
    return instrumentkit::InstrumentSimulator::line(text);
}

std::string Varo20Model::respond(const std::string& command) {
    // Logged before any check, so refused commands appear in the timeline too.
    timeline.emplace_back(command, GetTickCount64());
    const std::vector<std::string> fields = splitFields(command);
    if (fields[0] == "RMT") {
        // "RMT" is taken in either mode. A missing or wrong digit leaves the mode as it is.
        const auto on = fields.size() == 2 ? decimalField(fields[1], 0, 1) : std::nullopt;
        if (!on)
            return errorLine(kParameterError);
        remoteMode = *on == 1;
        // "RMT,1" clears this as well as "RMT,0", even when remote mode was already on, so the
        // service command has to be given again.
        serviceGiven = false;
        return okLine();
    }
    if (!remoteMode)
        return errorLine(kCommandError);
    // Compared as a whole line, because the code itself may contain a comma. It counts only in
    // remote mode, as the check above comes first.
    if (command == serviceCode) {
        serviceGiven = true;
        return okLine();
    }
    return dispatch(fields);
}

// The order of the tests matters: transfers that do not go on are dropped before a handler runs,
// and names are compared with their case, so "cnt" and "CNT" continue different transfers.
std::string Varo20Model::dispatch(const std::vector<std::string>& f) {
    const std::string& name = f[0];
    // Anything but "cnt" ends a read or write of an adapter memory.
    if (name != "cnt") {
        m_reading = -1;
        m_writing = -1;
    }
    // Anything but "CNT" ends a read or write of a calibration channel.
    if (name != "CNT") {
        m_channelRead = -1;
        m_channelWrite = -1;
    }
    if (name == "CDR" || name == "CNT" || name == "CDS" || name == "CHD" || name == "CAD" || name == "UCS")
        return channelTransfer(f);
    if (name == "IDR" && f.size() == 1)
        return okLine(productCode + "," + romField + "," + serial);
    if (name != "cnt") {
        m_profileChannel = -1;
        m_listRead = nullptr;
    }
    // A "cnt" belongs to a profile or list transfer if one is under way. This test must stay
    // before the next one, which takes every remaining "cnt" for the adapter memories.
    if (name == "spr" || name == "sps" || name == "gnr" || name == "rtr" || name == "adr" ||
        (name == "cnt" && (m_profileChannel >= 0 || m_listRead != nullptr)))
        return profileTransfer(f);
    if (name == "alr" || name == "als" || name == "cnt")
        return adapterMemory(f);
    if (name == "DTR" || name == "DTS")
        return dateTime(f);
    if (name == "SDR" || name == "TDR" || name == "TDS")
        return storedData(f);
    if (name == "MAD" && f.size() == 1) {
        storedSamples = 0;
        return okLine();
    }
    if (name == "TAD" && f.size() == 1) {
        storedTargets = 0;
        return okLine();
    }
    if ((name == "MDD" || name == "TDD") && f.size() == 2) {
        // decimalField sets no length, so "MDD,7" and "MDD,007" both record 7.
        const auto number = decimalField(f[1], 1, name == "MDD" ? 999 : 99);
        if (!number)
            return errorLine(kParameterError);
        (name == "MDD" ? deletedSamples : deletedTargets).push_back(*number);
        return okLine();
    }
    if (name == "UWT" || name == "URD" || name == "UGR" || name == "UBL") {
        // The values must parse as numbers, but userPoints keeps their text: "95.50" stays
        // "95.50". A repeated command replaces the earlier point.
        const bool values = f.size() == 6 && realField(f[3]) && realField(f[4]) && realField(f[5]);
        if (!values || f[1] != "999" || f[2] != "3")
            return errorLine(kParameterError);
        userPoints[name] = {f[3], f[4], f[5]};
        return okLine();
    }
    if (name == "ETR" && f.size() == 1) {
        ++calibrationsComputed;
        return okLine();
    }
    if (name == "MES" || name == "MDR" || name == "SWE")
        return measuring(f);
    if (name == "LNR" || name == "LNS" || name == "SPR" || name == "SPS" || name == "SCR" || name == "SCS")
        return settings(f);
    if (name == "CHR" || name == "CHS" || name == "CIS")
        return calibrationChannel(f);
    if (name == "OBC" && f.size() == 1)
        return okLine(std::to_string(observerCapability));
    // The length test guards name[2]. Only prefixes already in the map pass, so "CSR" reads option
    // "CS" and "CSS" sets it.
    if (name.size() == 3 && (name[2] == 'R' || name[2] == 'S') && options.count(name.substr(0, 2)) != 0)
        return option(f);
    // Reached by unknown names, and also by known ones whose field count was tested along with the
    // name, such as "IDR,1". Handlers answer a wrong shape with kParameterError instead.
    return errorLine(kFormatError);
}

std::string Varo20Model::settings(const std::vector<std::string>& f) {
    const std::string& name = f[0];
    // A name alone reads a setting; a name with fields sets one.
    if (f.size() == 1) {
        if (name == "LNR")
            return okLine(std::to_string(lensDigit) + "," + std::to_string(areaDigit));
        if (name == "SPR")
            return okLine(std::to_string(speedDigit) + "," + std::to_string(manualSeconds));
        if (name == "SCR")
            return okLine(std::to_string(syncDigit) + "," + std::to_string(syncHundredthsHz));
        return errorLine(kParameterError);
    }
    if (name == "LNS" && f.size() == 2) {
        const auto lens = decimalField(f[1], 0, 5);
        if (!lens)
            return errorLine(kParameterError);
        lensDigit = *lens;
        return okLine();
    }
    if (name == "SPS" && f.size() == 3) {
        const auto speed = decimalField(f[1], 0, 6);
        const auto seconds = decimalField(f[2], 0, 60);
        // Both fields are checked before either is stored, so a refused command changes nothing.
        if (!speed || !seconds)
            return errorLine(kParameterError);
        speedDigit = *speed;
        // The time is taken only with speed 5: "SPS,2,30" must have a valid 30 but leaves
        // manualSeconds as it was.
        if (*speed == 5)
            manualSeconds = *seconds;
        return okLine();
    }
    if (name == "SCS" && f.size() == 3) {
        const auto sync = decimalField(f[1], 0, 1);
        const auto hundredths = decimalField(f[2], 0, 20000);
        // With sync on, the frequency must be 4000 to 20000, that is 40.00 to 200.00 Hz. With sync
        // off, a lower number passes too, and the stored frequency stays.
        if (!sync || !hundredths || (*sync == 1 && *hundredths < 4000))
            return errorLine(kParameterError);
        syncDigit = *sync;
        if (*sync == 1)
            syncHundredthsHz = *hundredths;
        return okLine();
    }
    return errorLine(kParameterError);
}

std::string Varo20Model::calibrationChannel(const std::vector<std::string>& f) {
    if (f[0] == "CHR" && f.size() == 2 && f[1].size() == 2) {
        const auto asked = decimalField(f[1], 0, kActiveChannel);
        // The range reaches up to 99 to let the active-channel number in; the second test takes
        // out 21 to 98.
        if (!asked || (*asked >= kChannels && *asked != kActiveChannel))
            return errorLine(kParameterError);
        // The reply carries the real number: with channel 5 active, "CHR,99" answers "OK00,05,"
        // and so on.
        const int number = *asked == kActiveChannel ? activeChannel : *asked;
        const CalibrationChannel& channel = channels[static_cast<std::size_t>(number)];
        char head[32];
        std::snprintf(head, sizeof head, "%02d,%d,%d,", number, channel.modeDigit, channel.observerDigit);
        return okLine(head + channel.id);
    }
    // "CIS,03," has an empty third field, which sets an empty ID.
    if (f[0] == "CIS" && f.size() >= 3 && f[1].size() == 2) {
        const auto number = decimalField(f[1], 0, kChannels - 1);
        if (!number)
            return errorLine(kParameterError);
        // An ID may hold commas: it is the rest of the line.
        channels[static_cast<std::size_t>(*number)].id = joined(f, 2);
        return okLine();
    }
    if (f[0] == "CHS" && f.size() == 2 && f[1].size() == 2) {
        const auto number = decimalField(f[1], 0, kChannels - 1);
        if (!number)
            return errorLine(kParameterError);
        activeChannel = *number;
        return okLine();
    }
    return errorLine(kParameterError);
}

std::string Varo20Model::option(const std::vector<std::string>& f) {
    // operator[] would insert a missing key, but dispatch has already found this one. The
    // reference lets the assignment below change the map itself.
    int& digit = options[f[0].substr(0, 2)];
    if (f[0][2] == 'R' && f.size() == 1)
        return okLine(std::to_string(digit));
    const auto value = f[0][2] == 'S' && f.size() == 2 ? decimalField(f[1], 0, 9) : std::nullopt;
    if (!value)
        return errorLine(kParameterError);
    digit = *value;
    return okLine();
}

std::string Varo20Model::adapterMemory(const std::vector<std::string>& f) {
    if (f[0] == "alr" && f.size() == 2) {
        const auto slot = decimalField(f[1], 0, kAdapterMemories - 1);
        if (!slot)
            return errorLine(kParameterError);
        const AdapterMemory& memory = adapters[static_cast<std::size_t>(*slot)];
        // The comment from the sixth character, then values 1 to 20 ten wide, one every eleven characters.
        std::string data = memory.comment;
        for (int i = 0; i < 20; ++i)
            data += "," + tenWide(memory.values[static_cast<std::size_t>(i)]);
        // Keeps the slot for the "cnt" that follows, since this reply holds only the first 20
        // values.
        m_reading = *slot;
        return okLine(data);
    }
    if (f[0] == "cnt" && f.size() == 1 && m_reading >= 0) {
        const AdapterMemory& memory = adapters[static_cast<std::size_t>(m_reading)];
        // Cleared at once, so a second "cnt" is refused.
        m_reading = -1;
        std::string data;
        // This reply carries all 40 values in full precision, including the 20 that "alr" gave
        // rounded.
        for (const double value : memory.values) {
            char text[64];
            const auto [end, error] = std::to_chars(text, text + sizeof text, value);
            data += (data.empty() ? "" : ",") + std::string(text, error == std::errc() ? end : text);
        }
        return okLine(data);
    }
    if (f[0] == "als" && f.size() == 3 && f[2].size() == kCommentWidth) {
        const auto slot = decimalField(f[1], 0, kAdapterMemories - 1);
        if (!slot)
            return errorLine(kParameterError);
        m_writing = *slot;
        // Comment and values wait here until the last line, so the memory keeps its old contents
        // if the write breaks off.
        m_pendingComment = f[2];
        m_pendingValues.clear();
        return okLine();
    }
    if (f[0] == "cnt" && f.size() == 6 && m_writing >= 0) {
        for (std::size_t i = 1; i < f.size(); ++i) {
            const auto value = realField(f[i]);
            // Each value must fill exactly ten characters, leading blanks included. One bad field
            // ends the write.
            if (!value || f[i].size() != 10) {
                m_writing = -1;
                return errorLine(kParameterError);
            }
            m_pendingValues.push_back(*value);
        }
        // Five values a line reach 40 after eight lines. The equality holds only while
        // kAdapterValues is a multiple of five.
        if (m_pendingValues.size() == kAdapterValues) {
            AdapterMemory& memory = adapters[static_cast<std::size_t>(m_writing)];
            memory.comment = m_pendingComment;
            std::copy(m_pendingValues.begin(), m_pendingValues.end(), memory.values.begin());
            m_writing = -1;
        }
        return okLine();
    }
    m_reading = -1;
    m_writing = -1;
    return errorLine(kParameterError);
}

// The two commands order the date differently: the default clock reads as "230307140509", day
// first, while "DTS,070323,140509" sets the same moment, year first.
std::string Varo20Model::dateTime(const std::vector<std::string>& f) {
    if (f[0] == "DTR" && f.size() == 1) {
        char text[32];
        std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d", clock.day, clock.month, clock.year, clock.hour,
                      clock.minute, clock.second);
        return okLine(text);
    }
    if (f[0] == "DTS" && f.size() == 3 && f[1].size() == 6 && f[2].size() == 6) {
        // Takes two characters at an offset. The length checks above keep the offsets 0, 2 and 4
        // inside the field.
        const auto part = [](const std::string& field, std::size_t at, int high) {
            return decimalField(std::string_view(field).substr(at, 2), 0, high);
        };
        const auto year = part(f[1], 0, 99);
        const auto month = part(f[1], 2, 12);
        const auto day = part(f[1], 4, 31);
        const auto hour = part(f[2], 0, 23);
        const auto minute = part(f[2], 2, 59);
        const auto second = part(f[2], 4, 59);
        // The parts are read with a lower bound of 0, so a zero month or day has to be refused
        // here.
        if (!year || !month || !day || !hour || !minute || !second || *month == 0 || *day == 0)
            return errorLine(kParameterError);
        clock = {*year, *month, *day, *hour, *minute, *second};
        return okLine();
    }
    return errorLine(kParameterError);
}

}  // namespace varo20sim

namespace varo20sim {

std::string Varo20Model::measuring(const std::vector<std::string>& f) {
    // Must come first: otherwise a measurement whose time is over would still count as running,
    // and "MDR,3" would answer busy.
    finishMeasuring();
    const std::string& name = f[0];
    // -1: no digit, or not one of 0 to 9.
    const int digit = f.size() == 2 ? decimalField(f[1], 0, 9).value_or(-1) : -1;
    if (name == "MES" && (digit == 0 || digit == 1)) {
        if (digit == 0) {
            // No result is made pending. With nothing running this is accepted too, and a result
            // already waiting stays.
            m_measuring = false;
            return okLine();
        }
        if (m_measuring)
            return errorLine(kBusy);
        // A negative time counts as zero.
        const double seconds = std::max(0.0, measuringSeconds);
        startMeasuring(static_cast<unsigned long long>(seconds * 1000.0));
        char text[8];
        // Rounds to the nearest second while the clock keeps the milliseconds: 1.5 runs for 1500
        // ms and is reported as "02". The remainder keeps the field at two digits.
        std::snprintf(text, sizeof text, "%02d", static_cast<int>(seconds + 0.5) % 100);
        return okLine(text);
    }
    if (name == "MDR" && digit == 3) {
        if (m_measuring)
            return errorLine(kBusy);
        if (!m_dataPending)
            return errorLine(kNoData);
        // A result can be read once; the next "MDR,3" answers kNoData.
        m_dataPending = false;
        return dataReply();
    }
    if (name == "SWE" && (digit == 0 || digit == 1)) {
        if (m_measuring)
            return errorLine(kBusy);
        // A waiting result goes out in place of the plain "OK00", and the digit is not applied:
        // the key changes only when "SWE" is sent again.
        if (m_dataPending) {
            m_dataPending = false;
            return dataReply();
        }
        keyArmed = digit == 1;
        return okLine();
    }
    return errorLine(kParameterError);
}

// Drops an unread result and counts the measurement at its start, so one that is broken off counts
// as well.
void Varo20Model::startMeasuring(unsigned long long milliseconds) {
    m_measuring = true;
    m_dataPending = false;
    const unsigned long long now = GetTickCount64();
    m_measuringUntil = milliseconds == kForever ? kForever : now + milliseconds;
    ++measurements;
}

void Varo20Model::finishMeasuring() {
    // At zero length the end time equals the start, so the next call here already finds the
    // measurement over.
    if (m_measuring && m_measuringUntil != kForever && GetTickCount64() >= m_measuringUntil) {
        m_measuring = false;
        m_dataPending = true;
    }
}

bool Varo20Model::pressMeasureKey() {
    finishMeasuring();
    // The key stays armed after a press, so it can start another measurement once this one is
    // over.
    if (!keyArmed || m_measuring)
        return false;
    startMeasuring(static_cast<unsigned long long>(std::max(0.0, measuringSeconds) * 1000.0));
    return true;
}

// Needs no armed key and replaces a measurement under way. "MES,0" ends it.
void Varo20Model::measureForever() { startMeasuring(kForever); }

// Not const, as asking may itself end the measurement and leave its result pending.
bool Varo20Model::isMeasuring() {
    finishMeasuring();
    return m_measuring;
}

bool Varo20Model::hasPendingData() {
    finishMeasuring();
    return m_dataPending;
}

// "OKnn", then lens, area, speed, manual time, sync, sync frequency x 100, the channel, a reserved field
// and X, Y, Z; in "C" whatever the process's locale.
std::string Varo20Model::dataReply() const {
    char head[96];
    // Built without okLine, because the number after "OK" is dataWarning. With the default state
    // the reply is "OK00,0,0,0,1,0,6000,00,0,95.5,100.25,108.75".
    std::snprintf(head, sizeof head, "OK%02d,%d,%d,%d,%d,%d,%d,%02d,0", dataWarning % 100, lensDigit, areaDigit,
                  speedDigit, manualSeconds, syncDigit, syncHundredthsHz, activeChannel);
    std::string text = head;
    for (const double value : xyz) {
        char number[64];
        const auto [end, error] = std::to_chars(number, number + sizeof number, value);
        text += "," + std::string(number, error == std::errc() ? end : number);
    }
    return instrumentkit::InstrumentSimulator::line(text);
}

}  // namespace varo20sim
