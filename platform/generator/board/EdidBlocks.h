#pragma once
// The EDIDs of the simulated sinks: a 1920 x 1080 monitor on HDMI and a 1280 x 1024 one on VGA, each a
// 128-byte EDID 1.3 base block with a valid checksum, and the text form the driver hands out for them.

#include <array>
#include <cstdint>
#include <string>

#include "OrlixBoard.h"

using EdidBlock = std::array<std::uint8_t, 128>;

const EdidBlock& MonitorEdid(OrlixBoard::Sink sink);

// "Name: value" fields of the identity and the preferred timing on one line, separated by "; ".
std::string EdidText(const EdidBlock& edid);
