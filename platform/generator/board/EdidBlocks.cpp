#include "EdidBlocks.h"

#include <cstdio>

namespace {

// Both monitors share their colour and timing basics; the fields are laid out as EDID 1.3 defines them.
const EdidBlock kHdmiMonitor = {
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,  // header
    0x0A, 0x8C,                                      // manufacturer "BTL", three 5-bit letters
    0x24, 0x0B,                                      // product code 2852
    0xB8, 0xD7, 0x34, 0x01,                          // serial number 20240312
    0x0C, 0x22,                                      // made in week 12 of 2024 (1990 + 34)
    0x01, 0x03,                                      // EDID version 1.3
    0x80,                                            // digital input
    0x35, 0x1E,                                      // 53 cm x 30 cm
    0x78,                                            // gamma 2.20
    0x0E,                                            // RGB colour, sRGB, first timing preferred
    0xEE, 0x91, 0xA3, 0x54, 0x4C, 0x99, 0x26, 0x0F, 0x50, 0x54,  // sRGB primaries and D65 white
    0x21, 0x08, 0x00,                                // established: 640x480, 800x600, 1024x768 at 60 Hz
    0x81, 0xC0, 0xD1, 0xC0,                          // standard: 1280x720 and 1920x1080 at 60 Hz, 16:9
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,  // six unused
    // preferred timing 1920x1080 60 Hz: 148.5 MHz, blanking 280 and 45, sync 88/44 and 4/5, 527 x 296 mm
    0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x0F, 0x28, 0x21, 0x00, 0x00, 0x1E,
    // range limits: 56-76 Hz, 30-81 kHz, 150 MHz
    0x00, 0x00, 0x00, 0xFD, 0x00, 0x38, 0x4C, 0x1E, 0x51, 0x0F, 0x00, 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
    // product name "PAVEX FHD"
    0x00, 0x00, 0x00, 0xFC, 0x00, 0x50, 0x41, 0x56, 0x45, 0x58, 0x20, 0x46, 0x48, 0x44, 0x0A, 0x20, 0x20, 0x20,
    // serial text "HD240312"
    0x00, 0x00, 0x00, 0xFF, 0x00, 0x48, 0x44, 0x32, 0x34, 0x30, 0x33, 0x31, 0x32, 0x0A, 0x20, 0x20, 0x20, 0x20,
    0x00,  // no extension blocks
    0xA8,  // checksum: all 128 bytes add up to 0 modulo 256
};

const EdidBlock kVgaMonitor = {
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,  // header
    0x0A, 0x8C,                                      // manufacturer "BTL"
    0x19, 0x05,                                      // product code 1305
    0x87, 0xD8, 0x34, 0x01,                          // serial number 20240519
    0x13, 0x22,                                      // made in week 19 of 2024
    0x01, 0x03,                                      // EDID version 1.3
    0x0E,                                            // analogue 0.7 V, separate, composite and green sync
    0x26, 0x1E,                                      // 38 cm x 30 cm
    0x78,                                            // gamma 2.20
    0x0E,                                            // RGB colour, sRGB, first timing preferred
    0xEE, 0x91, 0xA3, 0x54, 0x4C, 0x99, 0x26, 0x0F, 0x50, 0x54,  // sRGB primaries and D65 white
    0x21, 0x08, 0x00,                                // established: 640x480, 800x600, 1024x768 at 60 Hz
    0x81, 0x80, 0x61, 0x40, 0x45, 0x40,              // standard: 1280x1024 5:4, 1024x768 and 800x600 4:3
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,  // five unused
    // preferred timing 1280x1024 60 Hz: 108 MHz, blanking 408 and 42, sync 48/112 and 1/3, 376 x 301 mm
    0x30, 0x2A, 0x00, 0x98, 0x51, 0x00, 0x2A, 0x40, 0x30, 0x70, 0x13, 0x00, 0x78, 0x2D, 0x11, 0x00, 0x00, 0x1E,
    // range limits: 56-76 Hz, 30-83 kHz, 140 MHz
    0x00, 0x00, 0x00, 0xFD, 0x00, 0x38, 0x4C, 0x1E, 0x53, 0x0E, 0x00, 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
    // product name "PAVEX SXGA"
    0x00, 0x00, 0x00, 0xFC, 0x00, 0x50, 0x41, 0x56, 0x45, 0x58, 0x20, 0x53, 0x58, 0x47, 0x41, 0x0A, 0x20, 0x20,
    // serial text "VG190519"
    0x00, 0x00, 0x00, 0xFF, 0x00, 0x56, 0x47, 0x31, 0x39, 0x30, 0x35, 0x31, 0x39, 0x0A, 0x20, 0x20, 0x20, 0x20,
    0x00,  // no extension blocks
    0xA5,  // checksum
};

constexpr std::size_t kFirstDescriptor = 54;
constexpr std::size_t kDescriptorSize = 18;
constexpr std::uint8_t kTagProductName = 0xFC;

unsigned word16(const EdidBlock& e, std::size_t at) {
    return e[at] | (static_cast<unsigned>(e[at + 1]) << 8);
}

// The text of a display descriptor: up to 13 characters, ended by a line feed.
std::string descriptorText(const EdidBlock& e, std::size_t at) {
    std::string text;
    for (std::size_t i = at + 5; i < at + kDescriptorSize && e[i] != 0x0A; ++i) text += static_cast<char>(e[i]);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The fields follow one another on one line, so that the text can travel where a line ends a message
// (an SCPI answer) and still read as a list.
void addField(std::string& text, const char* name, const std::string& value) {
    if (!text.empty()) text += "; ";
    text += std::string(name) + ": " + value;
}

}  // namespace

const EdidBlock& MonitorEdid(OrlixBoard::Sink sink) {
    return sink == OrlixBoard::Sink::Hdmi ? kHdmiMonitor : kVgaMonitor;
}

std::string EdidText(const EdidBlock& e) {
    const unsigned id = (static_cast<unsigned>(e[8]) << 8) | e[9];
    const std::string manufacturer = {static_cast<char>('@' + ((id >> 10) & 0x1F)),
                                      static_cast<char>('@' + ((id >> 5) & 0x1F)), static_cast<char>('@' + (id & 0x1F))};
    const unsigned long serial = e[12] | (static_cast<unsigned long>(e[13]) << 8) |
                                 (static_cast<unsigned long>(e[14]) << 16) | (static_cast<unsigned long>(e[15]) << 24);
    std::string text;
    addField(text, "Manufacturer", manufacturer);
    addField(text, "Product code", std::to_string(word16(e, 10)));
    addField(text, "Serial number", std::to_string(serial));
    addField(text, "Made in", "week " + std::to_string(e[16]) + " of " + std::to_string(1990 + e[17]));
    addField(text, "EDID version", std::to_string(e[18]) + "." + std::to_string(e[19]));
    addField(text, "Input", (e[20] & 0x80) != 0 ? "digital" : "analogue");
    addField(text, "Image size", std::to_string(e[21]) + " cm x " + std::to_string(e[22]) + " cm");
    for (std::size_t at = kFirstDescriptor; at + kDescriptorSize <= 126; at += kDescriptorSize) {
        if (word16(e, at) == 0 && e[at + 3] == kTagProductName) addField(text, "Monitor name", descriptorText(e, at));
    }
    // The first detailed timing is the preferred one.
    const std::size_t t = kFirstDescriptor;
    const unsigned long clock10kHz = word16(e, t);
    if (clock10kHz != 0) {
        const unsigned hActive = e[t + 2] | ((e[t + 4] & 0xF0u) << 4);
        const unsigned hBlank = e[t + 3] | ((e[t + 4] & 0x0Fu) << 8);
        const unsigned vActive = e[t + 5] | ((e[t + 7] & 0xF0u) << 4);
        const unsigned vBlank = e[t + 6] | ((e[t + 7] & 0x0Fu) << 8);
        const unsigned long total = static_cast<unsigned long>(hActive + hBlank) * (vActive + vBlank);
        const unsigned long refresh = total == 0 ? 0 : (clock10kHz * 10000 + total / 2) / total;
        char timing[64];
        std::snprintf(timing, sizeof timing, "%ux%u @ %lu Hz", hActive, vActive, refresh);
        addField(text, "Preferred timing", timing);
    }
    return text;
}
