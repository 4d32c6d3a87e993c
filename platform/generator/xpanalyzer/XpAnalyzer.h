#pragma once
// The transport-stream analyzer library as it stands in for the board's analyzer: its 18 entry points
// (plain C, pointer-sized arguments) and the hooks tests use to set what it reports.
//
// The service tree is that of the stream the play-control partner plays: the file named by
// "ReadTAPlay:Play:AVPlayerAbsoluteFileName" in the database "ReadTAPlay" while "ReadTAPlay:Play:AVPlayerCommand"
// is 1 (play) or 2 (pause), read from the media folder with Tsrelo. The decoder is always available; its
// state follows the last start record, with the decoded format a test sets.

#include <cstdint>

#define XP_ANALYZER_EXPORT extern "C" __attribute__((visibility("default")))

// Layouts the library hands out; the tree stays valid until xpAnalyzerFreeTsTree.
struct XpTsStream {
    std::uint16_t pid;
    std::uint8_t reserved[102];
    std::uint32_t streamType;
};
static_assert(sizeof(XpTsStream) == 108);

struct XpTsService {
    std::uint16_t serviceNumber;
    std::uint16_t pmtPid;
    char name[100];
    std::uint32_t streamCount;
    XpTsStream* streams;
};

struct XpTsTree {
    std::uint32_t serviceCount;
    XpTsService* services;
};

XP_ANALYZER_EXPORT intptr_t xpAnalyzerStartup(intptr_t, intptr_t);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerShutdown(intptr_t, intptr_t);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerStartChannel(intptr_t channel, intptr_t);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerStopChannel(intptr_t channel, intptr_t);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerConfigureDMAMapping(intptr_t, intptr_t);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerFeedChannelData(intptr_t, intptr_t);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerGetAnalyzerEvent(intptr_t, intptr_t);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerGetSyncParameters(intptr_t, intptr_t);
// (channel, XpTsTree** tree): non-zero with a tree, 0 (tree null) when nothing is played or the channel is not 0..3.
XP_ANALYZER_EXPORT intptr_t xpAnalyzerGetTsTree(intptr_t channel, intptr_t ppTree);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerFreeTsTree(intptr_t pTree, intptr_t);
// (24-byte start record): video PID 0xFFFF stops the decoder.
XP_ANALYZER_EXPORT intptr_t xpAnalyzerStartAvDecoder(intptr_t pRecord, intptr_t);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerGetAvDecoderAvailable(intptr_t pAvailable, intptr_t);
// (20 int32 words): video, audio and output parts of the decoded format while the decoder runs.
XP_ANALYZER_EXPORT intptr_t xpAnalyzerUpdateAvDecoderState(intptr_t pState, intptr_t);
// (four int32 {first, second, total, current}): synchronisation advances a quarter per call after a start.
XP_ANALYZER_EXPORT intptr_t xpAnalyzerUpdateAvDecoderUpdateState(intptr_t pProgress, intptr_t);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerSetAvDecoderTimingMode(intptr_t pMode, intptr_t);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerSetAnalyzerOptions(intptr_t, intptr_t);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerGetChannelCount(intptr_t pCount, intptr_t);
XP_ANALYZER_EXPORT intptr_t xpAnalyzerGetChannelConfig(intptr_t, intptr_t);

// Test hooks: the decoded format (20 words) reported while the decoder runs; the last start record and
// timing mode received.
XP_ANALYZER_EXPORT void xpAnalyzerSimSetDecodedFormat(const std::int32_t* pState);
XP_ANALYZER_EXPORT void xpAnalyzerSimGetStartRecord(std::uint8_t* pRecord);
XP_ANALYZER_EXPORT std::int32_t xpAnalyzerSimGetTimingMode();
