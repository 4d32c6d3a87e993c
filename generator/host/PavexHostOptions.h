#pragma once
// The command line of pavex-host; PavexHostUsage() is the text --help prints.

#include <cstdint>
#include <string>
#include <vector>

struct PavexHostOptions {
    std::uint16_t port = 5025;
    std::string bindAddress = "127.0.0.1";
    std::uint32_t idleTimeoutSeconds = 600;  // 0: sessions stay open however long they are idle
    bool bFrontPanel = false;
    bool bHelp = false;
};

// False with the reason for an unknown option, a missing value, a port outside 0 to 65535 or an idle
// time-out that is no number of seconds.
bool ParsePavexHostOptions(const std::vector<std::string>& arguments, PavexHostOptions& options, std::string& error);

// The usage line followed by a line for every option.
std::string PavexHostUsage();
