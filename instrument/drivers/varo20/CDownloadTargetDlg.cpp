/*
 * Takes one application record, turns it into X, Y, Z and sends it to the instrument target the
 * user picks. setSensor has to come before setDownloadData, which converts spectra with the
 * observer fixed there, and both before the dialog opens. OnInitDialog then checks the observer
 * and reads the targets one by one into m_targets and the combo, whose item data carries the
 * target number. The selection handlers redraw from these members, and OK sends the stored X, Y, Z
 * whatever colour space is on show.
 */
#include "CDownloadTargetDlg.h"

#include <charconv>
#include <string>
#include <vector>

#include "CalculateColorControl.h"
#include "DriverText.h"
#include "InstrumentState.h"
#include "StoredRecordReply.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CWaitCursor.h"
#include "FrameworkIds.h"
#include "Varo20Ids.h"

using driver_text::driverString;

namespace zeltvaro20 {

namespace {

using framework_ids::kTypeSpectral;
using framework_ids::kObserver10;
using framework_ids::kIlluminantC;
// Printed without decimals this is 99999000000, which just fills the 11 characters of a field.
constexpr double kLargest = 9.9999e10;
constexpr int kLastTarget = 20;
constexpr int kReadTimeout = 3;
constexpr int kWriteTimeout = 10;
// The error code that readTargetList takes as an empty target instead of a failure.
constexpr int kNothingStored = 20;
constexpr int kStateNoError = 200;
constexpr UINT kStringOverwrite = 20800;
constexpr int kValueIds[3] = {2303, 2304, 2305};
constexpr int kLabelIds[3] = {2308, 2309, 2310};
constexpr int kTargetLabelIds[3] = {2311, 2312, 2313};
constexpr int kTargetValueIds[3] = {2314, 2315, 2316};

// ",%11.0lf" from 1e10, ",%11.1lf" from 1e9, else ",%11.2lf"; in "C".
std::string field(double value) {
    const int decimals = value >= 1e10 ? 0 : value >= 1e9 ? 1 : 2;
    char text[64];
    // to_chars writes no terminator, so the length comes from the end pointer. A value too long
    // for the buffer gives length 0 and a field of 11 blanks; 12.5 becomes a comma, six blanks and
    // 12.50.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    const std::size_t length = error == std::errc() ? static_cast<std::size_t>(end - text) : 0;
    return "," + std::string(length < 11 ? 11 - length : 0, ' ') + std::string(text, length);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDownloadTargetDlg, CDialog)
    ON_BN_CLICKED(IDOK, OnBnClickedOk)
    ON_CBN_SELCHANGE(IDC_COLOR_SPACE, OnSelchangeColorSpace)
    ON_CBN_SELCHANGE(IDC_TARGET, OnSelchangeTarget)
END_MESSAGE_MAP()

CDownloadTargetDlg::CDownloadTargetDlg(CWnd* parent)
    : CDialog(IDD, parent), m_pCalc(std::make_unique<CalculateColorControl>()) {}

CDownloadTargetDlg::~CDownloadTargetDlg() = default;

void CDownloadTargetDlg::setSensor(ZeltVaro20Pro* sensor) {
    m_pSensor = sensor;
    // No sensor, or any observer other than the 10 degree one, counts as 2 degrees.
    m_nObserver = sensor != nullptr && sensor->getApplicationObserver() == kObserver10 ? kObserver10 : 2;
}

CString CDownloadTargetDlg::makeTdsCommand(int target, double X, double Y, double Z) {
    CString head;
    // Target 5 gives "TDS,05,3". Only the integer goes through Format; the values are added by
    // field, which ignores the locale.
    head.Format("TDS,%02d,3", target);
    const std::string text = std::string(head.GetString()) + field(X) + field(Y) + field(Z) + "\r\n";
    return CString(text.c_str());
}

bool CDownloadTargetDlg::setDownloadData(const DataPack& pack) {
    m_nDataType = pack.format.getType();
    // A pack without data goes on as an empty list and is refused at the end through the fill
    // values.
    std::vector<double> values = pack.data.empty() ? std::vector<double>{} : pack.data.front().values;
    if (m_nDataType == kTypeSpectral) {
        m_pCalc->setObsIll(m_nObserver, kIlluminantC);
        m_pCalc->setDataForCalculate(values, 1, 380, 780, kTypeSpectral);
        std::vector<double> result;
        m_pCalc->getCalculateData(result);
        // Missing results become 9.9999e11, ten times the limit, so an incomplete calculation
        // fails the test at the end.
        result.resize(15, kLargest * 10);
        m_X = result[0];
        m_Y = result[1];
        m_Z = result[2];
        // Kept apart because showDownloadData shows this figure for spectral data in place of the
        // one recalculated from X, Y, Z.
        m_spectralY = result[9];
    } else {
        // A record of two values gets 9.9999e11 as Z and is refused in the same way.
        values.resize(3, kLargest * 10);
        m_X = values[0];
        m_Y = values[1];
        m_Z = values[2];
    }
    // Replaces a name given earlier with setDataName. The members are already overwritten when the
    // result is false.
    m_strName = pack.name;
    // NaN compares false, so it is refused as well.
    return m_X <= kLargest && m_Y <= kLargest && m_Z <= kLargest;
}

void CDownloadTargetDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COLOR_SPACE, m_colorSpaceCombo);
    DDX_Control(pDX, IDC_TARGET, m_targetCombo);
    for (int i = 0; i < 3; ++i) {
        DDX_Text(pDX, kValueIds[i], m_downloadValues[i]);
        DDX_Text(pDX, kLabelIds[i], m_downloadLabels[i]);
        DDX_Text(pDX, kTargetValueIds[i], m_targetValues[i]);
        DDX_Text(pDX, kTargetLabelIds[i], m_targetLabels[i]);
    }
    DDX_Text(pDX, IDC_TARGET_TIME, m_strTargetTime);
}

BOOL CDownloadTargetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CString caption;
    GetWindowText(caption);
    SetWindowText(caption + "[" + m_strName + "]");
    const std::pair<UINT, int> spaces[] = {{20500, 1300}, {20501, 1500}, {20503, 1000}};
    for (const auto& [text, code] : spaces) {
        // The code is attached to the index AddString returns, so the choice does not depend on
        // the order of the entries.
        const int index = m_colorSpaceCombo.AddString(driverString(text));
        m_colorSpaceCombo.SetItemData(index, static_cast<DWORD_PTR>(code));
    }
    // The first entry stays selected when m_nColorSpace matches none of the three codes.
    m_colorSpaceCombo.SetCurSel(0);
    for (int index = 0; index < m_colorSpaceCombo.GetCount(); ++index)
        if (static_cast<int>(m_colorSpaceCombo.GetItemData(index)) == m_nColorSpace)
            m_colorSpaceCombo.SetCurSel(index);
    if (m_pSensor == nullptr) {
        // EndDialog only marks the dialog for closing, so the return is needed to keep the sensor
        // from being used below.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    int observerDigit = 0;
    // Only the result counts here, the digit is not used. A failure becomes the result of DoModal.
    if (const int result = m_pSensor->checkObserver(observerDigit); result != 0) {
        EndDialog(result);
        return TRUE;
    }
    m_targetCombo.ResetContent();
    {
        CWaitCursor wait;
        if (const int result = readTargetList(); result != 0) {
            EndDialog(result);
            return TRUE;
        }
    }
    if (m_targetCombo.GetCount() == 0) {
        // Every target belongs to another observer: nothing can be written.
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(FALSE);
    } else {
        // SetCurSel sends no selection message, so m_nTarget has to be set by hand.
        m_targetCombo.SetCurSel(0);
        m_nTarget = static_cast<int>(m_targetCombo.GetItemData(0));
    }
    // Called directly for the same reason; it fills the labels and both groups of values.
    OnSelchangeColorSpace();
    return TRUE;
}

int CDownloadTargetDlg::readTargetList() {
    for (int t = 1; t <= kLastTarget; ++t) {
        CString command;
        command.Format("TDR,%2d,3\r\n", t);
        CString reply;
        const int result = m_pSensor->doQuietCommunication(command, reply, kReadTimeout);
        CString item;
        item.Format("CH%02d : ", t);
        if (result != 0) {
            InstrumentState& state = *m_pSensor->getInstrumentState();
            // The exchange also fails for an empty target, and only the error code tells this from
            // a real failure, which ends the reading.
            if (state.getErrorCode() != kNothingStored) {
                m_pSensor->setErrorMessage(state.getErrorCode());
                return result;
            }
            // The expected error is taken back so that it does not remain as the instrument's
            // state.
            state.setErrorCode(kStateNoError);
            // An empty target gets an entry in the combo but none in m_targets, and showTargetData
            // recognises it by that.
            const int index = m_targetCombo.AddString(item);
            m_targetCombo.SetItemData(index, static_cast<DWORD_PTR>(t));
            continue;
        }
        DataPack pack;
        StoredRecordTexts texts;
        // The observer asked is the instrument's, not the application's.
        const int observer = replyField(reply, 24, 1) == "1" ? kObserver10 : 2;
        if (observer != m_pSensor->getObserverOfSettings())
            continue;
        // A record that cannot be decoded is not offered either. Listed as empty, it could be
        // overwritten without the question in OnBnClickedOk.
        if (!decodeStoredRecord(*m_pSensor, reply, true, t, pack, texts, observer))
            continue;
        const int index = m_targetCombo.AddString(item + replyField(reply, 29, 9));
        m_targetCombo.SetItemData(index, static_cast<DWORD_PTR>(t));
        m_targets[t] = std::move(pack);
    }
    return 0;
}

void CDownloadTargetDlg::OnSelchangeColorSpace() {
    if (const int selected = m_colorSpaceCombo.GetCurSel(); selected >= 0)
        m_nColorSpace = static_cast<int>(m_colorSpaceCombo.GetItemData(selected));
    updateAxisLabels();
    showTargetData();
    showDownloadData();
}

void CDownloadTargetDlg::OnSelchangeTarget() {
    if (const int selected = m_targetCombo.GetCurSel(); selected >= 0)
        m_nTarget = static_cast<int>(m_targetCombo.GetItemData(selected));
    showTargetData();
}

void CDownloadTargetDlg::OnBnClickedOk() {
    UpdateData(TRUE);
    const int selected = m_targetCombo.GetCurSel();
    if (selected < 0)
        return;
    // The time text shows whether the target is occupied: showTargetData sets it to "not
    // available" when there is no record, and then nothing is asked.
    if (m_strTargetTime != driverString(kStringNotAvailable) &&
        AfxMessageBox(driverString(kStringOverwrite), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    const CString command = makeTdsCommand(static_cast<int>(m_targetCombo.GetItemData(selected)), m_X, m_Y, m_Z);
    CWaitCursor wait;
    CString reply;
    // A failed write leaves the dialog open, so the user can try again or choose another target.
    if (m_pSensor->doCommunication(command, reply, kWriteTimeout) != 0)
        return;
    if (const int space = m_colorSpaceCombo.GetCurSel(); space >= 0)
        m_nColorSpace = static_cast<int>(m_colorSpaceCombo.GetItemData(space));
    CDialog::OnOK();
}

}  // namespace zeltvaro20
