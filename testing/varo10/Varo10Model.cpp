/*
 * Answers an instrument's text commands: respond() matches the command and returns one line that
 * begins with OK or ER and a two-digit number, followed by values where the command has some.
 */
#include "varo10/Varo10Model.h"

#include <charconv>
#include <cstdio>

#include "instrumentkit/InstrumentSimulator.h"

namespace varo10sim {

namespace {

constexpr int kCommandError = 0;
constexpr int kSettingError = 1;
constexpr int kLowBattery = 30;

std::string line(const std::string& text) { return instrumentkit::InstrumentSimulator::line(text); }

// Pads to two digits: "ER" and 1 give "ER01".
std::string status(const char* kind, int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%s%02d", kind, number);
    return text;
}

// The shortest text that reads back as the value, with a point whatever the locale.
std::string number(double value) {
    // The shortest form of a double takes far fewer than 64 characters.
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

}  // namespace

std::string Varo10Model::respond(const std::string& command) {
    if (command == "IDR")
        return line(status("OK", 0) + "," + romVersion);
    if (command == "MES") {
        if (lowBattery)
            return line(status("ER", kLowBattery));
        // Counted only past the battery check, so refused measurements are left out.
        ++measurements;
        return line(status("OK", measurementStatus) + "," + number(lv) + "," + number(x) + "," + number(y));
    }
    if (command.starts_with("MDS,")) {
        const std::string parameter = command.substr(4);
        if (parameter == "06" || parameter == "07") {
            // The second digit is the value: "MDS,06" stores 6. A refused parameter changes
            // neither setting.
            speedParameter = parameter[1] - '0';
        } else if (parameter == "00" || parameter == "01") {
            calibrationParameter = parameter[1] - '0';
        } else {
            return line(status("ER", kSettingError));
        }
        return line(status("OK", 0));
    }
    return line(status("ER", kCommandError));
}

}  // namespace varo10sim
