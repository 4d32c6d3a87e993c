// Turning the player's parameter changes into file opens, play commands and output settings.
#include <memory>

#include "CBroadcastPlayer.h"
#include "generator/PavexCommon.h"
#include "generator/PavexError.h"
#include "generator/media/Tsrelo.h"

// A private copy of the binding's records, taken by ApplySettings with the changed flags still
// set, so that the file reader, analyzer and outputs can be called without the lock. Corrections
// made on the way, such as a play turned into a stop, land in this copy and must be written back
// to the binding separately.
struct CBroadcastPlayer::Settings {
    PlayerValueRecord command;
    PlayerValueRecord standard;
    PlayerFileRecord fileName;
    PlayerSelectionRecord selection;
    PlayerTimingRecord timing;
    CDBInterfaceSettings av;
};

namespace {

// What a play file that was never chosen is called.
bool NamesNoChosenFile(const std::string& name) {
    return name.empty() || name == "OpenFile";
}

// ... or the live input.
bool NamesNoFile(const std::string& name) {
    return NamesNoChosenFile(name) || name == "Asi";
}

// A file that opens but is no transport stream shares its error number with one lacking tables in
// DescriptionError. Codes not listed become the general "not opened" error.
std::int32_t OpenError(std::int32_t result) {
    switch (result) {
    case TSRELO_ERR_CANNOT_OPEN: return PavexError::ERR_TS_FILE_NOT_READABLE;
    case TSRELO_ERR_NOT_TS: return PavexError::ERR_TS_FILE_NOT_DESCRIBED;
    default: return PavexError::ERR_TS_FILE_NOT_OPENED;
    }
}

std::int32_t DescriptionError(std::int32_t result) {
    switch (result) {
    case TSRELO_ERR_NO_TABLES: return PavexError::ERR_TS_FILE_NOT_DESCRIBED;
    case TSRELO_ERR_UNREADABLE: return PavexError::ERR_TS_FILE_NOT_READABLE;
    default: return PavexError::ERR_TS_FILE_NOT_OPENED;
    }
}

// Turns the length in bytes into the play-control code: 204 gives 1, 208 gives 2, and anything
// else, 188 included, gives 0.
std::int32_t PacketLengthCode(std::int32_t packetLength) {
    return packetLength == 204 ? 1 : packetLength == 208 ? 2 : 0;
}

}  // namespace

// Marking the command is enough to have the file opened again, because ApplySettings reopens on a
// changed command even if the file name is unchanged. The lock is given up first, as ApplySettings
// takes it itself.
std::int32_t CBroadcastPlayer::LoadAll() {
    {
        CSectionLock lock(m_binding.Lock());
        m_binding.m_command.changed = true;
        m_binding.m_avSettings.SetAllChanged(true);
    }
    return ApplySettings();
}

// Sets the flags without applying them; the next ApplySettings finds them and sends file,
// selection, timing and outputs again although their values may be the same. The command is forced
// to 0, so a play interrupted by another application does not resume by itself.
void CBroadcastPlayer::Restart() {
    {
        CSectionLock lock(m_binding.Lock());
        CDBAVPlayer& b = m_binding;
        b.m_command.Set(0);
        b.m_command.changed = true;
        b.m_fileName.changed = true;
        b.m_selection.changed = true;
        b.m_timing.changed = true;
        b.m_avSettings.SetAllChanged(true);
    }
    m_interfaces.Enable();
    ResetPlayControl();
    m_binding.WriteCommandStatus(0);
}

void CBroadcastPlayer::Stop() {
    {
        CSectionLock lock(m_binding.Lock());
        m_binding.m_command.Set(0);
        // Unlike in Restart the flag is cleared: the stop is carried out right here, and nothing
        // is left for ApplySettings to do about it.
        m_binding.m_command.changed = false;
    }
    m_interfaces.Disable();
    if (m_pAnalyzer != nullptr) m_pAnalyzer->StopAnalysis();
    ResetPlayControl();
    m_binding.WriteCommandStatus(0);
}

// Replaces the whole record, so that no file name or mode of an earlier play stays with the
// analyzer.
void CBroadcastPlayer::ResetPlayControl() {
    if (m_pAnalyzer != nullptr) m_pAnalyzer->SetPlayControl(AnalyzerPlayControl{});
}

// Copies the records and clears their flags in one locked step, so a change arriving later sets
// its flag again and is met by the next call. The copy is then worked through in order: command
// and file, play control, service selection, timing, outputs. Returns 0 when the player is not
// initialized or nothing has changed.
std::int32_t CBroadcastPlayer::ApplySettings() {
    if (!m_bInitialized) return 0;
    Settings s;
    {
        CSectionLock lock(m_binding.Lock());
        CDBAVPlayer& b = m_binding;
        s = Settings{b.m_command, b.m_standard, b.m_fileName, b.m_selection, b.m_timing, b.m_avSettings};
        b.m_command.changed = false;
        b.m_standard.changed = false;
        b.m_fileName.changed = false;
        b.m_selection.changed = false;
        b.m_timing.changed = false;
        b.m_avSettings.SetAllChanged(false);
    }
    const CDBInterfaceSettings& av = s.av;
    const bool bInterface =
        av.m_video.changeMask != 0 || av.m_audio.changeMask != 0 || av.m_hdmi.changed || av.m_componentColour.changed;
    // A changed standard matters only to a running play, command 1; a changed transport-stream
    // record is pushed in any state.
    bool bPushPlayControl = av.m_transportStream.changed || (s.standard.changed && s.command.value == 1);
    if (!s.command.changed && !s.fileName.changed && !s.selection.changed && !s.timing.changed && !bInterface &&
        !av.m_hdcp.changed && !av.m_scart.changed && !av.CompositePairChanged() && !av.m_rgbSync.changed &&
        !bPushPlayControl) {
        return 0;
    }

    bool bReopen = s.command.changed || s.fileName.changed;
    // A play asked for without a file cannot start: it stops as when the file cannot be opened, and says so
    // in the same words. The live input, or a file given up while playing, stops the play without a word.
    const bool bPlayWithoutFile = s.command.changed && s.command.value == 1 && NamesNoChosenFile(s.fileName.text);
    // Pause is turned into stop here as well. With play just requested, an empty name or
    // "OpenFile" ends in command 0 with an error, while "Asi" ends in command 0 with error 0.
    if (NamesNoFile(s.fileName.text) && s.command.value != 0) {
        s.command.value = 0;
        bReopen = true;
    }
    std::int32_t error = 0;
    if (bReopen) {
        bPushPlayControl = true;
        PavexCommon::ResetError();
        if (bPlayWithoutFile) {
            error = PavexError::ERR_TS_FILE_NOT_OPENED;
            PavexCommon::SetError(error);
        }
        switch (s.command.value) {
        case 0:
            m_pAnalyzer->StopAnalysis();
            break;
        case 1:
            error = OpenFile(s, bPushPlayControl);
            // A failed open becomes a stop here, so the status written below and the play control
            // pushed afterwards both carry 0.
            if (error != 0) s.command.value = 0;
            break;
        // Pausing needs no file work; PushPlayControl passes it on as mode 2.
        case 2:
            break;
        default:
            s.command.value = 0;
            break;
        }
        {
            CSectionLock lock(m_binding.Lock());
            // The command may have been corrected above; writing it back makes the next call start
            // from the state the player is really in.
            m_binding.m_command.value = s.command.value;
            m_binding.m_command.changed = false;
        }
        m_binding.WriteCommandStatus(s.command.value);
    }
    // Has to follow the open, which can replace the standard in the copy or turn the command into
    // a stop; the record is built from both.
    if (bPushPlayControl) PushPlayControl(s);
    if (s.selection.changed) UpdateServiceLists(s.selection.service, s.selection.video, s.selection.audio, false);
    if (s.timing.changed) {
        TimingMode mode;
        // The mode is read first so that fields other than resolution and aspect ratio keep their
        // values.
        m_pAnalyzer->GetTimingMode(&mode);
        mode.resolution = s.timing.videoResolution;
        mode.aspectRatio = s.timing.videoAspectRatio;
        m_pAnalyzer->SetTimingMode(mode);
        m_pAnalyzer->ApplyDecoderSettings();
    }
    if (bInterface) {
        HdmiConfig hdmi;
        AnalogConfig analog;
        m_interfaces.TakeHdmiConfig(&hdmi, false);
        m_interfaces.TakeAnalogConfig(&analog, false);
        std::int32_t derived = 0;
        {
            // Deriving needs the lock because it works on the binding's own records, while taking
            // and applying the configurations call the outputs and stay outside it.
            CSectionLock lock(m_binding.Lock());
            derived = DeriveOutputFormats(hdmi, analog);
        }
        // A format error replaces an earlier file error in the result, but the configurations are
        // applied all the same.
        if (derived != 0) error = derived;
        m_interfaces.ApplyConfigs(&hdmi, &analog);
    }
    if (av.m_hdcp.changed) m_interfaces.SetHdcp(av.m_hdcp.value);
    if (av.m_scart.changed) m_interfaces.SetScart(&av.m_scart);
    if (av.CompositePairChanged()) m_interfaces.SetComposite(av.m_macrovision.value, av.m_ntscPedestal.value);
    if (av.m_rgbSync.changed) m_interfaces.SetRgbSync(av.m_rgbSync.value);
    if (bInterface || av.m_rgbSync.changed) m_binding.WriteInterfaceAvailability();
    if (error != 0) PavexCommon::SetError(error);
    return error;
}

// Both configurations are built before the verdict, so a refusal by one does not keep the other
// from being filled. With a complete video, HDMI built and analog refused gives the error; with an
// incomplete one the same refusal gives 0.
std::int32_t CBroadcastPlayer::DeriveOutputFormats(HdmiConfig& hdmi, AnalogConfig& analog) {
    CDBInterfaceSettings& av = m_binding.m_avSettings;
    const bool bComplete = av.m_video.IsComplete();
    const bool bHdmi = av.BuildHdmiConfig(hdmi);
    const bool bAnalog = av.BuildAnalogConfig(analog);
    // An incomplete format is not yet known, which is no failure.
    return bComplete && !(bHdmi && bAnalog) ? PavexError::ERR_FORMAT_NOT_DELIVERABLE : 0;
}

// Opens the play file and describes it to the analyzer; an error number leaves the player to stop.
std::int32_t CBroadcastPlayer::OpenFile(Settings& s, bool& bPushPlayControl) {
    // The play-control record holds no more: a longer name would play another file.
    if (s.fileName.text.size() > AnalyzerPlayControl::kMaxFileName) return PavexError::ERR_TS_FILE_NOT_OPENED;
    TSRELO_FILE_RECORD record{};
    if (const std::int32_t result = m_pITsrelo->Open(s.fileName.text.c_str(), &record); result != 0)
        return OpenError(result);

    // False only for a transport-stream file of the 208 kind; any other file, including one that
    // is no transport stream, gives true.
    const bool bTsOutput = !(record.iFileType == TSRELO_FILE_TS && record.iSubKind == TSRELO_TS_208);
    bool bTsOutputChanged = false;
    {
        CSectionLock lock(m_binding.Lock());
        TransportStreamRecord& ts = m_binding.m_avSettings.m_transportStream;
        // Compared under the lock so that the flag is published only when it really differs.
        // Publishing itself waits until the lock is released, and the copy is set too so that both
        // agree.
        if (ts.secondFlag != bTsOutput) {
            ts.secondFlag = bTsOutput;
            bTsOutputChanged = true;
        }
        s.av.m_transportStream.secondFlag = bTsOutput;
    }
    if (bTsOutputChanged) {
        bPushPlayControl = true;
        m_binding.WriteTsInterface();
    }

    DecoderSettings decoder;
    m_pAnalyzer->GetDecoderSettings(&decoder);
    // The configured packet length applies to transport-stream files alone; other types get 0. The
    // remaining decoder settings are kept, as they were read just before.
    decoder.packetLengthWord = static_cast<std::uint16_t>(
        record.iFileType == TSRELO_FILE_TS ? s.av.m_transportStream.packetLength : 0);
    m_pAnalyzer->PutDecoderSettings(&decoder);
    // With a timing change pending, ApplySettings applies the decoder settings itself once the new
    // mode is set, so doing it here would apply them twice.
    if (!s.timing.changed) m_pAnalyzer->ApplyDecoderSettings();

    std::int32_t atsc = 0;
    if (record.iFileType != TSRELO_FILE_TS) {
        // Without a description the analyzer takes the services from the live stream.
        m_pAnalyzer->SetFileInfo(record.iFileType, record.szName, nullptr, &atsc);
        return 0;
    }
    auto block = std::make_unique<TSRELO_TS_INFO>();
    if (const std::int32_t result = m_pITsrelo->GetInfo(record, block.get()); result != 0)
        return DescriptionError(result);
    m_pAnalyzer->SetFileInfo(CAnalyzer::kFileWithDescription, record.szName, block->abData, &atsc);
    // The standard found in the file overrules the one set. The copy is corrected for the play
    // control pushed next, the binding for later calls, and the new value is then published
    // outside the lock.
    if (atsc != s.standard.value) {
        s.standard.value = atsc;
        {
            CSectionLock lock(m_binding.Lock());
            m_binding.m_standard.value = atsc;
        }
        m_binding.WriteStandard(atsc);
    }
    return 0;
}

// The record starts fresh on each call and just a play fills in the file fields; pause and stop
// send the mode without them.
void CBroadcastPlayer::PushPlayControl(const Settings& s) {
    AnalyzerPlayControl record;
    switch (s.command.value) {
    case 1:
        record.mode = 1;
        record.fileName = s.fileName.text;
        record.packetLengthCode = PacketLengthCode(s.av.m_transportStream.packetLength);
        record.serial = s.av.m_transportStream.firstFlag ? 1 : 0;
        record.standard = s.standard.value == 1 ? 1 : 0;
        break;
    case 2:
        record.mode = 2;
        break;
    default:
        record.mode = 0;
        break;
    }
    m_pAnalyzer->SetPlayControl(record);
    // Needed for a play that turned into a stop because the open failed: ApplySettings then went
    // through its play branch and has not stopped the analysis.
    if (s.command.value == 0) m_pAnalyzer->StopAnalysis();
}
