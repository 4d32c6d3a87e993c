// A small analyzer library for the loader's tests: every entry point, or all but the channel
// configuration when built with XP_TEST_WITHOUT_CHANNEL_CONFIG. The decoder is available, the tree has
// one service, and the last timing mode and start record are kept for the test to read back.

#include <cstdint>
#include <cstring>

#include "TsLibraryTree.h"

#define XP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
TsLibStream g_stream{0x100, {}, 2};
TsLibService g_service{7, 0x20, "Test", 1, &g_stream};
TsLibTree g_tree{1, &g_service};
intptr_t g_timingMode = 0;
std::uint8_t g_startRecord[24] = {};
}  // namespace

XP_EXPORT intptr_t xpAnalyzerStartup(intptr_t, intptr_t) { return 1; }
XP_EXPORT intptr_t xpAnalyzerShutdown(intptr_t, intptr_t) { return 1; }
XP_EXPORT intptr_t xpAnalyzerStartChannel(intptr_t, intptr_t) { return 1; }
XP_EXPORT intptr_t xpAnalyzerStopChannel(intptr_t, intptr_t) { return 1; }
XP_EXPORT intptr_t xpAnalyzerConfigureDMAMapping(intptr_t, intptr_t) { return 1; }
XP_EXPORT intptr_t xpAnalyzerFeedChannelData(intptr_t, intptr_t) { return 1; }
XP_EXPORT intptr_t xpAnalyzerGetAnalyzerEvent(intptr_t, intptr_t) { return 0; }
XP_EXPORT intptr_t xpAnalyzerGetSyncParameters(intptr_t, intptr_t) { return 0; }
XP_EXPORT intptr_t xpAnalyzerGetTsTree(intptr_t channel, intptr_t ppTree) {
    if (channel != 0) return 0;
    *reinterpret_cast<const TsLibTree**>(ppTree) = &g_tree;
    return 1;
}
XP_EXPORT intptr_t xpAnalyzerFreeTsTree(intptr_t, intptr_t) { return 0; }
XP_EXPORT intptr_t xpAnalyzerStartAvDecoder(intptr_t pRecord, intptr_t) {
    std::memcpy(g_startRecord, reinterpret_cast<const void*>(pRecord), sizeof g_startRecord);
    return 1;
}
XP_EXPORT intptr_t xpAnalyzerGetAvDecoderAvailable(intptr_t pAvailable, intptr_t) {
    *reinterpret_cast<std::int32_t*>(pAvailable) = 1;
    return 1;
}
XP_EXPORT intptr_t xpAnalyzerUpdateAvDecoderState(intptr_t, intptr_t) { return 1; }
XP_EXPORT intptr_t xpAnalyzerUpdateAvDecoderUpdateState(intptr_t pProgress, intptr_t) {
    auto* progress = reinterpret_cast<std::int32_t*>(pProgress);
    progress[0] = 1;
    progress[1] = 2;
    progress[2] = 3;
    progress[3] = 4;
    return 1;
}
XP_EXPORT intptr_t xpAnalyzerSetAvDecoderTimingMode(intptr_t pMode, intptr_t) {
    g_timingMode = *reinterpret_cast<const std::int32_t*>(pMode);
    return 1;
}
XP_EXPORT intptr_t xpAnalyzerSetAnalyzerOptions(intptr_t, intptr_t) { return 1; }
XP_EXPORT intptr_t xpAnalyzerGetChannelCount(intptr_t, intptr_t) { return 1; }
#ifndef XP_TEST_WITHOUT_CHANNEL_CONFIG
XP_EXPORT intptr_t xpAnalyzerGetChannelConfig(intptr_t, intptr_t) { return 1; }
#endif

// Read back by the tests.
XP_EXPORT intptr_t xpTestTimingMode() { return g_timingMode; }
XP_EXPORT const std::uint8_t* xpTestStartRecord() { return g_startRecord; }
