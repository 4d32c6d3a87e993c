#include "CDBAVPlayer.h"

#include "CDBAVGenerator.h"
#include "PlayerStreamInfo.h"

namespace {

// "CommandStatus" of a command: stop 0, play running (2), pause paused (1).
long CommandStatusOf(std::int32_t iCommand) {
    switch (iCommand) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 2;
    default: return 0;
    }
}

void WriteTsParameters(IBTDatabaseTransaction* pTa, const TransportStreamRecord& ts) {
    const long available = ts.secondFlag ? OutputAvailability::kOn : OutputAvailability::kNotAvailable;
    pTa->Write("InterfaceSettings:TSAvailable", CParValue(available), 0);
    switch (ts.packetLength) {
    case 188: pTa->Write("InterfaceSettings:Ts:PacketLength", CParValue(0L), 0); break;
    case 204: pTa->Write("InterfaceSettings:Ts:PacketLength", CParValue(1L), 0); break;
    case 208: pTa->Write("InterfaceSettings:Ts:PacketLength", CParValue(2L), 0); break;
    default: break;  // a length the output does not know is not shown
    }
    pTa->Write("InterfaceSettings:Ts:Asi", CParValue(ts.firstFlag ? 0L : 1L), 0);
}

}  // namespace

void PlayerValueRecord::Set(std::int32_t v) {
    if (v == value) return;
    previous = value;
    value = v;
    changed = true;
}

void PlayerFileRecord::Set(const std::string& name) {
    if (name == text) return;
    text = name;
    changed = true;
}

void PlayerSelectionRecord::Set(std::int32_t iService, std::int32_t iVideo, std::int32_t iAudio) {
    if (iService == service && iVideo == video && iAudio == audio) return;
    service = iService;
    video = iVideo;
    audio = iAudio;
    changed = true;
}

void PlayerTimingRecord::Set(double start, double stop, std::int32_t resolution, std::int32_t aspect) {
    if (start == windowStart && stop == windowStop && resolution == videoResolution && aspect == videoAspectRatio)
        return;
    windowStart = start;
    windowStop = stop;
    videoResolution = resolution;
    videoAspectRatio = aspect;
    changed = true;
}

CDBAVPlayer::CDBAVPlayer() : CDBApplicationBinding("CDBAVPlayer") {
    m_avSettings.reset();
}

CDBAVPlayer::~CDBAVPlayer() = default;

void CDBAVPlayer::AttachReadTransaction(IBTTransactionControl* pIReadTa) {
    AttachRead(pIReadTa, [this](IBTDatabaseTransaction* pTransaction) {
        CSectionLock lock(Lock());
        Read(pTransaction, nullptr);
        m_command.changed = true;
        m_standard.changed = true;
        m_fileName.changed = true;
        m_selection.changed = true;
        m_timing.changed = true;
        m_avSettings.SetAllChanged(true);
    });
}

void CDBAVPlayer::AttachWriteTransaction(IBTTransactionControl* pIWriteTa) {
    AttachWrite(pIWriteTa);
    // The player is not active yet: this first write does not wait for it.
    const PlayerStreamInfoTexts texts = MakePlayerStreamInfoTexts(nullptr);
    WriteNow(CSmartPtr<IBTTransactionControl>(pIWriteTa), [&](CDbTaWrite& ta) {
        for (const auto& [path, text] : texts) ta->Write(path, CParValue(text), 0);
    });
}

void CDBAVPlayer::WriteCommandStatus(std::int32_t iCommand) {
    Publish([&](CDbTaWrite& ta) { ta->Write("CommandStatus", CParValue(CommandStatusOf(iCommand)), 0); });
}

void CDBAVPlayer::WriteStandard(std::int32_t iStandard) {
    const long standard = iStandard == 1 ? 1 : 0;
    Publish([&](CDbTaWrite& ta) { ta->Write("AVPlayer:Source:Standard", CParValue(standard), 0); });
}

void CDBAVPlayer::WriteCurrentTime(double time) {
    {
        CSectionLock lock(Lock());
        m_timing.currentTime = time;
    }
    Publish([&](CDbTaWrite& ta) { ta->Write("AVPlayer:CurrentTime", CParValue(time), 0); });
}

void CDBAVPlayer::WriteTsInterface() {
    TransportStreamRecord ts;
    {
        CSectionLock lock(Lock());
        ts = m_avSettings.m_transportStream;
    }
    Publish([&](CDbTaWrite& ta) { WriteTsParameters(ta, ts); });
}

void CDBAVPlayer::WriteInterfaceAvailability() {
    OutputAvailability availability;
    TransportStreamRecord ts;
    {
        CSectionLock lock(Lock());
        availability = ComputeOutputAvailability(m_avSettings.m_video, m_avSettings.m_hdmi,
                                                 m_avSettings.m_componentColour, m_avSettings.m_rgbSync.value);
        ts = m_avSettings.m_transportStream;
    }
    // Unlike the interface writer, any length other than 204 and 208 shows as 188 here.
    if (ts.packetLength != 204 && ts.packetLength != 208) ts.packetLength = 188;
    Publish([&](CDbTaWrite& ta) {
        WriteOutputs(ta, availability);
        WriteTsParameters(ta, ts);
    });
}

void CDBAVPlayer::WriteStreamInfo(const DecoderInformation* pInfo) {
    const PlayerStreamInfoTexts texts = MakePlayerStreamInfoTexts(pInfo);
    Publish([&](CDbTaWrite& ta) {
        for (const auto& [path, text] : texts) ta->Write(path, CParValue(text), 0);
    });
}

void CDBAVPlayer::WriteServiceLists(const PlayerServiceLists& lists) {
    if (lists.Empty()) return;
    Publish([&](CDbTaWrite& ta) {
        const auto list = [&](const char* pszPath, const std::optional<std::vector<std::string>>& entries) {
            if (entries) ta->Write(pszPath, CParValue(*entries), 0);
        };
        const auto select = [&](const char* pszPath, const std::optional<std::int32_t>& index) {
            if (index) ta->Write(pszPath, CParValue(long{*index}), 0);
        };
        list("AVPlayer:Source:ServiceList", lists.services);
        list("AVPlayer:Service:VideoServiceList", lists.videos);
        list("AVPlayer:Service:AudioServiceList", lists.audios);
        select("AVPlayer:Source:ServiceSelect", lists.serviceSelect);
        select("AVPlayer:Service:VideoServiceSelect", lists.videoSelect);
        select("AVPlayer:Service:AudioServiceSelect", lists.audioSelect);
    });
}

void CDBAVPlayer::WriteEdidText(Sink sink, const std::string& edid) {
    const char* pszPath = sink == Sink::Hdmi ? "DisplayData:Hdmi:EdidString" : "DisplayData:Vga:EdidString";
    Publish([&](CDbTaWrite& ta) { ta->Write(pszPath, CParValue(edid), 0); });
}

void CDBAVPlayer::WriteEdidBytes(Sink sink, const std::uint8_t* pBytes, std::uint32_t count) {
    CDBApplicationBinding::WriteEdidBytes(
        sink == Sink::Hdmi ? "DisplayData:Hdmi:EdidBinary" : "DisplayData:Vga:EdidBinary", pBytes, count);
}

std::int32_t CDBAVPlayer::WriteEdidFile(const char* pAbsoluteFilename, const std::uint8_t* pData,
                                        std::uint32_t length) {
    // The same file, the same rules (media folder only) as the generator's request.
    return CDBAVGenerator::WriteEdidFile(pAbsoluteFilename, pData, length);
}
