#include "CEditCalDataVaro40Dlg.h"

#include <cstdio>

#include "CEditCalIdDlg.h"
#include "CapIterator.h"
#include "DriverListStyle.h"
#include "DriverReply.h"
#include "FrameworkIds.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "UserChannelFile.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CWaitCursor.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/ControlStyles.h"

namespace zeltvaro40 {

namespace {

using framework_ids::kResultOk;

constexpr int kColumns = 4;
constexpr UINT kStringFirstTitle = 20600;
constexpr UINT kStringFirstWidth = 20610;
constexpr int kColumnId = 1;
constexpr int kColumnWavelength = 2;
constexpr int kColumnLevel = 3;
// A channel's list text: two digits of its calibration mode, then its ID.
constexpr int kIdInText = 2;
constexpr const char* kOn = "ON";
constexpr const char* kOff = "OFF";

bool holdsWavelength(int mode) {
    return mode == varo40::kCalWavelength || mode == varo40::kCalWavelengthNd ||
           mode == varo40::kCalWavelengthLevel || mode == varo40::kCalAll;
}

bool holdsLevel(int mode) {
    return mode == varo40::kCalLevel || mode == varo40::kCalLevelNd || mode == varo40::kCalWavelengthLevel ||
           mode == varo40::kCalAll;
}

}  // namespace

BEGIN_MESSAGE_MAP(CEditCalDataVaro40Dlg, CDialog)
    ON_BN_CLICKED(IDC_EDIT_ID, OnEditId)
    ON_BN_CLICKED(IDC_CLEAR, OnClear)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListChanged)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_LIST, OnListChanged)
    ON_NOTIFY(LVN_KEYDOWN, IDC_LIST, OnListChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, OnListChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST, OnListDblClick)
    ON_BN_CLICKED(IDC_LOAD, OnLoadChannel)
    ON_BN_CLICKED(IDC_SAVE, OnSaveChannel)
    ON_BN_CLICKED(IDC_WAVE_CAL, OnWaveCal)
    ON_BN_CLICKED(IDC_LEVEL_CAL, OnLevelCal)
    ON_BN_CLICKED(IDC_LENS_CHECK, OnCheckLens)
    ON_BN_CLICKED(IDC_LENS_WRITE, OnWriteLens)
    ON_BN_CLICKED(IDC_ND_CHECK, OnCheckNd)
    ON_BN_CLICKED(IDC_ND_WRITE, OnWriteNd)
    ON_CBN_SELCHANGE(IDC_ND_FILTER, updateNdCheckButton)
END_MESSAGE_MAP()

CEditCalDataVaro40Dlg::CEditCalDataVaro40Dlg(CWnd* parent) : CDialog(IDD, parent) {}

CEditCalDataVaro40Dlg::~CEditCalDataVaro40Dlg() = default;

void CEditCalDataVaro40Dlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Control(pDX, IDC_LENS, m_lensCombo);
    DDX_Control(pDX, IDC_ND, m_ndCombo);
    DDX_Control(pDX, IDC_LENS_ATTACHMENT, m_lensAttachmentCombo);
    DDX_Control(pDX, IDC_ND_FILTER, m_ndFilterCombo);
}

BOOL CEditCalDataVaro40Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    setUpList();
    refreshChannelList();
    fillAttachmentCombos();
    checkAttachmentData();
    updateNdCheckButton();
    updateButtons();
    return TRUE;
}

void CEditCalDataVaro40Dlg::setUpList() {
    driver_list::applyDriverListStyle(m_list);
    for (int column = 0; column < kColumns; ++column) {
        const CString width = varo40::driverString(kStringFirstWidth + static_cast<UINT>(column));
        m_list.InsertColumn(column, varo40::driverString(kStringFirstTitle + static_cast<UINT>(column)),
                            LVCFMT_CENTER, driver_reply::fieldInt(width));
    }
    for (int channel = 0; channel <= varo40::kLastChannel; ++channel) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", channel);
        m_list.InsertItem(channel, number);
    }
}

void CEditCalDataVaro40Dlg::refreshChannelList() {
    CapIterator* channels = m_pSensor->getSetupCapability()->getListCalList();
    if (channels != nullptr) {
        for (channels->First(); !channels->IsDone();) {
            const ItemMap item = channels->Next();
            if (item.id < 0 || item.id > varo40::kLastChannel)
                continue;
            const int mode = driver_reply::fieldInt(item.name.Left(kIdInText));
            m_list.SetItemText(item.id, kColumnId, item.name.Mid(kIdInText));
            m_list.SetItemText(item.id, kColumnWavelength, holdsWavelength(mode) ? kOn : kOff);
            m_list.SetItemText(item.id, kColumnLevel, holdsLevel(mode) ? kOn : kOff);
        }
    }
    m_list.SetSelectionMark(0);
}

int CEditCalDataVaro40Dlg::selectedChannel() const {
    const int mark = m_list.GetSelectionMark();
    // Channel 00 is the instrument's own calibration.
    if (m_list.GetSelectedCount() == 0 || mark <= 0 || mark > varo40::kLastChannel)
        return -1;
    return mark;
}

CString CEditCalDataVaro40Dlg::channelId(int channel) const { return m_list.GetItemText(channel, kColumnId); }

void CEditCalDataVaro40Dlg::updateButtons() {
    const int channel = selectedChannel();
    const BOOL selected = channel > 0 ? TRUE : FALSE;
    for (const int id : {IDC_EDIT_ID, IDC_CLEAR, IDC_LOAD, IDC_SAVE})
        GetDlgItem(id)->EnableWindow(selected);
    // A channel that holds data is cleared before it is calibrated again.
    const bool wavelength = selected && m_list.GetItemText(channel, kColumnWavelength) == kOn;
    const bool level = selected && m_list.GetItemText(channel, kColumnLevel) == kOn;
    GetDlgItem(IDC_WAVE_CAL)->EnableWindow(selected && !wavelength && !level ? TRUE : FALSE);
    GetDlgItem(IDC_LEVEL_CAL)->EnableWindow(selected && !level ? TRUE : FALSE);
}

void CEditCalDataVaro40Dlg::OnListChanged(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
    *pResult = 0;
    updateButtons();
}

void CEditCalDataVaro40Dlg::OnListDblClick(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
    *pResult = 0;
    if (selectedChannel() > 0)
        OnEditId();
}

int CEditCalDataVaro40Dlg::sendWrite(const CString& command) {
    CString reply;
    return m_pSensor->doCommunication(command, reply, varo40::kTimeoutSettings, true);
}

int CEditCalDataVaro40Dlg::sendRead(const CString& command, CString& reply) {
    return m_pSensor->doCommunication(command, reply, varo40::kTimeoutData, false);
}

void CEditCalDataVaro40Dlg::selectActiveChannel(int channel) {
    m_pSensor->getSetupStatus()->setCalibrationCh(channel);
    m_pSensor->setActiveCh();
}

void CEditCalDataVaro40Dlg::rereadChannels() {
    if (m_pSensor->checkCalibrationCh() == kResultOk)
        refreshChannelList();
}

void CEditCalDataVaro40Dlg::OnEditId() {
    const int channel = selectedChannel();
    if (channel > 0) {
        CEditCalIdDlg dialog(nullptr, varo40::kMaxChannelIdLength, CEditCharCtrl::CharSet::Varo40);
        dialog.setChannel(channel);
        dialog.setId(channelId(channel));
        if (dialog.DoModal() == IDOK) {
            CWaitCursor wait;
            if (m_pSensor->setCalibrationId(channel, dialog.getId()) == kResultOk)
                m_list.SetItemText(channel, kColumnId, dialog.getId());
        }
    }
    updateButtons();
}

bool CEditCalDataVaro40Dlg::resetChannelTables(int channel) {
    for (const int table : {0, 1}) {
        for (int point = 0; point < framework_ids::kSpectrumPoints; ++point) {
            double value = table == 0 ? framework_ids::kSpectrumFirstNm + point : 1.0;
            CString hex;
            m_pSensor->getDoubleToHex(value, hex);
            CString command;
            command.Format(varo40::commands::kWriteChannelPoint, table, channel, point, hex.GetString());
            // The answers do not matter, silence does: without an instrument each of the 802 writes would
            // wait out its own time-out.
            if (sendWrite(command) == framework_ids::kResultNoResponse)
                return false;
        }
    }
    return true;
}

void CEditCalDataVaro40Dlg::OnClear() {
    const int channel = selectedChannel();
    if (channel <= 0)
        return;
    // The channel in use goes at once, whatever the answer: the instrument must not measure with a
    // channel about to be deleted.
    if (channel == m_pSensor->getSetupStatus()->getCalibrationCh())
        selectActiveChannel(0);
    if (AfxMessageBox(IDS_CLEAR_CHANNEL, MB_OKCANCEL | MB_DEFBUTTON2) != IDOK) {
        updateButtons();
        return;
    }
    {
        CWaitCursor wait;
        if (resetChannelTables(channel)) {
            CString command;
            command.Format(varo40::commands::kDeleteChannel, channel);
            if (sendWrite(command) == kResultOk)
                rereadChannels();
        }
    }
    updateButtons();
}

}  // namespace zeltvaro40
