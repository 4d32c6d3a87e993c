// The channel files of the editor: a channel read from the instrument and saved, a file read, confirmed
// and written into the instrument.

#include <string>
#include <vector>

#include "CCheckCalDataDlg.h"
#include "CEditCalDataVaro20Dlg.h"
#include "COptionalCalibrationVaro20Dlg.h"
#include "CapIterator.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "InstrumentId.h"
#include "SetupCapability.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CFileDialog.h"
#include "mfc/CFileException.h"
#include "mfc/CStdioFile.h"
#include "mfc/CWaitCursor.h"
#include "win32/Module.h"
#include "Varo20Ids.h"

namespace zeltvaro20 {

namespace {

using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

constexpr const char* kExtension = "csc";
constexpr const char* kFilter = "*.csc|*.csc||";
constexpr UINT kStringOtherBody = 20802;
constexpr const char* kCommandRead = "CDR,%02d\r\n";
constexpr const char* kCommandValues = "CNT\r\n";
constexpr const char* kCommandWrite = "CDS,%02d,%d,%d,%9s\r\n";
constexpr const char* kCommandInfo = "CNT,%16s,%16s,%16s\r\n";
constexpr const char* kCommandTriple = "CNT,%s,%s,%s\r\n";

// The calibration-mode and observer codes of the instrument's digits in a channel file.
int modeCodeOf(int number) { return number == 0 ? 7 : number == 1 ? 1 : 2; }
int observerCodeOf(int number) {
    switch (number) {
    case 0: return 2;
    case 1: return 10;
    case 2: return 90;
    case 3: return 91;
    default: return 9;
    }
}

CString textOf(CapIterator* list, int code) { return list != nullptr ? list->Search(code) : CString(); }

}  // namespace

CString CEditCalDataVaro20Dlg::fileDialogStart() const {
    return CString(programFolder()) + "*." + kExtension;
}

void CEditCalDataVaro20Dlg::OnSave() {
    const int channel = markedChannel();
    if (channel <= 0 || m_sensor == nullptr)
        return;
    CFileDialog dialog(FALSE, kExtension, fileDialogStart(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    ChannelRecord record;
    if (readChannel(channel, record) == kResultOk)
        saveChannelFile(dialog.GetPathName(), record);
}

void CEditCalDataVaro20Dlg::OnLoad() {
    const int channel = markedChannel();
    if (channel <= 0 || m_sensor == nullptr)
        return;
    CFileDialog dialog(TRUE, kExtension, fileDialogStart(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    if (!loadChannelFile(dialog.GetPathName(), channel))
        AfxMessageBox(driver_text::driverString(kStringFileFormat));
    else if (m_sensor->checkCalibrationCh() == kResultOk)
        refreshList();
    updateButtons();
}

int CEditCalDataVaro20Dlg::readChannel(int channel, ChannelRecord& record) {
    CWaitCursor wait;
    CString command;
    command.Format(kCommandRead, channel);
    CString reply;
    int result = send(command, reply);
    if (result != kResultOk)
        return result;
    if (!readChannelHeader(reply, record)) {
        AfxMessageBox(driver_text::driverString(kStringFailedToReceive));
        return kResultInstrumentError;
    }
    result = send(kCommandValues, reply);
    if (result == kResultOk)
        readChannelValues(reply, record);
    return result;
}

void CEditCalDataVaro20Dlg::saveChannelFile(const CString& path, const ChannelRecord& record) {
    const std::string text = channelFileText(m_sensor->getInstrumentId()->getBodyNo(), record);
    try {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString(text.c_str());
        file.Close();
    } catch (CFileException* e) {
        e->ReportError();
        e->Delete();
    }
}

bool CEditCalDataVaro20Dlg::loadChannelFile(const CString& path, int channel) {
    ChannelRecord record;
    switch (readChannelFile(path, m_sensor->getInstrumentId()->getBodyNo(), record)) {
    case ChannelFileResult::OtherBody:
        AfxMessageBox(driver_text::driverString(kStringOtherBody));
        return false;
    case ChannelFileResult::BadFormat:
        return false;
    case ChannelFileResult::Ok:
        break;
    }
    SetupCapability* capability = m_sensor->getSetupCapability();
    const int mode = modeCodeOf(record.modeNumber);
    const int observer = observerCodeOf(record.observerNumber);
    CCheckCalDataDlg confirmation(this);
    confirmation.setChannel(channel);
    confirmation.setCalibrationMode(mode == 2, textOf(capability->getListCalMode(), mode));
    confirmation.setObserver(observer, textOf(capability->getListObserver(), observer));
    confirmation.setId(record.id);
    confirmation.setTargetData(record.target.data());
    confirmation.setSettingData(record.setting.data());
    confirmation.setColorSpace(m_colorSpace);
    if (confirmation.DoModal() == IDOK) {
        m_colorSpace = confirmation.getColorSpace();
        writeChannel(channel, record);
    }
    return true;
}

int CEditCalDataVaro20Dlg::writeChannel(int channel, const ChannelRecord& record) {
    CWaitCursor wait;
    std::vector<CString> commands;
    CString command;
    command.Format(kCommandWrite, channel, record.modeNumber, record.observerNumber, record.id.GetString());
    commands.push_back(command);
    for (std::size_t first = 0; first < record.info.size(); first += 3) {
        command.Format(kCommandInfo, record.info[first].GetString(), record.info[first + 1].GetString(),
                       record.info[first + 2].GetString());
        commands.push_back(command);
    }
    const auto addTriple = [&](const double* values) {
        command.Format(kCommandTriple, calibrationValueText(values[0]).GetString(),
                       calibrationValueText(values[1]).GetString(), calibrationValueText(values[2]).GetString());
        commands.push_back(command);
    };
    addTriple(record.target.data());
    // All four setting rows go out, whatever the mode: the instrument takes a channel whole.
    for (std::size_t row = 0; row < 4; ++row)
        addTriple(record.setting.data() + 3 * row);
    for (const CString& line : commands) {
        const int result = send(line);
        if (result != kResultOk)
            return result;
    }
    return kResultOk;
}

}  // namespace zeltvaro20
