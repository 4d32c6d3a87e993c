#include "CDownloadTargetDlg.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "CalculateColorControl.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "InstrumentState.h"
#include "ItemIteratorList.h"
#include "Varo30Ids.h"
#include "Varo30Protocol.h"
#include "Varo30StoredRecords.h"
#include "ZeltVaro30.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CWaitCursor.h"
#include "win32/CommonControls.h"
#include "win32/Locale.h"

using driver_text::driverString;
using framework_ids::kResultOk;

namespace zeltvaro30 {

namespace {

using framework_ids::kObserver2;
using framework_ids::kObserver10;
using framework_ids::kIlluminantC;
using framework_ids::kTypeColorimetric;
using framework_ids::kTypeSpectral;
constexpr int kFirstSlot = 1;
// The instrument takes X, Y and Z below this.
constexpr double kTristimulusLimit = 1000000.0;
// Results of the standard calculation of a spectrum.
constexpr std::size_t kResultX = 0;
constexpr std::size_t kResultLuminance = 9;
constexpr std::size_t kResultChromaticityX = 10;
constexpr std::size_t kResultChromaticityY = 11;
// Positions of x and y among the eight colour items.
constexpr std::size_t kItemX = 4;
constexpr std::size_t kItemY = 5;
constexpr const char* kReadTarget = "TDR,1,%d,0,%d\r\n";
// Fields 2 to 9 of the "&" line: Lv, X, Y, Z, x, y, u', v'; stored as X, Y, Z, Lv, x, y, u', v'.
constexpr int kFirstColorField = 2;
constexpr int kColorFields = 8;
constexpr std::size_t kStoredOrder[kColorFields] = {1, 2, 3, 0, 4, 5, 6, 7};

bool isWritable(double value) { return std::isfinite(value) && value != static_cast<double>(FLT_MAX); }

}  // namespace

BEGIN_MESSAGE_MAP(CDownloadTargetDlg, CDialog)
    ON_BN_CLICKED(IDOK, OnBnClickedOk)
    ON_CBN_SELCHANGE(IDC_COLOR_SPACE, OnSelchangeColorSpace)
    ON_EN_CHANGE(IDC_TARGET_NO, OnChangeTargetNo)
END_MESSAGE_MAP()

CDownloadTargetDlg::CDownloadTargetDlg(CWnd* parent)
    : CDialog(IDD, parent), m_calculator(std::make_unique<CalculateColorControl>()) {}

CDownloadTargetDlg::~CDownloadTargetDlg() = default;

void CDownloadTargetDlg::setSensor(ZeltVaro30* sensor) {
    m_sensor = sensor;
    m_calculationObserver = sensor != nullptr && sensor->getApplicationObserver() == kObserver10 ? kObserver10 : kObserver2;
    ItemIteratorList observers{m_calculationObserver};
    ItemIteratorList illuminants{kIlluminantC};
    m_calculator->setObserverAndIlluminant(&observers, &illuminants);
}

bool CDownloadTargetDlg::setDownloadData(DataPack& record) {
    m_type = record.format.getType();
    m_name = record.name;
    if (record.data.empty())
        return false;
    std::vector<double> values = record.data.front().values;
    if (m_type == kTypeSpectral) {
        if (values.size() != static_cast<std::size_t>(framework_ids::kSpectrumPoints) || m_sensor == nullptr)
            return false;
        m_calculator->setObsIll(m_sensor->getApplicationObserver(), kIlluminantC);
        m_calculator->setDataForCalculate(values, framework_ids::kSpectrumPitchNm, framework_ids::kSpectrumFirstNm,
                                          framework_ids::kSpectrumLastNm, kTypeSpectral);
        std::vector<double> results;
        m_calculator->getCalculateData(results);
        if (results.size() <= kResultChromaticityY)
            return false;
        m_X = results[kResultX];
        m_Y = results[kResultX + 1];
        m_Z = results[kResultX + 2];
        m_luminance = results[kResultLuminance];
        m_x = results[kResultChromaticityX];
        m_y = results[kResultChromaticityY];
    } else {
        if (values.size() < 3)
            return false;
        m_X = values[0];
        m_Y = values[1];
        m_Z = values[2];
        const std::vector<ItemValue> items = calculateTargetColor(m_X, m_Y, m_Z);
        m_x = items[kItemX].value;
        m_y = items[kItemY].value;
    }
    // A value that is no number passes every comparison with the limit; a chromaticity that could not be
    // computed would go to the instrument as the largest single.
    for (const double value : {m_X, m_Y, m_Z})
        if (!std::isfinite(value) || value >= kTristimulusLimit)
            return false;
    return isWritable(m_x) && isWritable(m_y);
}

void CDownloadTargetDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COLOR_SPACE, m_colorSpaceBox);
    DDX_Control(pDX, IDC_TARGET_SPIN, m_spin);
    for (int i = 0; i < 3; ++i) {
        DDX_Text(pDX, IDC_DOWNLOAD_VALUES[i], m_downloadValues[i]);
        DDX_Text(pDX, IDC_TARGET_VALUES[i], m_targetValues[i]);
        DDX_Text(pDX, IDC_DOWNLOAD_LABELS[i], m_downloadLabels[i]);
        DDX_Text(pDX, IDC_TARGET_LABELS[i], m_targetLabels[i]);
    }
    DDX_Text(pDX, IDC_TARGET_NO, m_targetNo);
    DDV_MinMaxInt(pDX, m_targetNo, kFirstSlot, kStoredTargets);
}

BOOL CDownloadTargetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CString caption;
    GetWindowText(caption);
    SetWindowText(caption + "[" + m_name + "]");
    if (m_sensor == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    const std::pair<UINT, int> spaces[] = {
        {kTextLvxy, kColorSpaceLvxy}, {kTextLvuv, kColorSpaceLvuv}, {kTextXyz, kColorSpaceXyz}};
    for (const auto& [text, code] : spaces)
        m_colorSpaceBox.SetItemData(m_colorSpaceBox.AddString(driverString(text)), static_cast<DWORD_PTR>(code));
    m_colorSpaceBox.SetCurSel(0);
    for (int i = 0; i < m_colorSpaceBox.GetCount(); ++i)
        if (static_cast<int>(m_colorSpaceBox.GetItemData(i)) == m_colorSpace)
            m_colorSpaceBox.SetCurSel(i);

    int result = kResultOk;
    {
        CWaitCursor wait;
        result = readTargetList();
    }
    if (result != kResultOk) {
        EndDialog(result);
        return TRUE;
    }
    OnSelchangeColorSpace();
    m_spin.SetRange32(kFirstSlot, kStoredTargets);
    m_initialised = true;
    UpdateData(FALSE);
    return TRUE;
}

int CDownloadTargetDlg::observerFlag() const { return m_sensor->getApplicationObserver() == kObserver2 ? 0 : 1; }

int CDownloadTargetDlg::readTargetList() {
    m_targets.clear();
    DataPack record;
    record.format.setType(kTypeColorimetric, 3);
    record.format.setOutput(1);
    record.format.setWaveLength(0, 0, 0);
    const SetupStatus settings = *m_sensor->getSetupStatus();
    for (int slot = kFirstSlot; slot <= kStoredTargets; ++slot) {
        CString command;
        command.Format(kReadTarget, observerFlag(), slot);
        CString reply;
        m_sensor->setErrorVisible(false);
        const int result = m_sensor->doCommunication(command, reply, kTimeoutCommand, true);
        m_sensor->setErrorVisible(true);
        if (result != kResultOk) {
            InstrumentState& state = *m_sensor->getInstrumentState();
            const int error = state.getErrorCode();
            if (error == kErrorEmptySlot20 || error == kErrorEmptySlot21) {
                state.setErrorCode(kNoError);
                continue;
            }
            m_sensor->setErrorMessage(error);
            return result;
        }
        if (m_sensor->doCommunication(kCommandNext, reply, kTimeoutTransfer, false) != kResultOk)
            continue;
        const std::vector<double> fields = numberFields(reply, kFirstColorField, kColorFields);
        MeasuringData data;
        data.status = settings;
        for (const std::size_t field : kStoredOrder)
            data.values.push_back(fields[field]);
        record.data.clear();
        record.data.push_back(std::move(data));
        record.targetNo = slot;
        record.sampleNo = 0;
        m_targets[slot] = record;
    }
    return kResultOk;
}

CString CDownloadTargetDlg::makeTdsCommand(int slot, int observerFlag, double luminance, double x, double y) {
    const char* luminanceFormat = luminance < 1000000.0 ? "%9.2lf" : luminance < 10000000.0 ? "%9.1lf" : "%9.0lf";
    const std::string line = formatInCLocale("TDS,%d,%d,%d,", slot, observerFlag, 0) +
                             formatInCLocale(luminanceFormat, luminance) + "," + formatInCLocale("%6.4lf", x) + "," +
                             formatInCLocale("%6.4lf", y) + "\r\n";
    return CString(line);
}

void CDownloadTargetDlg::OnBnClickedOk() {
    if (!UpdateData(TRUE))
        return;
    GotoDlgCtrl(&m_colorSpaceBox);
    if (m_targetNo >= kFirstSlot && m_targetNo <= kStoredTargets && m_targetValues[1] != driverString(kTextNotAvailable) &&
        AfxMessageBox(driverString(kTextOverwrite), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    const CString command = makeTdsCommand(m_targetNo, observerFlag(), m_Y, m_x, m_y);
    int result = kResultOk;
    {
        CWaitCursor wait;
        CString reply;
        result = m_sensor->doCommunication(command, reply, kTimeoutCommand, true);
    }
    if (result != kResultOk)
        return;
    if (const int selected = m_colorSpaceBox.GetCurSel(); selected >= 0)
        m_colorSpace = static_cast<int>(m_colorSpaceBox.GetItemData(selected));
    EndDialog(IDOK);
}

}  // namespace zeltvaro30
