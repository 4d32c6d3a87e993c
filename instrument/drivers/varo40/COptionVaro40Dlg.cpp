/*
 * Lets the user edit settings that are read through the sensor and written back together.
 * OnInitDialog calls readSettings before any control is attached and ends the dialog with the code
 * of the first failed read; then it fills the boxes and the target field. A new selection in the
 * display mode or the colour space box refills the other one. Typing and the spin button both
 * change the target number, and both end in OnChangeActiveTarget. setSensor has to come before
 * DoModal, since without a sensor the opening ends with kResultNoResponse.
 */
#include "COptionVaro40Dlg.h"

#include <algorithm>
#include <cstdlib>

#include "FrameworkIds.h"
#include "Varo40NumberField.h"
#include "Varo40StoredDataIds.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/CDataExchange.h"
#include "mfc/CWaitCursor.h"
#include "win32/CommonControls.h"

using namespace varo40;

namespace zeltvaro40 {

namespace {

constexpr UINT kDialogOption = 17015;
constexpr int kColorSpaceBox = 1102;
constexpr int kDisplayModeBox = 1103;
constexpr int kObserverBox = 1104;
constexpr int kActiveTarget = 6239;
constexpr int kActiveTargetSpin = 6240;
constexpr int kLuminanceCandela = 1118;
constexpr int kLuminanceFootLambert = 1119;
constexpr int kBackLightCommonOff = 1106;
constexpr int kBackLightMeasureOff = 1108;

// The entries are strings in a row; an entry's code is its place in the row.
constexpr UINT kColorSpaceTexts = 20500;
constexpr int kColorSpaceCount = 6;
constexpr int kColorSpaceXyz = 3;
constexpr UINT kDisplayModeTexts = 20510;
constexpr int kDisplayModesOffered = 2;
// Read from the instrument, never offered: it shows XYZ only.
constexpr int kDisplayModeRatio = 2;
constexpr UINT kObserverTexts = 20520;
constexpr int kObserverCount = 2;
// The country the driver's texts are written for; the Japanese build has no foot-lambert.
constexpr UINT kStringCountry = 11775;

constexpr int kFirstTarget = 1;
constexpr int kLastTarget = 20;

// The code is kept as item data, because in a sorted box the index AddString returns need not
// equal it. A selectedCode outside 0 to count - 1 leaves the box without a selection: display mode
// 2 with two modes offered matches neither 0 nor 1.
void fillBox(CComboBox& box, UINT firstText, int count, int selectedCode) {
    box.ResetContent();
    for (int code = 0; code < count; ++code) {
        const int index = box.AddString(driverString(firstText + static_cast<UINT>(code)));
        box.SetItemData(index, static_cast<DWORD_PTR>(code));
        if (code == selectedCode)
            box.SetCurSel(index);
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(COptionVaro40Dlg, CNumberFieldDlg)
    ON_CBN_SELCHANGE(kColorSpaceBox, OnSelchangeColorSpace)
    ON_CBN_SELCHANGE(kDisplayModeBox, OnSelchangeObserverOrDisplayMode)
    ON_CBN_SELCHANGE(kObserverBox, OnSelchangeObserverOrDisplayMode)
    ON_EN_CHANGE(kActiveTarget, OnChangeActiveTarget)
    ON_NOTIFY(UDN_DELTAPOS, kActiveTargetSpin, OnDeltaposActiveTarget)
    ON_MESSAGE(CNumericEditCtrl::WM_VALUE_REFUSED, OnValueRefused)
END_MESSAGE_MAP()

COptionVaro40Dlg::COptionVaro40Dlg(CWnd* parent) : CNumberFieldDlg(kDialogOption, parent) {}

int COptionVaro40Dlg::selectedCode(const CComboBox& box, int fallback) {
    const int selected = box.GetCurSel();
    return selected < 0 ? fallback : static_cast<int>(box.GetItemData(selected));
}

void COptionVaro40Dlg::DoDataExchange(CDataExchange* pDX) {
    CNumberFieldDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kColorSpaceBox, m_colorSpaceBox);
    DDX_Control(pDX, kDisplayModeBox, m_displayModeBox);
    DDX_Control(pDX, kObserverBox, m_observerBox);
    DDX_Control(pDX, kActiveTargetSpin, m_targetSpin);
    // DDX_Radio takes the first button of a group and stores the place of the checked one, so 1118
    // checked gives 0 and no button checked gives -1.
    DDX_Radio(pDX, kLuminanceCandela, m_luminanceUnit);
    DDX_Radio(pDX, kBackLightCommonOff, m_backLightCommon);
    DDX_Radio(pDX, kBackLightMeasureOff, m_backLightMeasure);
    if (driverString(kStringCountry) == "Japan") {
        GetDlgItem(kLuminanceFootLambert)->EnableWindow(FALSE);
        SetDlgItemText(kLuminanceFootLambert, driverString(kTextNotAvailable));
    }
}

int COptionVaro40Dlg::readSettings() {
    if (m_sensor == nullptr)
        return framework_ids::kResultNoResponse;
    ZeltVaro40& sensor = *m_sensor;
    if (const int result = sensor.checkColorSpace(m_colorSpace); result != 0)
        return result;
    if (const int result = sensor.checkDisplayMode(m_displayMode); result != 0)
        return result;
    if (const int result = sensor.checkObserver(m_observer); result != 0)
        return result;
    // Kept for OnOK, which calls checkActiveCh only if the observer written differs from this one.
    m_observerAtOpening = m_observer;
    if (const int result = sensor.checkBackLight(m_backLightCommon, m_backLightMeasure); result != 0)
        return result;
    return sensor.checkLuminanceMode(m_luminanceUnit);
}

BOOL COptionVaro40Dlg::OnInitDialog() {
    if (const int result = readSettings(); result != 0) {
        EndDialog(result);
        return TRUE;
    }
    // The base class runs DoDataExchange, which attaches the boxes and sets the radio buttons. So
    // the settings must be read before this call and the boxes filled after it.
    CNumberFieldDlg::OnInitDialog();
    fillObservers();
    fillDisplayModes();
    fillColorSpaces();
    m_targetEdit.SubclassDlgItem(kActiveTarget, this);
    m_targetEdit.SetRange(kFirstTarget, kLastTarget);
    m_targetEdit.SetDecimals(0);
    if (const int result = m_sensor->checkActiveTarget(); result != 0) {
        EndDialog(result);
        return TRUE;
    }
    m_activeTarget = m_sensor->getActiveTarget();
    writeActiveTarget();
    m_targetSpin.SetRange(static_cast<short>(kFirstTarget), static_cast<short>(kLastTarget));
    // Only the spin position is brought into 1 to 20; m_activeTarget keeps the number that was
    // read.
    m_targetSpin.SetPos(std::clamp(m_activeTarget, kFirstTarget, kLastTarget));
    UpdateData(FALSE);
    return TRUE;
}

void COptionVaro40Dlg::fillObservers() { fillBox(m_observerBox, kObserverTexts, kObserverCount, m_observer); }

void COptionVaro40Dlg::fillDisplayModes() {
    fillBox(m_displayModeBox, kDisplayModeTexts, kDisplayModesOffered, m_displayMode);
}

// Under mode 2 the box gets the single text 20500 + 3 = 20503 with code 3. m_colorSpace keeps its
// old value here, so that choosing mode 0 or 1 brings back all six entries with the old one
// selected; if mode 2 stays, OnOK takes 3 from the box.
void COptionVaro40Dlg::fillColorSpaces() {
    if (m_displayMode == kDisplayModeRatio) {
        m_colorSpaceBox.ResetContent();
        const int index = m_colorSpaceBox.AddString(driverString(kColorSpaceTexts + kColorSpaceXyz));
        m_colorSpaceBox.SetItemData(index, static_cast<DWORD_PTR>(kColorSpaceXyz));
        m_colorSpaceBox.SetCurSel(index);
        return;
    }
    fillBox(m_colorSpaceBox, kColorSpaceTexts, kColorSpaceCount, m_colorSpace);
}

void COptionVaro40Dlg::OnSelchangeObserverOrDisplayMode() {
    m_observer = selectedCode(m_observerBox, m_observer);
    m_displayMode = selectedCode(m_displayModeBox, m_displayMode);
    // Selecting an entry by code sends no CBN_SELCHANGE, so this handler and OnSelchangeColorSpace
    // can refill each other's box without calling one another.
    fillColorSpaces();
}

void COptionVaro40Dlg::OnSelchangeColorSpace() {
    m_colorSpace = selectedCode(m_colorSpaceBox, m_colorSpace);
    fillDisplayModes();
}

void COptionVaro40Dlg::writeActiveTarget() {
    CString text;
    text.Format("%02d", m_activeTarget);
    m_targetEdit.SetText(text);
}

void COptionVaro40Dlg::OnDeltaposActiveTarget(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    CString text;
    m_targetEdit.GetText(text);
    // The sum may leave the range for a moment; OnChangeActiveTarget corrects it. With "20" and a
    // step of 1 the field gets "21", the change handler clamps that to 20 and writes "20" back.
    m_activeTarget = atoi(text.GetString()) + change->iDelta;
    // Set before the text is written, because the change handler that looks at the flag is run by
    // that write.
    m_spinStep = true;
    writeActiveTarget();
    *pResult = 0;
}

void COptionVaro40Dlg::OnChangeActiveTarget() {
    m_valueRejected = false;
    if (m_spinStep) {
        m_spinStep = false;
        int lower = kFirstTarget;
        int upper = kLastTarget;
        m_targetSpin.GetRange(lower, upper);
        // A spin control may hold its range reversed, and std::clamp needs the lower bound first,
        // hence the min and max.
        m_activeTarget = std::clamp(m_activeTarget, std::min(lower, upper), std::max(lower, upper));
        writeActiveTarget();
        return;
    }
    CString text;
    m_targetEdit.GetText(text);
    // atoi reads base ten, so "07" gives 7; an empty field gives 0.
    m_activeTarget = atoi(text.GetString());
}

LRESULT COptionVaro40Dlg::OnValueRefused(WPARAM, LPARAM) {
    // The target has no decimals, so the text for a whole-number range is passed.
    checkFieldRange(m_targetEdit, AFX_IDP_PARSE_INT_RANGE);
    return 0;
}

void COptionVaro40Dlg::OnOK() {
    if (!valuesAccepted())
        return;
    if (!UpdateData(TRUE))
        return;
    m_observer = selectedCode(m_observerBox, m_observer);
    m_colorSpace = selectedCode(m_colorSpaceBox, m_colorSpace);
    // Under display mode 2 the box offers no mode; the mode read stays as it was.
    m_displayMode = selectedCode(m_displayModeBox, m_displayMode);
    ZeltVaro40& sensor = *m_sensor;
    {
        CWaitCursor wait;
        // The chain stops at the first setter that returns non-zero, and the dialog then stays
        // open with the setters before it already run.
        if (sensor.setObserver(m_observer) != 0 || sensor.setColorSpace(m_colorSpace) != 0 ||
            sensor.setDisplayMode(m_displayMode) != 0 ||
            sensor.setBackLight(m_backLightCommon, m_backLightMeasure) != 0 ||
            sensor.setLuminanceMode(m_luminanceUnit) != 0 || sensor.setActiveTarget(m_activeTarget) != 0)
            return;
        if (m_observer != m_observerAtOpening && sensor.checkActiveCh() != 0)
            return;
    }
    EndDialog(IDOK);
}

}  // namespace zeltvaro40
