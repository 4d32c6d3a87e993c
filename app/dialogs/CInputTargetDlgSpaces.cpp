#include <string>

#include "CInputTargetDlg.h"
#include "CLumetraApp.h"
#include "CalculateColorControl.h"
#include "InputTargetIds.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/UserNumberExchange.h"

using namespace InputTargetIds;

namespace {

struct FieldFormat {
    double minimum;
    double maximum;
    int decimals;
};

struct SpaceFormat {
    FieldFormat fields[3];
};

constexpr double kLargest = 99999000000.0;

SpaceFormat FormatOf(int space, int measurementType) {
    switch (space) {
    case kSpaceXYZ: {
        const double maximum = measurementType == 3 ? 200.0 : kLargest;
        return {{{0.00001, maximum, 5}, {0.00001, maximum, 5}, {0.00001, maximum, 5}}};
    }
    case kSpaceYxy:
    case kSpaceYuv:
        return {{{0.00001, kLargest, 5}, {0.0001, 1.0, 4}, {0.0001, 1.0, 4}}};
    default:
        return {{{0.01, 200.0, 2}, {-200.0, 200.0, 2}, {-200.0, 200.0, 2}}};
    }
}

}  // namespace

void CInputTargetDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kColorSpaceCombo, m_spaceCombo);
    DDX_Control(pDX, kBankCombo, m_bankCombo);
    for (int i = 0; i < 3; ++i) DDX_Text(pDX, kFirstLabel + i, m_labels[static_cast<std::size_t>(i)]);
    const SpaceFormat format = FormatOf(m_nCurrentSpace, m_nMeasurementType);
    for (int i = 0; i < 3; ++i) {
        const FieldFormat& field = format.fields[i];
        double& value = m_shown[static_cast<std::size_t>(i)];
        // The edit always holds the value in the field's fixed format, as the person writes numbers. Read back,
        // the text changes only where the person typed it otherwise.
        const bool writing = m_bWriting;
        m_bWriting = m_bWriting || !pDX->m_bSaveAndValidate;
        DDX_UserNumber(pDX, kFirstValue + i, value, field.decimals, field.minimum, field.maximum);
        m_bWriting = writing;
    }
}

void CInputTargetDlg::WriteControls() {
    m_bWriting = true;
    UpdateData(FALSE);
    m_bWriting = false;
}

int CInputTargetDlg::SelectedSpace() const {
    const int index = m_spaceCombo.GetCurSel();
    return index < 0 ? 0 : static_cast<int>(m_spaceCombo.GetItemData(index));
}

void CInputTargetDlg::SelectSpace(int code) {
    for (int index = 0; index < m_spaceCombo.GetCount(); ++index) {
        if (static_cast<int>(m_spaceCombo.GetItemData(index)) == code) {
            m_spaceCombo.SetCurSel(index);
            return;
        }
    }
    m_spaceCombo.SetCurSel(0);
}

void CInputTargetDlg::OnSelchangeColorSpace() {
    m_bError = false;
    if (!m_bInitialised) return;
    if (!UpdateData(TRUE)) {
        SelectSpace(m_nPreviousSpace);
        return;
    }
    m_nCurrentSpace = SelectedSpace();
    if (m_bEdited && !ConvertShownToXYZ()) return;
    DeriveAllSpaces();
    m_bEdited = false;
    SetLabels(m_nCurrentSpace);
    m_shown = TripleOf(m_nCurrentSpace);
    WriteControls();
    m_nPreviousSpace = m_nCurrentSpace;
}

bool CInputTargetDlg::ConvertShownToXYZ() {
    if (m_pCalculator == nullptr) return true;
    m_pCalculator->setObsIll(m_nObserver, m_nIlluminant);
    Triple in = m_shown;
    switch (m_nPreviousSpace) {
    case kSpaceLab:
        m_Lab = m_shown;
        m_pCalculator->convertLabToXYZ(in.data(), m_XYZ.data());
        break;
    case kSpaceYxy:
        if (m_shown[1] + m_shown[2] > 1.0) {
            SelectSpace(m_nPreviousSpace);
            // The values on show are still Yxy; so is the space they are read in.
            m_nCurrentSpace = m_nPreviousSpace;
            m_bError = true;
            AfxMessageBox(kTextChromaticityTooLarge, MB_OK);
            if (CWnd* field = GetDlgItem(kFirstValue + 1)) {
                GotoDlgCtrl(field);
                field->SendMessage(EM_SETSEL, 0, -1);
                field->SendMessage(EM_SCROLLCARET, 0, 0);
            }
            return false;
        }
        m_Yxy = m_shown;
        if (FootLambert()) in[0] *= kFootLambertToCandela;
        m_pCalculator->convertYxyToXYZ(in.data(), m_XYZ.data());
        break;
    case kSpaceYuv:
        m_Yuv = m_shown;
        if (FootLambert()) in[0] *= kFootLambertToCandela;
        m_pCalculator->convertYuvToXYZ(in.data(), m_XYZ.data());
        break;
    case kSpaceHunterLab:
        m_HunterLab = m_shown;
        m_pCalculator->convertHLabToXYZ(in.data(), m_XYZ.data());
        break;
    default:
        m_XYZ = m_shown;
        break;
    }
    return true;
}

void CInputTargetDlg::DeriveAllSpaces() {
    if (m_pCalculator == nullptr) return;
    m_pCalculator->setObsIll(m_nObserver, m_nIlluminant);
    Triple XYZ = m_XYZ;
    m_pCalculator->setDataForCalculate(XYZ.data());
    std::vector<double> values;
    m_pCalculator->getCalculateData(values);
    if (values.size() < 15) return;
    m_XYZ = {values[0], values[1], values[2]};
    m_Lab = {values[3], values[4], values[5]};
    m_HunterLab = {values[6], values[7], values[8]};
    const double lv = FootLambert() ? values[1] * kCandelaToFootLambert : values[1];
    m_Yxy = {lv, values[10], values[11]};
    m_Yuv = {lv, values[13], values[14]};
}

const CInputTargetDlg::Triple& CInputTargetDlg::TripleOf(int space) const {
    switch (space) {
    case kSpaceLab: return m_Lab;
    case kSpaceYxy: return m_Yxy;
    case kSpaceYuv: return m_Yuv;
    case kSpaceHunterLab: return m_HunterLab;
    default: return m_XYZ;
    }
}

void CInputTargetDlg::SetLabels(int space) {
    switch (space) {
    case kSpaceLab: m_labels = {"L*", "a*", "b*"}; break;
    case kSpaceYxy: m_labels = {"Lv", "x", "y"}; break;
    case kSpaceYuv: m_labels = {"Lv", "u'", "v'"}; break;
    case kSpaceHunterLab: m_labels = {"L", "a", "b"}; break;
    default: m_labels = {"X", "Y", "Z"}; break;
    }
}
