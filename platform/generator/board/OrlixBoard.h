#pragma once
// The process's one simulated AV board behind the driver functions of Orlix.h, and what tests and the
// host read and change of it: the last block of every configuration call, the play state, a call log,
// the AV RAM, the sinks' plug state and injected faults.
//
// A board is made on first use from the settings store (CBtSettings), under "/Brantel/Hardware/Board/":
//   AvRamSize        AV RAM in MiB (2048; 0 to 65536)
//   DmaBufferSize    DMA buffer in MiB (32; 1 to 256)
//   Fpga0Version, Fpga1Version   "major.minor.build", each 0 to 99 ("3.2.17", "2.8.4")
// and the configuration word of its EEPROM from "<PAVEX_HOME>/BoardEeprom300.bin" (four bytes,
// little-endian; 0 when there is none). The AV RAM is sparse: a page exists once it is written, and an
// unwritten byte reads 0.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OrlixBoard {

enum class PlayState { Stopped, Running, Paused };
enum class Sink { Hdmi, Vga };

struct Call {
    std::string function;   // "CCAVGenWindowPlay"
    std::string arguments;  // "1, 5, 5": numbers in "C" form, blocks as their words, buffers as "dma+offset"
    bool bound = true;      // false: the functions were unbound and the call failed

    std::string Text() const { return function + "(" + arguments + ")"; }
};

// What the configuration calls left, each empty until its function succeeded once.
struct State {
    std::optional<int> avMode;
    std::optional<std::array<std::int32_t, 17>> generatorConfig;
    std::optional<std::array<std::int32_t, 5>> motionConfig;
    std::optional<int> resolutionClipping;
    std::optional<std::array<int, 5>> pixelAmplification;  // enable, three levels, offset
    std::optional<std::pair<int, double>> audioAmplification;
    std::optional<std::array<std::uint8_t, 25>> hdmiConfig;
    std::optional<std::array<std::uint8_t, 12>> analogConfig;
    std::optional<std::array<int, 3>> scart;
    std::optional<bool> hdcp;
    std::optional<bool> macrovision;
    std::optional<bool> ntscPedestal;
    std::optional<bool> rgbSync;
    std::optional<std::array<std::int32_t, 15>> dmaBlock;

    PlayState play = PlayState::Stopped;
    int iCurrentFrame = 1;  // at the moment of the snapshot, on the platform clock
    int iFrameCount = 1;    // frames loaded, after the last generator configuration
    int iWindowFirst = 1;
    int iWindowLast = 1;
    std::uint64_t uSeekAddress = 0;
    int iRefusedTransfers = 0;  // transfers past the end of the AV RAM
    int iEdidRefreshes = 0;
    int iHdmiEdidReads = 0;  // EDIDs handed out by CCGetEdidDataDump
    int iVgaEdidReads = 0;   // by CCGetVgaEdidDataDump
};

// Whether Orlix.h's functions are bound now.
bool IsBound();

// A new board in place of the old one, as after a power cycle: settings, EEPROM word and plug state are
// read again, RAM, configuration, call log and faults start empty. Nothing may hold the old DMA buffer.
void ResetBoard();

State GetState();

// The latest 10000 calls, oldest first.
std::vector<Call> GetCallLog();
// The texts of the logged calls to one function, or of all calls when function is empty.
std::vector<std::string> GetCallTexts(const std::string& function = {});
void ClearCallLog();

// Bytes of the AV RAM; false (and nothing read) when the range passes its end.
bool ReadRam(std::uint64_t uAddress, std::uint64_t uLength, std::vector<std::uint8_t>& bytes);
std::uint64_t RamSizeBytes();
std::size_t RamPagesInUse();

// Plugs a sink in or out (both are plugged in on a new board).
void SetSinkPlugged(Sink sink, bool bPlugged);
bool IsSinkPlugged(Sink sink);
// The sink's EDID: its 128 bytes and the text form the driver hands out.
std::array<std::uint8_t, 128> GetSinkEdid(Sink sink);
std::string GetSinkEdidText(Sink sink);

// The named driver function fails its next iCount calls (a negative count: until ClearFaults) with its
// failure value; for CCGetHpd and CCGetVgaPlugDetect that reports no sink. False for an unknown name
// or a count of 0.
bool InjectFault(const std::string& function, int iCount = -1);
void ClearFaults();

}  // namespace OrlixBoard
