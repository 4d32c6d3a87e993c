// The channel commands of the editor: the ID, the deletion of one or all channels and the user
// calibration of a channel.

#include "CEditCalDataVaro20Dlg.h"
#include "CEditCalIdDlg.h"
#include "COptionalCalibrationVaro20Dlg.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "InstrumentState.h"
#include "SetupStatus.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CWaitCursor.h"

namespace zeltvaro20 {

namespace {

using framework_ids::kResultOk;

constexpr UINT kStringAskClearChannel = 20651;
constexpr UINT kStringAskClearAll = 20652;
constexpr UINT kStringNoSingleInCh00 = 20653;
constexpr UINT kStringNoMatrixInCh00 = 20654;
constexpr const char* kCommandClear = "CHD,%2d\r\n";
constexpr const char* kCommandClearAll = "CAD\r\n";
constexpr const char* kCommandUserCalOn = "UCS,1\r\n";
constexpr const char* kCommandUserCalOff = "UCS,0\r\n";

}  // namespace

void CEditCalDataVaro20Dlg::OnEditId() {
    const int channel = markedChannel();
    if (channel < 0 || m_sensor == nullptr) {
        updateButtons();
        return;
    }
    CEditCalIdDlg dialog(this, kIdWidth, CEditCharCtrl::CharSet::Varo20);
    dialog.setChannel(channel);
    dialog.setId(m_list.GetItemText(channel, 1));
    if (dialog.DoModal() == IDOK) {
        CWaitCursor wait;
        if (m_sensor->setCalibrationId(channel, dialog.getId()) == kResultOk)
            m_list.SetItemText(channel, 1, dialog.getId());
    }
    updateButtons();
}

void CEditCalDataVaro20Dlg::clearChannels(UINT question, const CString& command) {
    if (AfxMessageBox(driver_text::driverString(question), MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONQUESTION) == IDOK) {
        CWaitCursor wait;
        if (send(command) == kResultOk && m_sensor->checkCalibrationCh() == kResultOk)
            refreshList();
    }
    updateButtons();
}

void CEditCalDataVaro20Dlg::OnClear() {
    const int channel = markedChannel();
    if (channel < 0) {
        updateButtons();
        return;
    }
    CString command;
    command.Format(kCommandClear, channel);
    clearChannels(kStringAskClearChannel, command);
}

void CEditCalDataVaro20Dlg::OnClearAll() { clearChannels(kStringAskClearAll, kCommandClearAll); }

void CEditCalDataVaro20Dlg::calibrate(bool matrix) {
    const int channel = markedChannel();
    if (channel == 0) {
        AfxMessageBox(driver_text::driverString(matrix ? kStringNoMatrixInCh00 : kStringNoSingleInCh00));
        updateButtons();
        return;
    }
    if (channel < 0 || m_sensor == nullptr) {
        updateButtons();
        return;
    }
    m_sensor->getSetupStatus()->setCalibrationCh(channel);
    if (m_sensor->setActiveCh() != kResultOk)
        return;
    if (send(kCommandUserCalOn) != kResultOk)
        return;

    COptionalCalibrationVaro20Dlg dialog(matrix, this);
    dialog.setSensor(m_sensor);
    dialog.setChannel(channel);
    dialog.setColorSpace(m_colorSpace);
    const bool calibrated = dialog.DoModal() == IDOK;
    if (calibrated)
        m_colorSpace = dialog.getColorSpace();

    // An instrument that stopped answering is not told to leave the calibration.
    bool left = false;
    if (m_sensor->getInstrumentState()->getErrorCode() != kErrorNoResponse) {
        if (send(kCommandUserCalOff) != kResultOk)
            return;
        left = true;
    }
    // A single calibration changed the channel only when it ended with OK; a matrix one may have
    // changed it either way, once the instrument left the calibration.
    const bool changed = matrix ? left : calibrated;
    if (changed && m_sensor->checkCalibrationCh() == kResultOk)
        refreshList();
    updateButtons();
}

}  // namespace zeltvaro20
