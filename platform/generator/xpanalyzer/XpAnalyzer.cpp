/*
 * Answers the analyzer's C entry points from simulated state. A tree request looks up the played
 * file in the partner's database, has Tsrelo describe it, and copies that description into one
 * heap block that the caller hands back to xpAnalyzerFreeTsTree. The decoder calls share one
 * mutex-guarded state: a start record sets it running or stopped and restarts progress, and later
 * calls report from it. Most entry points return 1 for success and 0 for refusal or nothing to
 * report.
 */
#include "XpAnalyzer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

#include "CDbTa.h"
#include "CParameterDatabase.h"
#include "DbAccessResult.h"
#include "generator/media/TsInfoBlock.h"
#include "generator/media/Tsrelo.h"

namespace {

constexpr const char* kPartnerDatabase = "ReadTAPlay";
constexpr const char* kFileName = "ReadTAPlay:Play:AVPlayerAbsoluteFileName";
constexpr const char* kCommand = "ReadTAPlay:Play:AVPlayerCommand";
// Counted in int32 words, not bytes: callers of the state query must provide room for 20 words, 80
// bytes.
constexpr std::size_t kStateWords = 20;
constexpr std::size_t kStartRecordSize = 24;
constexpr std::int32_t kProgressTotal = 1000;
// Four steps of 250 reach the total of 1000.
constexpr std::int32_t kProgressStep = 250;

// Each access goes through the lock, since entry points may be called from different threads.
struct DecoderState {
    std::mutex lock;
    std::uint8_t startRecord[kStartRecordSize] = {};
    bool running = false;
    std::int32_t timingMode = 1;
    std::int32_t progress = 0;
    // Words 0 to 7 are cleared in a report when the first PID is absent, words 8 to 11 when the
    // second is; words 12 to 19 are reported whenever the decoder runs.
    std::int32_t format[kStateWords] = {1, 576, 720, 1, 2, 5000, 25000, 0, 1, 384, 48000, 2, 1, 576, 720, 1, 2, 5000, 25000, 0};
};

// Constructed on first use, so the decoder calls work in any order and do not depend on
// xpAnalyzerStartup.
DecoderState& decoder() {
    static DecoderState state;
    return state;
}

// Reads byte by byte, so the address needs no alignment: the bytes 0x00 0x10 give 0x1000.
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::string textAt(const TSRELO_TS_INFO& info, std::size_t at, std::size_t length) {
    const char* start = reinterpret_cast<const char*>(info.abData + at);
    // strnlen stops at the field's end, so a text that fills its field without a terminator does
    // not run into the next one.
    return std::string(start, strnlen(start, length));
}

// The stream type the reader's codec text stands for.
std::uint32_t streamTypeOf(const std::string& codec) {
    // The first entry found anywhere in the text wins, so order matters: "AAC (LATM)" must precede
    // "AAC", which it contains, or it would yield 0x0F instead of 0x11.
    static const struct {
        const char* codec;
        std::uint32_t type;
    } kTypes[] = {{"MPEG-1 Video", 0x01}, {"MPEG-2 Video", 0x02}, {"MPEG-1 Audio", 0x03}, {"MPEG-2 Audio", 0x04},
                  {"AAC (LATM)", 0x11}, {"AAC", 0x0F}, {"AC-3", 0x81}, {"E-AC3", 0x87}, {"264", 0x1B}};
    for (const auto& entry : kTypes) {
        if (codec.find(entry.codec) != std::string::npos) return entry.type;
    }
    // Text that matches no entry, the empty text included, is reported as 0x06, private data in
    // PES packets.
    return 0x06;
}

// The partner's played file, empty while it plays nothing.
std::string playedFile() {
    CParameterDatabase* database = CParameterDatabase::Find(kPartnerDatabase);
    if (database == nullptr) return {};
    std::string name;
    try {
        CDbTaRead transaction;
        if (SUCCEEDED(transaction.Create(CSmartPtr<IBTTransactionControl>(database->ReadControl())))) {
            // The values are kept in named locals because get_if returns pointers into them.
            const CParValue command = transaction->Read(kCommand).value;
            const long* number = std::get_if<long>(&command);
            const CParValue file = transaction->Read(kFileName).value;
            const std::string* text = std::get_if<std::string>(&file);
            // A value of another type gives a null pointer here and counts as nothing played, just
            // like a command other than 1 or 2.
            if (number != nullptr && (*number == 1 || *number == 2) && text != nullptr) name = *text;
            transaction.Finish();
        }
    } catch (CDbAccessResult* refusal) {
        // The refusal is thrown as a pointer, so the handler has to delete it; control then goes
        // on to the Release below.
        std::unique_ptr<CDbAccessResult> owned(refusal);
    }
    database->Release();
    return name;
}

// The tree of the played stream with everything it points to, freed as one.
struct OwnedTree {
    // Must stay the first member: freeing turns the tree's address back into the owner's.
    XpTsTree tree{};
    std::unique_ptr<XpTsService[]> services;
    std::unique_ptr<XpTsStream[]> streams;
};

OwnedTree* treeOf(const TSRELO_TS_INFO& info) {
    using namespace TsInfoLayout;
    auto owned = std::make_unique<OwnedTree>();
    // The count is a byte from the info block; the clamp keeps the indexes below within the
    // layout's table of services.
    const std::size_t serviceCount = std::min<std::size_t>(info.abData[kServiceCount], kMaxServices);
    owned->services = std::make_unique<XpTsService[]>(serviceCount);
    // One block holds the streams of all services, with kMaxStreams slots for each: service 1
    // starts at slot kMaxStreams, however few streams service 0 has.
    owned->streams = std::make_unique<XpTsStream[]>(serviceCount * kMaxStreams);
    for (std::size_t i = 0; i < serviceCount; ++i) {
        XpTsService& service = owned->services[i];
        service = XpTsService{};
        service.serviceNumber = le16(info.abData + TsInfoLayout::service(kServiceNumber, i));
        service.pmtPid = le16(info.abData + TsInfoLayout::service(kPmtPid, i));
        const std::string name = textAt(info, serviceText(kServiceName, i), kServiceNameLength);
        // Copies at most 99 bytes into the zeroed array, so a longer name is cut and still ends in
        // a null.
        std::memcpy(service.name, name.data(), std::min(name.size(), sizeof service.name - 1));
        service.streamCount = std::min<std::uint32_t>(info.abData[TsInfoLayout::service(kStreamCount, i)], kMaxStreams);
        service.streams = owned->streams.get() + i * kMaxStreams;
        for (std::size_t j = 0; j < service.streamCount; ++j) {
            XpTsStream& stream = service.streams[j];
            stream = XpTsStream{};
            // PIDs are packed two bytes apart: stream 2 of a service lies 4 bytes after its first.
            stream.pid = le16(info.abData + TsInfoLayout::service(kStreamPid, i) + 2 * j);
            stream.streamType = streamTypeOf(textAt(info, streamText(kCodecText, i, j), kStreamTextLength));
        }
    }
    owned->tree.serviceCount = static_cast<std::uint32_t>(serviceCount);
    owned->tree.services = owned->services.get();
    // Ownership passes to the caller as a raw pointer; the arrays live on the heap, so the
    // addresses stored in the tree stay valid.
    return owned.release();
}

}  // namespace

intptr_t xpAnalyzerStartup(intptr_t, intptr_t) { return 1; }
intptr_t xpAnalyzerShutdown(intptr_t, intptr_t) { return 1; }
// Channels 0 to 3 give 1, others 0; no channel state is kept, so a start needs no matching stop.
intptr_t xpAnalyzerStartChannel(intptr_t channel, intptr_t) { return channel >= 0 && channel <= 3; }
intptr_t xpAnalyzerStopChannel(intptr_t channel, intptr_t) { return channel >= 0 && channel <= 3; }
intptr_t xpAnalyzerConfigureDMAMapping(intptr_t, intptr_t) { return 1; }
intptr_t xpAnalyzerFeedChannelData(intptr_t, intptr_t) { return 1; }
intptr_t xpAnalyzerGetAnalyzerEvent(intptr_t, intptr_t) { return 0; }
intptr_t xpAnalyzerGetSyncParameters(intptr_t, intptr_t) { return 0; }

// The output is nulled before the other checks, so each later failure leaves the caller with a
// null tree. Each success builds a new tree, which the caller must free.
intptr_t xpAnalyzerGetTsTree(intptr_t channel, intptr_t ppTree) {
    auto** out = reinterpret_cast<XpTsTree**>(ppTree);
    if (out == nullptr) return 0;
    *out = nullptr;
    if (channel < 0 || channel > 3) return 0;
    const std::string name = playedFile();
    if (name.empty()) return 0;
    ITsrelo* pReader = nullptr;
    CreateITsrelo(&pReader);
    if (pReader == nullptr) return 0;
    auto info = std::make_unique<TSRELO_TS_INFO>();
    TSRELO_FILE_RECORD record{};
    // The order matters: GetInfo needs the record that Open fills, and it is asked only for a
    // transport-stream file.
    const bool described = pReader->Open(name.c_str(), &record) == 0 && record.iFileType == TSRELO_FILE_TS &&
                           pReader->GetInfo(record, info.get()) == 0;
    // Released before the result is looked at, so success and failure both give the reader back.
    ReleaseITsrelo(&pReader);
    if (!described) return 0;
    // The tree is the first member of its owner, so the owner is freed from the tree's address.
    *out = &treeOf(*info)->tree;
    return 1;
}

// A null tree is accepted, as delete ignores it. The services and streams go with the owner, so
// pointers into the tree are dead afterwards.
intptr_t xpAnalyzerFreeTsTree(intptr_t pTree, intptr_t) {
    static_assert(offsetof(OwnedTree, tree) == 0);
    delete reinterpret_cast<OwnedTree*>(pTree);
    return 0;
}

intptr_t xpAnalyzerStartAvDecoder(intptr_t pRecord, intptr_t) {
    const auto* record = reinterpret_cast<const std::uint8_t*>(pRecord);
    if (record == nullptr) return 0;
    DecoderState& state = decoder();
    std::lock_guard lock(state.lock);
    std::memcpy(state.startRecord, record, kStartRecordSize);
    // Only a record with both PIDs 0xFFFF stops the decoder: PIDs 0x0100 and 0xFFFF leave it
    // running with the second part reported as zeros.
    state.running = le16(record) != 0xFFFF || le16(record + 2) != 0xFFFF;
    // Any start, a stopping one included, sends synchronisation back to the beginning.
    state.progress = 0;
    return 1;
}

intptr_t xpAnalyzerGetAvDecoderAvailable(intptr_t pAvailable, intptr_t) {
    if (pAvailable == 0) return 0;
    *reinterpret_cast<std::int32_t*>(pAvailable) = 1;
    return 1;
}

intptr_t xpAnalyzerUpdateAvDecoderState(intptr_t pState, intptr_t) {
    auto* words = reinterpret_cast<std::int32_t*>(pState);
    if (words == nullptr) return 0;
    DecoderState& state = decoder();
    std::lock_guard lock(state.lock);
    // Cleared before the running check, so a stopped decoder reports 20 zeros and still succeeds.
    std::memset(words, 0, kStateWords * sizeof(std::int32_t));
    if (!state.running) return 1;
    std::memcpy(words, state.format, sizeof state.format);
    // What the start record left out is not decoded.
    if (le16(state.startRecord) == 0xFFFF) std::fill(words, words + 8, 0);
    if (le16(state.startRecord + 2) == 0xFFFF) std::fill(words + 8, words + 12, 0);
    return 1;
}

intptr_t xpAnalyzerUpdateAvDecoderUpdateState(intptr_t pProgress, intptr_t) {
    auto* numbers = reinterpret_cast<std::int32_t*>(pProgress);
    if (numbers == nullptr) return 0;
    DecoderState& state = decoder();
    std::lock_guard lock(state.lock);
    // Advances on the call itself, whether or not the decoder runs: after a start the calls report
    // 250, 500, 750 and 1000, then stay at 1000. The second number turns from 0 to 100 on the
    // fourth call.
    state.progress = std::min(state.progress + kProgressStep, kProgressTotal);
    numbers[0] = 100;
    numbers[1] = state.progress >= kProgressTotal ? 100 : 0;
    numbers[2] = kProgressTotal;
    numbers[3] = state.progress;
    return 1;
}

intptr_t xpAnalyzerSetAvDecoderTimingMode(intptr_t pMode, intptr_t) {
    if (pMode == 0) return 0;
    DecoderState& state = decoder();
    std::lock_guard lock(state.lock);
    // Stored without a range check and left alone by later starts; the start record's own bytes do
    // not change it.
    state.timingMode = *reinterpret_cast<const std::int32_t*>(pMode);
    return 1;
}

intptr_t xpAnalyzerSetAnalyzerOptions(intptr_t, intptr_t) { return 1; }

intptr_t xpAnalyzerGetChannelCount(intptr_t pCount, intptr_t) {
    // Matches the channel range 0 to 3 that the other calls accept. A null pointer is skipped and
    // still counts as success.
    if (pCount != 0) *reinterpret_cast<std::int32_t*>(pCount) = 4;
    return 1;
}

intptr_t xpAnalyzerGetChannelConfig(intptr_t, intptr_t) { return 0; }

// The pointer must cover 20 words. The format outlasts starts and stops until the next call
// replaces it.
void xpAnalyzerSimSetDecodedFormat(const std::int32_t* pState) {
    if (pState == nullptr) return;
    DecoderState& state = decoder();
    std::lock_guard lock(state.lock);
    std::memcpy(state.format, pState, sizeof state.format);
}

// Copies 24 bytes, all zero before the first start.
void xpAnalyzerSimGetStartRecord(std::uint8_t* pRecord) {
    if (pRecord == nullptr) return;
    DecoderState& state = decoder();
    std::lock_guard lock(state.lock);
    std::memcpy(pRecord, state.startRecord, kStartRecordSize);
}

std::int32_t xpAnalyzerSimGetTimingMode() {
    DecoderState& state = decoder();
    std::lock_guard lock(state.lock);
    return state.timingMode;
}
