// The channel files of the editor (".ucf": a channel read from the instrument and saved, a file checked and
// written into a channel) and the calibrations of a channel.

#include <optional>
#include <vector>

#include "CEditCalDataVaro40Dlg.h"
#include "CsvLine.h"
#include "FrameworkIds.h"
#include "SetupStatus.h"
#include "UserChannelFile.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "mfc/CFileDialog.h"
#include "mfc/CWaitCursor.h"
#include "win32/Module.h"

namespace zeltvaro40 {

namespace {

using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

constexpr const char* kExtension = "ucf";
constexpr const char* kFilter = "*.ucf|*.ucf||";
constexpr int kTableWavelength = 0;
constexpr int kTableLevel = 1;
// The ID reply: the two-letter code, its two digits and a comma, then the ID in ten characters.
constexpr int kIdInReply = 5;

CString channelFileStart() { return CString(programFolder()) + "*." + kExtension; }

}  // namespace

void CEditCalDataVaro40Dlg::OnLoadChannel() {
    const int channel = selectedChannel();
    if (channel <= 0)
        return;
    CFileDialog dialog(TRUE, kExtension, channelFileStart(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, nullptr);
    if (dialog.DoModal() == IDOK) {
        if (loadChannelFile(channel, dialog.GetPathName()))
            rereadChannels();
        else
            AfxMessageBox(IDS_FILE_FORMAT, MB_OK);
    }
    updateButtons();
}

bool CEditCalDataVaro40Dlg::loadChannelFile(int channel, const CString& path) {
    try {
        CFile file(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
        CArchive archive(&file, CArchive::load);
        m_pUserCalData->Serialize(archive);
        archive.Close();
    } catch (CException* e) {
        e->Delete();
        return false;
    }
    m_pUserCalData->setLoaded(true);
    if (!varo40::hasChannelFileMarkers(m_pUserCalData->getWaveMarker(), m_pUserCalData->getLevelMarker()))
        return false;
    // The ID goes into a command line as it stands in the file: it is checked before anything is sent.
    const std::optional<CString> id = varo40::channelFileId(m_pUserCalData->getId());
    return id && sendChannel(channel, *id) == kResultOk;
}

int CEditCalDataVaro40Dlg::sendChannel(int channel, const CString& id) {
    CWaitCursor wait;
    const varo40::ChannelWrites writes =
        varo40::channelWrites(channel, id, m_pUserCalData->getWaveFlag(), m_pUserCalData->getWaveTable(),
                              m_pUserCalData->getLevelFlag(), m_pUserCalData->getLevelTable());
    for (const CString& command : writes.commands) {
        const int result = sendWrite(command);
        if (result != kResultOk)
            return result;
    }
    return writes.complete ? kResultOk : kResultInstrumentError;
}

void CEditCalDataVaro40Dlg::OnSaveChannel() {
    const int channel = selectedChannel();
    if (channel <= 0)
        return;
    CFileDialog dialog(FALSE, kExtension, channelFileStart(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter,
                       nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    // A channel that could not be read whole is not saved; the strategy has reported why.
    if (readChannel(channel) == kResultOk)
        saveChannelFile(dialog.GetPathName());
}

int CEditCalDataVaro40Dlg::readChannelTable(int table, int channel, std::vector<double>& values) {
    for (int point = 0; point < framework_ids::kSpectrumPoints; ++point) {
        CString command;
        command.Format(varo40::commands::kReadChannelPoint, table, channel, point);
        CString reply;
        const int result = sendRead(command, reply);
        if (result != kResultOk)
            return result;
        const std::optional<double> value = varo40::valueOfHex(CsvLine(reply).getField(2).view());
        if (!value)
            return m_pSensor->refuseUnreadableReply();
        values.push_back(*value);
    }
    return kResultOk;
}

int CEditCalDataVaro40Dlg::readChannel(int channel) {
    CWaitCursor wait;
    // Each table into a fresh one: the record's own tables hold 401 values already.
    std::vector<std::vector<double>> tables(2);
    int flags[2] = {0, 0};
    for (const int table : {kTableLevel, kTableWavelength}) {
        CString command;
        command.Format(varo40::commands::kReadChannelPoint, table, channel, 0);
        CString reply;
        // An empty table answers the probe with an error: the file then goes without it.
        if (sendRead(command, reply) != kResultOk)
            continue;
        flags[table] = 1;
        const int result = readChannelTable(table, channel, tables[static_cast<std::size_t>(table)]);
        if (result != kResultOk)
            return result;
    }
    CString command;
    command.Format(varo40::commands::kReadChannelId, channel);
    CString reply;
    const int result = sendRead(command, reply);
    if (result != kResultOk)
        return result;
    m_pUserCalData->setId(reply.Mid(kIdInReply, varo40::kMaxChannelIdLength).TrimLeft(' '));
    m_pUserCalData->setLevelFlag(flags[kTableLevel]);
    if (flags[kTableLevel] != 0)
        m_pUserCalData->setLevelTable(tables[kTableLevel]);
    m_pUserCalData->setWaveFlag(flags[kTableWavelength]);
    if (flags[kTableWavelength] != 0)
        m_pUserCalData->setWaveTable(tables[kTableWavelength]);
    return kResultOk;
}

void CEditCalDataVaro40Dlg::saveChannelFile(const CString& path) {
    m_pUserCalData->setWaveMarker(varo40::kWaveMarker);
    m_pUserCalData->setLevelMarker(varo40::kLevelMarker);
    try {
        CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        CArchive archive(&file, CArchive::store);
        m_pUserCalData->Serialize(archive);
        archive.Close();
        file.Close();
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
        return;
    }
    m_pUserCalData->setLoaded(true);
}

void CEditCalDataVaro40Dlg::OnWaveCal() {
    const int channel = selectedChannel();
    if (channel <= 0)
        return;
    SetupStatus* status = m_pSensor->getSetupStatus();
    const int kept = status->getCalibrationCh();
    // The source is measured without any user calibration.
    selectActiveChannel(0);
    const INT_PTR result = m_pSensor->runWavelengthCalibration(channel, channelId(channel));
    selectActiveChannel(kept);
    if (result == IDOK) {
        m_list.SetSelectionMark(channel);
        m_bFollowOn = true;
        OnLevelCal();
        return;
    }
    rereadChannels();
    m_list.SetSelectionMark(channel);
    updateButtons();
}

void CEditCalDataVaro40Dlg::OnLevelCal() {
    const int channel = selectedChannel();
    if (channel <= 0)
        return;
    SetupStatus* status = m_pSensor->getSetupStatus();
    const int kept = status->getCalibrationCh();
    // Straight after its wavelength calibration the channel measures with its new wavelength table.
    selectActiveChannel(m_bFollowOn ? channel : 0);
    m_bFollowOn = false;
    m_pSensor->runLevelCalibration(channel, channelId(channel));
    selectActiveChannel(kept);
    rereadChannels();
    m_list.SetSelectionMark(channel);
    updateButtons();
}

}  // namespace zeltvaro40
