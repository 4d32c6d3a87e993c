/*
 * Builds the channel list of the calibration dialog, keeps its buttons in step with the selection
 * and passes commands to the instrument. setUpList creates one row per channel, so that row and
 * channel number are the same, and refreshList fills the rows from the lists of the setup
 * capability. On the way it stores each listed channel's observer in m_channelObservers, from
 * which updateButtons decides whether a calibration may start. The list's notifications lead back
 * to updateButtons, apart from the double click, which goes to OnEditId.
 */
#include "CEditCalDataVaro20Dlg.h"

#include <cstdio>

#include "CapIterator.h"
#include "DriverReply.h"
#include "DriverText.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "ZeltVaro20Pro.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/ControlStyles.h"

namespace zeltvaro20 {

namespace {

constexpr COLORREF kListBackground = 0xC0C0C0;
constexpr COLORREF kListTextBackground = 0xD2D2D2;
constexpr int kChannelColumns = 4;
// Titles and widths are consecutive string resources: column 2 takes its title from 20602 and its
// width from 20612.
constexpr UINT kStringFirstTitle = 20600;
constexpr UINT kStringFirstWidth = 20610;
constexpr int kChannelColumnId = 1;
constexpr int kChannelColumnMode = 2;
constexpr int kChannelColumnObserver = 3;
// A channel's list text: two digits of mode, two of observer, then the ID.
constexpr int kIdInText = 4;

}  // namespace

BEGIN_MESSAGE_MAP(CEditCalDataVaro20Dlg, CDialog)
    ON_BN_CLICKED(IDC_EDIT_ID, OnEditId)
    ON_BN_CLICKED(IDC_SINGLE, OnSingleCal)
    ON_BN_CLICKED(IDC_MATRIX, OnMatrixCal)
    ON_BN_CLICKED(IDC_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_CLEAR_ALL, OnClearAll)
    ON_BN_CLICKED(IDC_LOAD, OnLoad)
    ON_BN_CLICKED(IDC_SAVE, OnSave)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST, OnListDblClick)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_LIST, OnListClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_LIST, OnListKeyDown)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, OnListItemChanged)
    ON_BN_CLICKED(IDC_LENS_CHECK, OnCorrectionCheck)
    ON_BN_CLICKED(IDC_ND_CHECK, OnCorrectionCheck)
    ON_BN_CLICKED(IDC_LENS_LOAD, OnLensLoad)
    ON_BN_CLICKED(IDC_ND_LOAD, OnNdLoad)
    ON_BN_CLICKED(IDC_LENS_CLEAR, OnLensClear)
    ON_BN_CLICKED(IDC_ND_CLEAR, OnNdClear)
    ON_CBN_SELCHANGE(IDC_SLOT, OnSlotChange)
    ON_BN_CLICKED(IDC_WRITE, OnWrite)
    ON_BN_CLICKED(IDC_SLOT_CLEAR, OnSlotClear)
END_MESSAGE_MAP()

CEditCalDataVaro20Dlg::CEditCalDataVaro20Dlg(CWnd* parent) : CDialog(IDD, parent) {}

CEditCalDataVaro20Dlg::~CEditCalDataVaro20Dlg() = default;

void CEditCalDataVaro20Dlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Control(pDX, IDC_SLOT, m_slotCombo);
    DDX_Check(pDX, IDC_LENS_CHECK, m_lensCheck);
    DDX_Check(pDX, IDC_ND_CHECK, m_ndCheck);
}

BOOL CEditCalDataVaro20Dlg::PreTranslateMessage(MSG* pMsg) {
    // A tooltip sees the mouse only through relayed messages. Messages can arrive before the tips
    // are created, hence the test of the window handle.
    if (m_lensTip.GetSafeHwnd() != nullptr)
        m_lensTip.RelayEvent(pMsg);
    if (m_ndTip.GetSafeHwnd() != nullptr)
        m_ndTip.RelayEvent(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CEditCalDataVaro20Dlg::OnInitDialog() {
    // The base class runs DoDataExchange, which attaches m_list and m_slotCombo; neither can be
    // used before.
    CDialog::OnInitDialog();
    setUpList();
    setUpCorrectionGroup();
    updateButtons();
    return TRUE;
}

void CEditCalDataVaro20Dlg::setUpList() {
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetBkColor(kListBackground);
    m_list.SetTextBkColor(kListTextBackground);
    // The columns keep their widths and order: the header takes no clicks.
    if (CHeaderCtrl* header = m_list.GetHeaderCtrl())
        header->EnableWindow(FALSE);
    for (int column = 0; column < kChannelColumns; ++column) {
        const CString width = driver_text::driverString(kStringFirstWidth + static_cast<UINT>(column));
        m_list.InsertColumn(column, driver_text::driverString(kStringFirstTitle + static_cast<UINT>(column)),
                            LVCFMT_CENTER, driver_reply::fieldInt(width));
    }
    // The rows are inserted once and in order. refreshList only changes their texts, and
    // markedChannel relies on the row index being the channel.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", channel);
        m_list.InsertItem(channel, number);
    }
    refreshList();
}

void CEditCalDataVaro20Dlg::refreshList() {
    // Without a sensor or its capability the rows keep what they show.
    SetupCapability* capability = m_sensor != nullptr ? m_sensor->getSetupCapability() : nullptr;
    if (capability == nullptr)
        return;
    // Channels carry only the number of their mode, so the names are collected before the channels
    // are read.
    m_modeNames.clear();
    if (CapIterator* modes = capability->getListCalMode()) {
        // Next returns the item and moves on, so the loop has no step of its own.
        for (modes->First(); !modes->IsDone();) {
            const ItemMap item = modes->Next();
            m_modeNames[item.id] = item.name;
        }
    }
    CapIterator* observers = capability->getListObserver();
    if (CapIterator* channels = capability->getListCalList()) {
        for (channels->First(); !channels->IsDone();) {
            const ItemMap item = channels->Next();
            // The ID serves as row and as index into m_channelObservers, so one outside the range
            // must not get further.
            if (item.id < 0 || item.id >= kChannelCount)
                continue;
            // A text of "0102ABC" means mode 1, observer 2 and the ID "ABC".
            const int mode = driver_reply::fieldInt(item.name.Left(2));
            const int observer = driver_reply::fieldInt(item.name.Mid(2, 2));
            m_list.SetItemText(item.id, kChannelColumnId, item.name.Mid(kIdInText));
            const auto name = m_modeNames.find(mode);
            // A mode without a known name leaves the cell empty instead of showing an older one.
            m_list.SetItemText(item.id, kChannelColumnMode, name != m_modeNames.end() ? name->second : CString());
            m_list.SetItemText(item.id, kChannelColumnObserver, observers != nullptr ? observers->Search(observer) : CString());
            // The cell holds only the observer's name; updateButtons needs the number.
            m_channelObservers[static_cast<std::size_t>(item.id)] = observer;
        }
    }
    // The mark returns to CH00, so the buttons for a single channel are off at the next update
    // until another channel is marked.
    m_list.SetSelectionMark(0);
}

int CEditCalDataVaro20Dlg::markedChannel() const {
    const int mark = m_list.GetSelectionMark();
    return mark >= 0 && mark < kChannelCount ? mark : -1;
}

void CEditCalDataVaro20Dlg::updateButtons() {
    // The mark can stay on a row after the selection is gone, so updateButtons also asks for the
    // number of selected rows.
    const int channel = markedChannel();
    // CH00 is the instrument's own channel: nothing of it can be changed.
    const bool selected = m_list.GetSelectedCount() > 0 && channel > 0;
    for (const int id : {IDC_EDIT_ID, IDC_CLEAR, IDC_LOAD, IDC_SAVE})
        GetDlgItem(id)->EnableWindow(selected ? TRUE : FALSE);
    bool calibratable = false;
    if (selected && m_sensor != nullptr) {
        const int observer = m_channelObservers[static_cast<std::size_t>(channel)];
        // Observer 0 goes with every setting; any other must equal the one in the setup status. A
        // channel with 2 cannot be calibrated while the status gives 1.
        calibratable = observer == 0 || observer == m_sensor->getSetupStatus()->getObserver();
    }
    GetDlgItem(IDC_SINGLE)->EnableWindow(calibratable ? TRUE : FALSE);
    GetDlgItem(IDC_MATRIX)->EnableWindow(calibratable ? TRUE : FALSE);
    // Deleting all channels depends on no selection.
    GetDlgItem(IDC_CLEAR_ALL)->EnableWindow(TRUE);
}

void CEditCalDataVaro20Dlg::OnListClick(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
    *pResult = 0;
    updateButtons();
}

void CEditCalDataVaro20Dlg::OnListDblClick(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
    *pResult = 0;
    // This path does not pass through the button, so OnEditId can also run while IDC_EDIT_ID is
    // disabled.
    OnEditId();
}

void CEditCalDataVaro20Dlg::OnListKeyDown(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
    *pResult = 0;
    // The key is reported before the list has acted on it; the new selection follows with
    // OnListItemChanged.
    updateButtons();
}

void CEditCalDataVaro20Dlg::OnListItemChanged(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
    *pResult = 0;
    updateButtons();
}

void CEditCalDataVaro20Dlg::OnOK() {
    // The slot is read while the controls still exist, for getAdapterSlot after closing. Having
    // none selected does not stop OK.
    takeSelectedSlot();
    CDialog::OnOK();
}

int CEditCalDataVaro20Dlg::send(const CString& command) {
    // For commands whose reply text does not matter; the result still tells whether the exchange
    // succeeded.
    CString reply;
    return send(command, reply);
}

int CEditCalDataVaro20Dlg::send(const CString& command, CString& reply) {
    // A missing sensor is reported like an instrument that does not answer, so callers need only
    // check the result.
    return m_sensor != nullptr ? m_sensor->doCommunication(command, reply, kTimeout) : kErrorNoResponse;
}

}  // namespace zeltvaro20
