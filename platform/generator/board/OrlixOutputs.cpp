// The output functions of the driver: configurations, switches, plug lines and the sinks' EDIDs.
#include <cstdlib>
#include <cstring>

#include "CBoardCall.h"
#include "CallArguments.h"
#include "EdidBlocks.h"
#include "Orlix.h"

using orlix_detail::Arguments;
using orlix_detail::BlockText;
using orlix_detail::CopyBlock;

namespace {

constexpr int kHdmiConfigBytes = 25;
constexpr int kAnalogConfigBytes = 12;
constexpr int kLastScartFormat = 2;

// A block of exactly N bytes; the bytes are logged only then, as nothing says how many lie behind another length.
template <std::size_t N>
int setConfig(const char* pszFunction, const void* pConfig, int iLength,
              std::optional<std::array<std::uint8_t, N>> OrlixBoard::State::*member) {
    // N is both the required length and the size of the State field that member points to, so a
    // mismatch between them doesn't compile.
    const auto* bytes = static_cast<const std::uint8_t*>(pConfig);
    // Settled before the call object is made, because the log text depends on it. An HDMI block
    // given with length 24 is logged as "..., 24" and none of its bytes are read.
    const bool whole = pConfig != nullptr && iLength == static_cast<int>(N);
    CBoardCall call(pszFunction, Arguments(whole ? BlockText(bytes, N) : std::string(pConfig ? "..." : "null"), iLength));
    if (!call.Usable() || !whole) return 0;
    call.Board().config.*member = CopyBlock<N>(bytes);
    return 1;
}

// Shared by the on/off functions; member selects the State field to set. Any non-zero bOn is
// stored as true. As the field is optional, "switched off" stays distinct from "never set".
int setSwitch(const char* pszFunction, int bOn, std::optional<bool> OrlixBoard::State::*member) {
    CBoardCall call(pszFunction, Arguments(bOn));
    if (!call.Usable()) return 0;
    call.Board().config.*member = bOn != 0;
    return 1;
}

// A copy the caller frees with CCFreeBuffer.
template <class T>
T* copyOut(const void* pData, std::size_t size) {
    // Has to be malloc, since CCFreeBuffer releases the copy with free. When memory runs out the
    // result is null, which the callers turn into a failure.
    void* copy = std::malloc(size);
    if (copy != nullptr) std::memcpy(copy, pData, size);
    return static_cast<T*>(copy);
}

int edidString(const char* pszFunction, OrlixBoard::Sink sink, char** ppText) {
    CBoardCall call(pszFunction, {});
    // Cleared ahead of every check, so the caller can pass the pointer to CCFreeBuffer even after
    // a failure.
    if (ppText != nullptr) *ppText = nullptr;
    if (!call.Usable() || ppText == nullptr || !call.Board().Plugged(sink)) return 0;
    // The size is one more than the text's length, so that the terminating zero is copied too.
    const std::string text = EdidText(MonitorEdid(sink));
    *ppText = copyOut<char>(text.c_str(), text.size() + 1);
    return *ppText != nullptr ? 1 : 0;
}

// Both out-pointers are required, but each one given is cleared even when the other is null.
int edidDump(const char* pszFunction, OrlixBoard::Sink sink, std::uint8_t** ppData, std::uint32_t* puLength) {
    CBoardCall call(pszFunction, {});
    if (ppData != nullptr) *ppData = nullptr;
    if (puLength != nullptr) *puLength = 0;
    if (!call.Usable() || ppData == nullptr || puLength == nullptr || !call.Board().Plugged(sink)) return 0;
    const EdidBlock& edid = MonitorEdid(sink);
    *ppData = copyOut<std::uint8_t>(edid.data(), edid.size());
    // Length and read counter are set only after the copy exists, so a failed allocation reports
    // length 0 and doesn't count as a read.
    if (*ppData == nullptr) return 0;
    *puLength = static_cast<std::uint32_t>(edid.size());
    // The conditional yields a reference to one of the two counters, which is then incremented.
    // Reads of the text form through edidString aren't counted.
    ++(sink == OrlixBoard::Sink::Hdmi ? call.Board().config.iHdmiEdidReads : call.Board().config.iVgaEdidReads);
    return 1;
}

}  // namespace

int CCSetHdmiConf(const void* pConfig, int iLength) {
    return setConfig<kHdmiConfigBytes>("CCSetHdmiConf", pConfig, iLength, &OrlixBoard::State::hdmiConfig);
}

int CCSetAnalogConf(const void* pConfig, int iLength) {
    return setConfig<kAnalogConfigBytes>("CCSetAnalogConf", pConfig, iLength, &OrlixBoard::State::analogConfig);
}

// The two flags are reduced to 0 or 1 and the format is kept: (4, 0, 2) is stored as {1, 0, 2}. A
// format outside 0 to 2 leaves the former setting untouched.
int CCScart_Output_Setting(int bFirst, int bSecond, int iFormat) {
    CBoardCall call("CCScart_Output_Setting", Arguments(bFirst, bSecond, iFormat));
    if (!call.Usable() || iFormat < 0 || iFormat > kLastScartFormat) return 0;
    call.Board().config.scart = {bFirst != 0 ? 1 : 0, bSecond != 0 ? 1 : 0, iFormat};
    return 1;
}

int CCEnableHdcp(int bOn) {
    return setSwitch("CCEnableHdcp", bOn, &OrlixBoard::State::hdcp);
}

int CCSetCompositeMacrovision(int bOn) {
    return setSwitch("CCSetCompositeMacrovision", bOn, &OrlixBoard::State::macrovision);
}

int CCSetCompositeNtscPedestal(int bOn) {
    return setSwitch("CCSetCompositeNtscPedestal", bOn, &OrlixBoard::State::ntscPedestal);
}

int CCSetRGBSync(int bOn) {
    return setSwitch("CCSetRGBSync", bOn, &OrlixBoard::State::rgbSync);
}

// The EDID is a constant, so a refresh only raises the counter that GetState reports. The VGA
// sink's plug state plays no part.
int CCRefreshEdidData() {
    CBoardCall call("CCRefreshEdidData", {});
    if (!call.Usable() || !call.Board().Plugged(OrlixBoard::Sink::Hdmi)) return 0;
    ++call.Board().config.iEdidRefreshes;
    return 1;
}

// A result of 0 covers both an unplugged sink and an unusable call; the caller can't tell them
// apart from the value.
int CCGetHpd() {
    CBoardCall call("CCGetHpd", {});
    return call.Usable() && call.Board().Plugged(OrlixBoard::Sink::Hdmi) ? 1 : 0;
}

int CCGetVgaPlugDetect() {
    CBoardCall call("CCGetVgaPlugDetect", {});
    return call.Usable() && call.Board().Plugged(OrlixBoard::Sink::Vga) ? 1 : 0;
}

int CCGetEdidDataString(char** ppText) {
    return edidString("CCGetEdidDataString", OrlixBoard::Sink::Hdmi, ppText);
}

int CCGetEdidDataDump(std::uint8_t** ppData, std::uint32_t* puLength) {
    return edidDump("CCGetEdidDataDump", OrlixBoard::Sink::Hdmi, ppData, puLength);
}

int CCGetVgaEdidDataString(char** ppText) {
    return edidString("CCGetVgaEdidDataString", OrlixBoard::Sink::Vga, ppText);
}

int CCGetVgaEdidDataDump(std::uint8_t** ppData, std::uint32_t* puLength) {
    return edidDump("CCGetVgaEdidDataDump", OrlixBoard::Sink::Vga, ppData, puLength);
}

// Makes no CBoardCall, so it isn't logged and works while the driver is unbound: buffers may be
// released after DoRelease. Null is allowed, as free ignores it.
void CCFreeBuffer(void* pBuffer) {
    std::free(pBuffer);
}
