#include "PavexHostOptions.h"

#include <charconv>
#include <limits>

namespace {

// The number in the whole text, at most maximum; false for anything else.
bool parseNumber(const std::string& text, std::uint64_t maximum, std::uint64_t& value) {
    const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && result == std::errc() && end == text.data() + text.size() && value <= maximum;
}

}  // namespace

bool ParsePavexHostOptions(const std::vector<std::string>& arguments, PavexHostOptions& options, std::string& error) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--front-panel") {
            options.bFrontPanel = true;
            continue;
        }
        if (option == "--help" || option == "-h") {
            options.bHelp = true;
            continue;
        }
        if (option != "--port" && option != "--bind" && option != "--idle-timeout") {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 == arguments.size()) {
            error = option + " needs a value";
            return false;
        }
        const std::string& value = arguments[++i];
        std::uint64_t number = 0;
        if (option == "--bind") {
            options.bindAddress = value;
        } else if (option == "--port") {
            if (!parseNumber(value, 65535, number)) {
                error = "--port takes a number from 0 to 65535, not " + value;
                return false;
            }
            options.port = static_cast<std::uint16_t>(number);
        } else {
            if (!parseNumber(value, std::numeric_limits<std::uint32_t>::max(), number)) {
                error = "--idle-timeout takes a number of seconds, not " + value;
                return false;
            }
            options.idleTimeoutSeconds = static_cast<std::uint32_t>(number);
        }
    }
    return true;
}

std::string PavexHostUsage() {
    return "usage: pavex-host [--port N] [--bind ADDRESS] [--idle-timeout SECONDS] [--front-panel] [--help]\n"
           "\n"
           "  --port N                 the SCPI port (default 5025; 0 picks a free one)\n"
           "  --bind ADDRESS           the IPv4 address listened on (default 127.0.0.1); the port asks for no\n"
           "                           login, so any other address lets every host that reaches it control\n"
           "                           the generator\n"
           "  --idle-timeout SECONDS   close a SCPI session from which nothing came for this long (default\n"
           "                           600; 0 never)\n"
           "  --front-panel            show the front panel on the display\n"
           "  --help                   print this text and exit\n";
}
