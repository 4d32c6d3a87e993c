// The lens and ND groups of the editor: the attachments in use, correction files written into the
// instrument for every measuring angle, and the factors it holds shown.

#include <array>

#include "CEditCalDataVaro40Dlg.h"
#include "CLensCorrDataDlg.h"
#include "CNdCorrDataDlg.h"
#include "CapIterator.h"
#include "FrameworkIds.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "Varo40Ids.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "mfc/CFileDialog.h"

namespace zeltvaro40 {

namespace {

using framework_ids::kResultOk;
using Factors = std::array<double, framework_ids::kSpectrumPoints>;

constexpr int kAngles = 3;
// The close-up lens has no correction of its own when it is not fitted; no ND filter neither.
constexpr int kLensNone = 1;
constexpr int kNdNone = 0;

// Loads the text record; false when the file does not open or read whole.
bool loadTextRecord(const CString& path, TextCorrData& record) {
    try {
        CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
        CArchive archive(&file, CArchive::load);
        record.Serialize(archive);
        archive.Close();
    } catch (CException* e) {
        e->Delete();
        return false;
    }
    record.setValid(true);
    return true;
}

// The 401 factors when every one lies in 0 < v <= 1 (NaN does not).
bool factorsOf(const TextCorrData& record, Factors& factors) {
    for (int point = 0; point < framework_ids::kSpectrumPoints; ++point) {
        const double v = record.getValue(point);
        if (!(v > 0.0 && v <= 1.0))
            return false;
        factors[static_cast<std::size_t>(point)] = v;
    }
    return true;
}

// The file's name without its folder and extension.
CString fileTitleOf(const CString& path) {
    const std::string_view full = path.view();
    const std::size_t slash = full.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? full : full.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos)
        name = name.substr(0, dot);
    return CString(std::string(name).c_str());
}

CString selectCorrectionFile(const CString& folder, const char* extension) {
    const CString pattern = CString("*.") + extension;
    CFileDialog dialog(TRUE, extension, folder + pattern, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       pattern + "|" + pattern + "||", nullptr);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

}  // namespace

void CEditCalDataVaro40Dlg::fillAttachmentCombos() {
    SetupCapability* capability = m_pSensor->getSetupCapability();
    if (CapIterator* lenses = capability->getListLens()) {
        for (lenses->First(); !lenses->IsDone();) {
            const ItemMap item = lenses->Next();
            m_lensCombo.AddString(item.name);
            if (item.id != kLensNone)
                m_lensAttachmentCombo.AddString(item.name);
        }
    }
    if (CapIterator* filters = capability->getListNd()) {
        for (filters->First(); !filters->IsDone();) {
            const ItemMap item = filters->Next();
            m_ndCombo.AddString(item.name);
            if (item.id != kNdNone)
                m_ndFilterCombo.AddString(item.name);
        }
    }
    const SetupStatus* status = m_pSensor->getSetupStatus();
    m_lensCombo.SetCurSel(status->getLens() == varo40::kLensCloseUp ? 1 : 0);
    const int nd = status->getNd();
    m_ndCombo.SetCurSel(nd == varo40::kNdFilter1 ? 1 : nd == varo40::kNdFilter2 ? 2 : 0);
    m_lensAttachmentCombo.SetCurSel(0);
    m_ndFilterCombo.SetCurSel(0);
}

void CEditCalDataVaro40Dlg::checkAttachmentData() {
    // "No data" is no failure here; the strategy has already taken it as none.
    GetDlgItem(IDC_LENS_CHECK)->EnableWindow(m_pSensor->checkAdapterLens() == kResultOk ? TRUE : FALSE);
    const bool filter1 = m_pSensor->checkAdapterNd(1) == kResultOk;
    const bool filter2 = m_pSensor->checkAdapterNd(2) == kResultOk;
    m_nNdDataMask = (filter1 ? 1 : 0) | (filter2 ? 2 : 0);
}

int CEditCalDataVaro40Dlg::selectedNdFilter() const { return m_ndFilterCombo.GetCurSel() == 1 ? 2 : 1; }

void CEditCalDataVaro40Dlg::updateNdCheckButton() {
    const int selection = m_ndFilterCombo.GetCurSel();
    const bool held = selection >= 0 && selection < 2 && (m_nNdDataMask & (1 << selection)) != 0;
    GetDlgItem(IDC_ND_CHECK)->EnableWindow(held ? TRUE : FALSE);
}

void CEditCalDataVaro40Dlg::OnWriteLens() {
    const CString path = selectCorrectionFile(m_pSensor->GetAppFolderPath(), "lcf");
    if (!path.IsEmpty() && !writeLensFile(path))
        AfxMessageBox(IDS_FILE_FORMAT, MB_OK);
}

bool CEditCalDataVaro40Dlg::writeLensFile(const CString& path) {
    Factors factors{};
    if (!loadTextRecord(path, *m_pLensData) || !factorsOf(*m_pLensData, factors))
        return false;
    for (int angle = 0; angle < kAngles; ++angle) {
        if (m_pSensor->setAdapterLens(factors.data(), angle) != kResultOk)
            return false;
    }
    GetDlgItem(IDC_LENS_CHECK)->EnableWindow(TRUE);
    return true;
}

void CEditCalDataVaro40Dlg::OnWriteNd() {
    const int filter = selectedNdFilter();
    const CString path = selectCorrectionFile(m_pSensor->GetAppFolderPath(), "ncf");
    if (!path.IsEmpty() && !writeNdFile(path, filter))
        AfxMessageBox(IDS_FILE_FORMAT, MB_OK);
}

bool CEditCalDataVaro40Dlg::writeNdFile(const CString& path, int filter) {
    if (!loadTextRecord(path, *m_pNdData))
        return false;
    // The file names its filter: ND1.ncf begins with the line "[ND1]".
    CString name = m_pNdData->getName();
    if (name.TrimLeft(' ') != "[" + fileTitleOf(path) + "]")
        return false;
    Factors factors{};
    if (!factorsOf(*m_pNdData, factors))
        return false;
    for (int angle = 0; angle < kAngles; ++angle) {
        if (m_pSensor->setAdapterNd(factors.data(), filter, angle) != kResultOk)
            return false;
    }
    GetDlgItem(IDC_ND_CHECK)->EnableWindow(TRUE);
    m_nNdDataMask |= 1 << (filter - 1);
    return true;
}

void CEditCalDataVaro40Dlg::OnCheckLens() {
    // What could not be read shows as 0.
    Factors factors{};
    m_pSensor->getAdapterLens(factors.data());
    CLensCorrDataDlg dialog;
    dialog.setData(factors.data());
    dialog.DoModal();
}

void CEditCalDataVaro40Dlg::OnCheckNd() {
    Factors factors{};
    m_pSensor->getAdapterNd(factors.data(), selectedNdFilter());
    CNdCorrDataDlg dialog;
    dialog.setData(factors.data());
    dialog.DoModal();
}

}  // namespace zeltvaro40
