// The service and stream lists of the played stream, and the decoder's service and streams with them.
#include "CBroadcastPlayer.h"

namespace {

constexpr char kNoService[] = "No Service available";
constexpr char kNoVideo[] = "No Video";
constexpr char kNoAudio[] = "No Audio";
constexpr std::uint16_t kNoPid = 0xFFFF;

// A list parameter shows at least one entry: the "none" text when there is nothing to list.
std::vector<std::string> ListOf(std::vector<std::string> entries, const char* pszNone) {
    if (entries.empty()) entries.emplace_back(pszNone);
    return entries;
}

// The streams of one kind in a service, and which of them is chosen.
struct StreamChoice {
    std::vector<std::string> texts;
    const StreamDescription* chosen = nullptr;
    std::int32_t position = -1;

    // By position among the kind's streams, or (position < 0) by PID; the first stream otherwise.
    void Walk(const ServiceDescription& service, bool bVideo, std::int32_t wantedPosition, std::uint16_t wantedPid) {
        for (const StreamDescription& stream : service.streams) {
            if (bVideo ? !stream.video : !stream.audio) continue;
            const std::int32_t index = static_cast<std::int32_t>(texts.size());
            texts.push_back(stream.GetText(-1));
            if (chosen == nullptr) chosen = &stream;
            const bool bWanted = wantedPosition >= 0 ? index == wantedPosition : stream.pid == wantedPid;
            if (bWanted && position < 0) {
                chosen = &stream;
                position = index;
            }
        }
        if (position < 0) position = 0;
    }
};

}  // namespace

void CBroadcastPlayer::UpdateServiceLists(std::int32_t iService, std::int32_t iVideo, std::int32_t iAudio,
                                          bool bRewrite) {
    if (m_pAnalyzer == nullptr) return;
    ServiceTree tree;
    m_pAnalyzer->GetServiceTree(tree);
    PlayerServiceLists lists;
    if (tree.services.empty()) {
        lists.services = ListOf({}, kNoService);
        lists.videos = ListOf({}, kNoVideo);
        lists.audios = ListOf({}, kNoAudio);
        if (iService > 0) lists.serviceSelect = 0;
        if (iVideo > 0) lists.videoSelect = 0;
        if (iAudio > 0) lists.audioSelect = 0;
        m_binding.WriteServiceLists(lists);
        return;
    }

    const auto serviceCount = static_cast<std::int32_t>(tree.services.size());
    if (iService < 0 || iService >= serviceCount) {
        iService = iVideo = iAudio = -1;
    } else {
        iVideo = std::max(iVideo, 0);
        iAudio = std::max(iAudio, 0);
    }
    DecoderSettings decoder;
    m_pAnalyzer->GetDecoderSettings(&decoder);
    const DecoderSettings before = decoder;

    const bool bTreeChanged = iService < 0;
    std::int32_t chosenIndex = iService;
    bool bServiceList = bRewrite;
    bool bStreamLists = bRewrite;
    if (bTreeChanged) {
        chosenIndex = 0;
        for (std::int32_t i = 0; i < serviceCount; ++i) {
            if (tree.services[i].serviceNumber == decoder.serviceNumber) {
                chosenIndex = i;
                break;
            }
        }
        bServiceList = bStreamLists = true;
    } else if (decoder.serviceNumber != tree.services[chosenIndex].serviceNumber) {
        bStreamLists = true;
    }
    const ServiceDescription& service = tree.services[chosenIndex];
    if (bTreeChanged || bStreamLists) {
        decoder.serviceNumber = service.serviceNumber;
        decoder.serviceName = service.name.substr(0, DecoderSettings::kMaxServiceName);
        decoder.pmtPid = service.pmtPid;
    }

    StreamChoice video;
    StreamChoice audio;
    video.Walk(service, true, bTreeChanged ? -1 : iVideo, decoder.videoPid);
    audio.Walk(service, false, bTreeChanged ? -1 : iAudio, decoder.audioPid);

    if (bServiceList) {
        std::vector<std::string> texts;
        for (const ServiceDescription& entry : tree.services) texts.push_back(entry.GetText(-1));
        lists.services = ListOf(std::move(texts), kNoService);
    }
    if (bStreamLists) {
        lists.videos = ListOf(video.texts, kNoVideo);
        lists.audios = ListOf(audio.texts, kNoAudio);
    }
    decoder.videoPid = video.chosen != nullptr ? video.chosen->pid : kNoPid;
    decoder.videoStreamType = video.chosen != nullptr ? video.chosen->streamType : 0;
    decoder.audioPid = audio.chosen != nullptr ? audio.chosen->pid : kNoPid;
    decoder.audioStreamType = audio.chosen != nullptr ? audio.chosen->streamType : 0;

    if (bTreeChanged) {
        lists.serviceSelect = chosenIndex;
        lists.videoSelect = video.position;
        lists.audioSelect = audio.position;
    } else {
        if (bRewrite) lists.serviceSelect = iService;
        if (video.position != iVideo) lists.videoSelect = video.position;
        if (audio.position != iAudio) lists.audioSelect = audio.position;
    }

    bool bRunning = false;
    const bool bIdle = m_pAnalyzer->IsDecoderIdle(&bRunning);
    if (bIdle || !bRunning || decoder.Differs(before)) m_pAnalyzer->SetDecoderSettings(decoder);
    m_binding.WriteServiceLists(lists);
}
