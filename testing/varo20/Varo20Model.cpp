#include "varo20/Varo20Model.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "instrumentkit/InstrumentSimulator.h"

namespace varo20sim {

namespace {

constexpr int kFormatError = 14;
constexpr int kParameterError = 15;
constexpr int kCommandError = 16;
constexpr int kActiveChannel = 99;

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

// A decimal field of the command, leading blanks allowed, whole, within [low, high].
std::optional<int> decimal(std::string_view text, int low, int high) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

}  // namespace

std::string okLine(const std::string& data) {
    return instrumentkit::InstrumentSimulator::line(data.empty() ? "OK00" : "OK00," + data);
}

std::string errorLine(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "ER%02d", number);
    return instrumentkit::InstrumentSimulator::line(text);
}

std::string Varo20Model::respond(const std::string& command) {
    const std::vector<std::string> fields = splitFields(command);
    if (fields[0] == "RMT") {
        const auto on = fields.size() == 2 ? decimal(fields[1], 0, 1) : std::nullopt;
        if (!on)
            return errorLine(kParameterError);
        remoteMode = *on == 1;
        serviceGiven = false;
        return okLine();
    }
    if (!remoteMode)
        return errorLine(kCommandError);
    if (command == serviceCode) {
        serviceGiven = true;
        return okLine();
    }
    return dispatch(fields);
}

std::string Varo20Model::dispatch(const std::vector<std::string>& f) {
    const std::string& name = f[0];
    if (name == "IDR" && f.size() == 1)
        return okLine(productCode + "," + romField + "," + serial);
    if (name == "LNR" || name == "LNS" || name == "SPR" || name == "SPS" || name == "SCR" || name == "SCS")
        return settings(f);
    if (name == "CHR" || name == "CHS")
        return calibrationChannel(f);
    if (name.size() == 3 && (name[2] == 'R' || name[2] == 'S') && options.count(name.substr(0, 2)) != 0)
        return option(f);
    return errorLine(kFormatError);
}

std::string Varo20Model::settings(const std::vector<std::string>& f) {
    const std::string& name = f[0];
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
        const auto lens = decimal(f[1], 0, 5);
        if (!lens)
            return errorLine(kParameterError);
        lensDigit = *lens;
        return okLine();
    }
    if (name == "SPS" && f.size() == 3) {
        const auto speed = decimal(f[1], 0, 6);
        const auto seconds = decimal(f[2], 0, 60);
        if (!speed || !seconds)
            return errorLine(kParameterError);
        speedDigit = *speed;
        if (*speed == 5)
            manualSeconds = *seconds;
        return okLine();
    }
    if (name == "SCS" && f.size() == 3) {
        const auto sync = decimal(f[1], 0, 1);
        const auto hundredths = decimal(f[2], 0, 20000);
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
        const auto asked = decimal(f[1], 0, kActiveChannel);
        if (!asked || (*asked >= kChannels && *asked != kActiveChannel))
            return errorLine(kParameterError);
        const int number = *asked == kActiveChannel ? activeChannel : *asked;
        const CalibrationChannel& channel = channels[static_cast<std::size_t>(number)];
        char head[32];
        std::snprintf(head, sizeof head, "%02d,%d,%d,", number, channel.modeDigit, channel.observerDigit);
        return okLine(head + channel.id);
    }
    if (f[0] == "CHS" && f.size() == 2 && f[1].size() == 2) {
        const auto number = decimal(f[1], 0, kChannels - 1);
        if (!number)
            return errorLine(kParameterError);
        activeChannel = *number;
        return okLine();
    }
    return errorLine(kParameterError);
}

std::string Varo20Model::option(const std::vector<std::string>& f) {
    int& digit = options[f[0].substr(0, 2)];
    if (f[0][2] == 'R' && f.size() == 1)
        return okLine(std::to_string(digit));
    const auto value = f[0][2] == 'S' && f.size() == 2 ? decimal(f[1], 0, 9) : std::nullopt;
    if (!value)
        return errorLine(kParameterError);
    digit = *value;
    return okLine();
}

}  // namespace varo20sim
