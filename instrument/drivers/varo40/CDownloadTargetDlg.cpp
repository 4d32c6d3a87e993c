#include "CDownloadTargetDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "CalculateColorControl.h"
#include "FrameworkIds.h"
#include "ItemIteratorList.h"
#include "Varo40ColorSpaceBox.h"
#include "Varo40Ids.h"
#include "Varo40StoredDataIds.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CWaitCursor.h"

using namespace varo40;

namespace zeltvaro40 {

namespace {

using framework_ids::kObserver2;
// The target store takes X, Y and Z below this.
constexpr double kTristimulusLimit = 1000000.0;
constexpr std::size_t kStandardX = 0;
constexpr std::size_t kStandardLuminance = 9;

}  // namespace

BEGIN_MESSAGE_MAP(CDownloadTargetDlg, CDialog)
    ON_CBN_SELCHANGE(kDownloadColorSpace, OnSelchangeColorSpace)
    ON_EN_CHANGE(kTargetNumber, OnChangeTargetNumber)
END_MESSAGE_MAP()

CDownloadTargetDlg::CDownloadTargetDlg(CWnd* parent)
    : CDialog(kDialogDownload, parent), m_calculator(std::make_unique<CalculateColorControl>()) {}

CDownloadTargetDlg::~CDownloadTargetDlg() = default;

void CDownloadTargetDlg::setSensor(ZeltVaro40* sensor) {
    m_sensor = sensor;
    m_observer = sensor != nullptr && sensor->getApplicationObserver() == kObserver10 ? kObserver10 : kObserver2;
    ItemIteratorList observers{m_observer};
    ItemIteratorList illuminants{kIlluminantC};
    m_calculator->setObserverAndIlluminant(&observers, &illuminants);
}

bool CDownloadTargetDlg::setDownloadData(DataPack& data) {
    m_data = data;
    m_name = data.name;
    if (data.data.empty())
        return false;
    std::vector<double> values = data.data.front().values;
    if (data.format.getType() == kTypeSpectral) {
        if (values.size() != static_cast<std::size_t>(framework_ids::kSpectrumPoints))
            return false;
        m_downloadKind = 1;
        const int observer = m_sensor != nullptr ? m_sensor->getApplicationObserver() : m_observer;
        m_calculator->setObsIll(observer, kIlluminantC);
        m_calculator->setDataForCalculate(values, framework_ids::kSpectrumPitchNm, framework_ids::kSpectrumFirstNm,
                                          framework_ids::kSpectrumLastNm, kTypeSpectral);
        std::vector<double> standard;
        m_calculator->getCalculateData(standard);
        if (standard.size() <= kStandardLuminance)
            return false;
        std::copy_n(standard.begin() + kStandardX, 3, m_xyz.begin());
        m_luminance = standard[kStandardLuminance];
    } else {
        if (values.size() < 3)
            return false;
        m_downloadKind = 2;
        std::copy_n(values.begin(), 3, m_xyz.begin());
    }
    // A value that is no number would pass every comparison with the limit.
    return std::all_of(m_xyz.begin(), m_xyz.end(),
                       [](double value) { return std::isfinite(value) && value < kTristimulusLimit; });
}

void CDownloadTargetDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kDownloadColorSpace, m_colorSpaceBox);
    DDX_Control(pDX, kTargetSpin, m_spin);
    DDX_Text(pDX, kTargetNumber, m_targetNumber);
    DDV_MinMaxInt(pDX, m_targetNumber, kFirstTarget, kLastTarget);
}

BOOL CDownloadTargetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nameEdit.SubclassDlgItem(kTargetName, this);
    m_nameEdit.setLimit(10);
    m_nameEdit.setRestricted(true);
    m_nameEdit.setText(CString());
    CString title;
    GetWindowText(title);
    SetWindowText(title + "[" + m_name + "]");
    fillColorSpaceBox(m_colorSpaceBox, m_colorSpace);

    int result = 0;
    {
        CWaitCursor wait;
        result = readTargets();
    }
    if (result != 0) {
        EndDialog(result);
        return TRUE;
    }
    OnSelchangeColorSpace();
    m_spin.SetBuddy(GetDlgItem(kTargetNumber));
    m_spin.SetRange(static_cast<short>(kFirstTarget), static_cast<short>(kLastTarget));
    m_spin.SetPos(m_targetNumber);
    m_initialised = true;
    return TRUE;
}

void CDownloadTargetDlg::OnSelchangeColorSpace() {
    m_colorSpace = selectedColorSpace(m_colorSpaceBox, m_colorSpace);
    setLabels();
    showSlot();
    showDownload();
}

void CDownloadTargetDlg::OnChangeTargetNumber() {
    if (!m_initialised)
        return;
    CString text;
    GetDlgItemText(kTargetNumber, text);
    char* end = nullptr;
    const long number = std::strtol(text.GetString(), &end, 10);
    // The number check with its message comes at OK; meanwhile a number outside the slots shows nothing new.
    if (text.IsEmpty() || *end != '\0' || number < kFirstTarget || number > kLastTarget)
        return;
    m_targetNumber = static_cast<int>(number);
    showSlot();
}

void CDownloadTargetDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // Whatever the slot's values show (a black target's show no chromaticity, or none at all), a record it
    // holds is overwritten only after the question.
    if (m_heldSlots.count(m_targetNumber) != 0 &&
        AfxMessageBox(driverString(kTextOverwrite), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    int result = 0;
    {
        CWaitCursor wait;
        result = writeTarget(m_targetNumber, m_nameEdit.getText());
    }
    if (result != 0)
        return;
    m_colorSpace = selectedColorSpace(m_colorSpaceBox, m_colorSpace);
    EndDialog(IDOK);
}

}  // namespace zeltvaro40
