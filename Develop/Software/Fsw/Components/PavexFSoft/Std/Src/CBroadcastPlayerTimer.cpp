// The player's periodic work: the service tree, the decoder's state and format, the sinks' EDIDs and the
// partner's play state.
#include "CBroadcastPlayer.h"
#include "CDbTa.h"
#include "generator/PavexCommon.h"
#include "generator/database/CParameterDatabase.h"

namespace {

constexpr std::uint32_t kFirstPollTick = 3;  // the play state is polled from the tick after it

double NumberOf(const CParValue& value) {
    if (const double* real = std::get_if<double>(&value)) return *real;
    if (const long* integer = std::get_if<long>(&value)) return static_cast<double>(*integer);
    return 0.0;
}

}  // namespace

void CBroadcastPlayer::OnTimer() {
    if (!m_bActive) return;
    const std::uint32_t tick = ++m_iTickCount;
    if (!IsCurrent()) return;

    if (m_pAnalyzer != nullptr) {
        const std::uint32_t treeCount = m_pAnalyzer->GetTreeCount();
        if (treeCount != 0 && treeCount != m_iLastTreeCount) {
            m_iLastTreeCount = treeCount;
            UpdateServiceLists(-1, -1, -1, false);
        }
        DecoderStatus status;
        m_pAnalyzer->GetDecoderStatus(&status);
        if (status.changed != 0) {
            if (status.state == 1) {
                PavexCommon::SetSteadyError(PavexError::ERR_DECODER_SYNCHRONISING);
            } else if (status.state == 2 || status.state == 3) {
                PavexCommon::ResetSteadyError(PavexError::ERR_DECODER_SYNCHRONISING);
            }
        }
        if (status.state == 3) UpdateDecodedFormat();
    }

    PublishEdid(CDBAVPlayer::Sink::Hdmi);
    PublishEdid(CDBAVPlayer::Sink::Vga);

    if (tick > kFirstPollTick && m_iNextPollTick < tick) {
        m_iNextPollTick = tick + 1;
        PollPlayState();
    }
}

// The decoder's information, when it is new, becomes the stream texts and the format of the outputs.
void CBroadcastPlayer::UpdateDecodedFormat() {
    std::uint32_t infoCount = 0;
    m_pAnalyzer->GetInfoCount(&infoCount);
    if (infoCount == 0 || infoCount == m_iLastInfoCount) return;
    m_iLastInfoCount = infoCount;
    DecoderInformation info;
    m_pAnalyzer->GetDecoderInfo(&info);
    m_binding.WriteStreamInfo(&info);

    bool bChanged = false;
    std::int32_t error = 0;
    HdmiConfig hdmi;
    AnalogConfig analog;
    m_interfaces.TakeHdmiConfig(&hdmi, false);
    m_interfaces.TakeAnalogConfig(&analog, false);
    {
        CSectionLock lock(m_binding.Lock());
        CDBInterfaceSettings& av = m_binding.m_avSettings;
        AvVideoRecord video = av.m_video;
        video.height = info.output.height;
        video.width = info.output.width;
        video.interlaced = info.output.scan == 2;
        video.frameRate = info.output.frameRate;
        AvAudioRecord audio = av.m_audio;
        audio.samplingRate = info.audio.samplingRate;
        audio.channelCount = 2;
        const bool bVideo = av.m_video.Update(video) != 0;
        const bool bAudio = av.m_audio.Update(audio) != 0;
        bChanged = bVideo || bAudio;
        if (bChanged) {
            error = DeriveOutputFormats(hdmi, analog);
            av.m_video.SetChanged(false);
            av.m_audio.SetChanged(false);
        }
    }
    if (!bChanged) return;
    m_interfaces.ApplyConfigs(&hdmi, &analog);
    m_binding.WriteInterfaceAvailability();
    if (error == 0) {
        PavexCommon::ResetError(PavexError::ERR_FORMAT_NOT_DELIVERABLE);
    } else {
        PavexCommon::SetError(error);
    }
}

void CBroadcastPlayer::PublishEdid(CDBAVPlayer::Sink sink) {
    const bool bHdmi = sink == CDBAVPlayer::Sink::Hdmi;
    if (!(bHdmi ? m_interfaces.IsHdmiEdidChanged() : m_interfaces.IsVgaEdidChanged())) return;
    // Taken and acknowledged in one step: an EDID the outputs read while this one is being written keeps
    // its mark and is published at the next tick instead of being acknowledged unseen.
    EdidText text;
    EdidBytes bytes;
    if (bHdmi) {
        m_interfaces.GetHdmiEdidText(&text, true);
        m_interfaces.GetHdmiEdidBytes(&bytes, true);
    } else {
        m_interfaces.GetVgaEdidText(&text, true);
        m_interfaces.GetVgaEdidBytes(&bytes, true);
    }
    if (!text.IsNone()) m_binding.WriteEdidText(sink, text.Text());
    if (!bytes.IsNone()) m_binding.WriteEdidBytes(sink, bytes.Bytes().data(), bytes.Length());
}

void CBroadcastPlayer::PollPlayState() {
    if (m_pPlayControl == nullptr) return;
    long command = 0;
    double partnerTime = 0.0;
    long packetCode = 0;
    long serial = 0;
    {
        CDbTaRead read;
        const HRESULT result = read.Create(CSmartPtr<IBTTransactionControl>(m_pPlayControl->GetDatabase()->ReadControl()));
        if (FAILED(result)) return;
        command = static_cast<long>(NumberOf(read->Read("ReadTAPlay:Play:AVPlayerCommand").value));
        if (command == 1 || command == 2) partnerTime = NumberOf(read->Read("ReadTAPlay:Play:CurrentTime").value);
        packetCode = static_cast<long>(NumberOf(read->Read("ReadTAPlay:Play:TsPacketLength").value));
        serial = static_cast<long>(NumberOf(read->Read("ReadTAPlay:Play:TsSerialOutput").value));
        read.Finish();
    }
    switch (command) {
    case 0: {
        double stored = 0.0;
        {
            CSectionLock lock(m_binding.Lock());
            stored = m_binding.m_timing.currentTime;
        }
        if (stored != 0.0) m_binding.WriteCurrentTime(0.0);
        break;
    }
    case 1:
    case 2: m_binding.WriteCurrentTime(partnerTime); break;
    case 3: m_binding.WriteCurrentTime(0.0); break;
    default: break;
    }

    const std::int32_t packetLength = packetCode == 1 ? 204 : packetCode == 2 ? 208 : 188;
    const bool bSerial = serial == 1;
    bool bChanged = false;
    {
        CSectionLock lock(m_binding.Lock());
        TransportStreamRecord& ts = m_binding.m_avSettings.m_transportStream;
        if (ts.packetLength != packetLength || ts.firstFlag != bSerial) {
            ts.packetLength = packetLength;
            ts.firstFlag = bSerial;
            ts.changed = true;
            bChanged = true;
        }
    }
    if (bChanged) m_binding.WriteTsInterface();
}
