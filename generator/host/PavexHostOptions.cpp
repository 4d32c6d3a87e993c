#include "PavexHostOptions.h"

#include <charconv>

bool ParsePavexHostOptions(const std::vector<std::string>& arguments, PavexHostOptions& options, std::string& error) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--front-panel") {
            options.bFrontPanel = true;
            continue;
        }
        if (option != "--port" && option != "--bind") {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 == arguments.size()) {
            error = option + " needs a value";
            return false;
        }
        const std::string& value = arguments[++i];
        if (option == "--bind") {
            options.bindAddress = value;
            continue;
        }
        unsigned port = 0;
        const auto [end, result] = std::from_chars(value.data(), value.data() + value.size(), port);
        if (result != std::errc() || end != value.data() + value.size() || value.empty() || port > 65535) {
            error = "--port takes a number from 0 to 65535, not " + value;
            return false;
        }
        options.port = static_cast<std::uint16_t>(port);
    }
    return true;
}
