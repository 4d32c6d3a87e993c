#pragma once
// The command line of pavex-host:
//
//   pavex-host [--port N] [--bind ADDRESS] [--front-panel]
//
// --port: the SCPI port (5025; 0 picks a free one), --bind: the IPv4 address listened on (127.0.0.1),
// --front-panel: show the front panel on the display (without one, or without the option, the front
// panel runs offscreen).

#include <cstdint>
#include <string>
#include <vector>

struct PavexHostOptions {
    std::uint16_t port = 5025;
    std::string bindAddress = "127.0.0.1";
    bool bFrontPanel = false;
};

// False with the reason for an unknown option, a missing value or a port outside 0 to 65535.
bool ParsePavexHostOptions(const std::vector<std::string>& arguments, PavexHostOptions& options, std::string& error);
