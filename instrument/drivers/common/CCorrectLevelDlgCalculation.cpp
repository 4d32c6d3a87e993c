// The reference files and the calculation of the level calibration dialog.

#include "CCorrectLevelDlg.h"
#include "CorrectionDialogHost.h"
#include "FrameworkIds.h"
#include "LevelCoefficients.h"
#include "LevelReferenceFile.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CException.h"
#include "mfc/CFileDialog.h"


namespace {

constexpr const char* kExtension = "lrv";

}  // namespace

// Returns an empty string when the user cancels, which both callers take as "do nothing". The
// folder path is joined to the pattern as it stands; no separator is added.
CString CCorrectLevelDlg::selectDataFile(bool open) {
    const CString filter = CString("*.") + kExtension + "|*." + kExtension + "||";
    const CString start = (m_pHost != nullptr ? m_pHost->appFolderPath() : CString()) + "*." + kExtension;
    CFileDialog dialog(open ? TRUE : FALSE, kExtension, start, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter,
                       nullptr);
    if (dialog.DoModal() != IDOK)
        return CString();
    return dialog.GetPathName();
}

void CCorrectLevelDlg::OnLoad() {
    if (!takeRange())
        return;
    const CString path = selectDataFile(true);
    if (path.IsEmpty())
        return;
    std::vector<double> values;
    try {
        // A false result means the content did not fit and gets its own message, while a
        // CException reports its own cause. In both cases the grid stays untouched, since it is
        // filled only after a complete read.
        if (!level_reference::readLevelFile(path, values)) {
            AfxMessageBox(IDS_FILE_FORMAT, MB_OK);
            return;
        }
    } catch (CException* error) {
        error->ReportError();
        // MFC exceptions are caught by pointer, and the handler must release them.
        error->Delete();
        return;
    }
    setGridValues(values);
}

void CCorrectLevelDlg::OnSave() {
    const CString path = selectDataFile(false);
    if (path.IsEmpty())
        return;
    std::vector<double> values;
    getGridValues(values);
    try {
        level_reference::writeLevelFile(path, values);
    } catch (CException* error) {
        error->ReportError();
        error->Delete();
    }
}

// Needs at least one measurement, which OnOK checks beforehand. The reference is read from the
// grid, so values typed but not registered count as well.
bool CCorrectLevelDlg::calcLevelCoefficients(std::vector<double>& factors) {
    std::vector<double> reference;
    getGridValues(reference);
    const std::vector<double>& measured = m_measurements.front().values;
    const bool ok = isVaro30() ? level_calibration::calcLevelCoefficientsVaro30(reference, measured, factors)
                               : level_calibration::calcLevelCoefficientsVaro40(reference, measured, factors);
    if (!ok)
        AfxMessageBox(IDS_CALCULATION_FAILED, MB_OK);
    return ok;
}

void CCorrectLevelDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // Enter reaches here while Calculate is still disabled: there is nothing to divide by yet.
    if (m_measurements.empty() || m_pHost == nullptr)
        return;
    std::vector<double> factors;
    if (!calcLevelCoefficients(factors))
        return;
    // The dialog closes only after the factors are stored; any failure before that leaves it open
    // with its measurement and grid.
    if (m_pHost->storeLevelFactors(factors) == framework_ids::kResultOk)
        CDialog::OnOK();
}
