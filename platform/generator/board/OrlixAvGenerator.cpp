// The AV generator functions of the driver.
#include "CBoardCall.h"
#include "CallArguments.h"
#include "Orlix.h"

using orlix_detail::Arguments;
using orlix_detail::BlockText;
using orlix_detail::CopyBlock;

namespace {

// Both limits are inclusive: mode 2 and clipping step 7 are accepted, 3 and 8 are refused.
constexpr int kLastAvMode = 2;
constexpr int kLastClippingIndex = 7;
constexpr std::size_t kGeneratorConfigWords = 17;
constexpr std::size_t kMotionWords = 5;

}  // namespace

// The call object is made before the range check, so a refused mode still appears in the call log
// with its argument. A refusal leaves the last accepted mode in place.
int CCSetAVMode(int iMode) {
    CBoardCall call("CCSetAVMode", Arguments(iMode));
    if (!call.Usable() || iMode < 0 || iMode > kLastAvMode) return 0;
    call.Board().config.avMode = iMode;
    return 1;
}

// Only the play state changes; the generator configuration stays recorded.
int CCAVGenStop() {
    CBoardCall call("CCAVGenStop", {});
    if (!call.Usable()) return 0;
    call.Board().play.Stop();
    return 1;
}

// BlockText gets the pointer before the null check below and so has to cope with null. A null
// block returns 0 and leaves the previous configuration as it was.
int CCAVGenConf(const std::int32_t* pConfig) {
    CBoardCall call("CCAVGenConf", BlockText(pConfig, kGeneratorConfigWords));
    if (!call.Usable() || pConfig == nullptr) return 0;
    const auto config = CopyBlock<kGeneratorConfigWords>(pConfig);
    // The same copy goes to the recorded state and to the player. Keep the two together, or
    // GetState would show a configuration the player isn't using.
    call.Board().config.generatorConfig = config;
    call.Board().play.Configure(config);
    return 1;
}

int CCAVGenStart() {
    CBoardCall call("CCAVGenStart", {});
    if (!call.Usable()) return 0;
    call.Board().play.Start();
    return 1;
}

// The player's result is passed on as it is. Frames count from 1, so a real frame number can't be
// mistaken for the failure value 0.
int CCAVGenPause(int bPause) {
    CBoardCall call("CCAVGenPause", Arguments(bPause));
    if (!call.Usable()) return 0;
    return call.Board().play.Pause(bPause != 0);
}

// The mode and the frame numbers aren't checked here; the player decides, and its refusal becomes
// 0.
int CCAVGenWindowPlay(int iMode, int iFirst, int iLast) {
    CBoardCall call("CCAVGenWindowPlay", Arguments(iMode, iFirst, iLast));
    if (!call.Usable()) return 0;
    return call.Board().play.WindowPlay(iMode, iFirst, iLast) ? 1 : 0;
}

int CCAVGenSetResolutionClipping(int iIndex) {
    CBoardCall call("CCAVGenSetResolutionClipping", Arguments(iIndex));
    if (!call.Usable() || iIndex < 0 || iIndex > kLastClippingIndex) return 0;
    call.Board().config.resolutionClipping = iIndex;
    return 1;
}

// The flag is stored as 0 or 1, the levels and the offset unchanged: (7, 1000, 1000, 1000, 0) is
// kept as {1, 1000, 1000, 1000, 0}.
int CCAVGenSetPixelAmplification(int bEnable, int iLevel1, int iLevel2, int iLevel3, int iOffset) {
    CBoardCall call("CCAVGenSetPixelAmplification", Arguments(bEnable, iLevel1, iLevel2, iLevel3, iOffset));
    if (!call.Usable()) return 0;
    call.Board().config.pixelAmplification = {bEnable != 0 ? 1 : 0, iLevel1, iLevel2, iLevel3, iOffset};
    return 1;
}

int CCAVGenSetAudioAllChannelsAmplification(int bEnable, double dLevelDb) {
    CBoardCall call("CCAVGenSetAudioAllChannelsAmplification", Arguments(bEnable, dLevelDb));
    if (!call.Usable()) return 0;
    call.Board().config.audioAmplification = std::pair(bEnable != 0 ? 1 : 0, dLevelDb);
    return 1;
}

int CCAVGenMotionConf(const std::int32_t* pMotion) {
    CBoardCall call("CCAVGenMotionConf", BlockText(pMotion, kMotionWords));
    if (!call.Usable() || pMotion == nullptr) return 0;
    call.Board().config.motionConfig = CopyBlock<kMotionWords>(pMotion);
    return 1;
}

// The AvRamSize setting may itself be 0, so a result of 0 doesn't prove that the functions are
// unbound.
std::uint32_t CCGetAVGenRAMSize() {
    CBoardCall call("CCGetAVGenRAMSize", {});
    if (!call.Usable()) return 0;
    return call.Board().settings.uAvRamMiB;
}
