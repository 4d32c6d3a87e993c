// The lens and ND correction group of the editor: correction files loaded or forgotten, and the adapter
// memory chosen, written with the correction and a comment, or cleared.

#include "CEditCalDataVaro20Dlg.h"
#include "CapIterator.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CButton.h"
#include "mfc/CFileDialog.h"
#include "win32/Module.h"
#include "Varo20Ids.h"

namespace zeltvaro20 {

namespace {

using framework_ids::kResultOk;

constexpr const char* kNoPath = " ";
constexpr int kCommentLimit = 18;
// The adapter memories are the lens codes 4, 5 and 6.
constexpr int kFirstAdapterLens = 4;
constexpr double kEmptyValue = -1.0;
constexpr UINT kStringAskOverwrite = 20571;
constexpr UINT kStringAskClearLens = 20572;
constexpr UINT kStringSlotInUse = 20573;

}  // namespace

void CEditCalDataVaro20Dlg::setUpCorrectionGroup() {
    m_lensTip.Create(this);
    m_lensTip.Activate(TRUE);
    m_lensTip.AddTool(GetDlgItem(IDC_LENS_PATH), m_lensPath);
    m_ndTip.Create(this);
    m_ndTip.Activate(TRUE);
    m_ndTip.AddTool(GetDlgItem(IDC_ND_PATH), m_ndPath);

    m_comment.SubclassDlgItem(IDC_COMMENT, this);
    m_comment.setLimit(kCommentLimit);
    m_comment.setRestricted(true);

    if (m_sensor != nullptr) {
        if (CapIterator* lenses = m_sensor->getSetupCapability()->getListLens()) {
            for (lenses->First(); !lenses->IsDone();) {
                const ItemMap item = lenses->Next();
                if (item.id >= kFirstAdapterLens && item.id < kFirstAdapterLens + kAdapterSlots)
                    m_slotCombo.AddString(item.name);
            }
        }
    }
    // The registry may hold anything.
    if (m_adapterSlot < 0 || m_adapterSlot >= kAdapterSlots)
        m_adapterSlot = 0;
    m_slotCombo.SetCurSel(m_adapterSlot);

    openStoredCorrection(false);
    openStoredCorrection(true);
    showPaths();
    m_comment.setText(m_slots.comments[static_cast<std::size_t>(m_adapterSlot)]);
    UpdateData(FALSE);
    OnSlotChange();
    updateWriteButton();
}

void CEditCalDataVaro20Dlg::openStoredCorrection(bool nd) {
    CString& path = nd ? m_ndPath : m_lensPath;
    int& check = nd ? m_ndCheck : m_lensCheck;
    // A check without a file would write values never read.
    const bool readable = path != kNoPath && path.GetLength() <= kMaxPathLength &&
                          readCorrectionFile(path, nd, nd ? m_ndValues : m_lensValues);
    enableCorrection(nd, readable);
    if (!readable) {
        check = 0;
        path = kNoPath;
    }
}

void CEditCalDataVaro20Dlg::enableCorrection(bool nd, bool enable) {
    GetDlgItem(nd ? IDC_ND_CHECK : IDC_LENS_CHECK)->EnableWindow(enable ? TRUE : FALSE);
    GetDlgItem(nd ? IDC_ND_CLEAR : IDC_LENS_CLEAR)->EnableWindow(enable ? TRUE : FALSE);
}

void CEditCalDataVaro20Dlg::showPaths() {
    SetDlgItemText(IDC_LENS_PATH, m_lensPath);
    SetDlgItemText(IDC_ND_PATH, m_ndPath);
    m_lensTip.UpdateTipText(m_lensPath, GetDlgItem(IDC_LENS_PATH));
    m_ndTip.UpdateTipText(m_ndPath, GetDlgItem(IDC_ND_PATH));
}

void CEditCalDataVaro20Dlg::updateWriteButton() {
    GetDlgItem(IDC_WRITE)->EnableWindow(m_lensCheck != 0 || m_ndCheck != 0 ? TRUE : FALSE);
}

void CEditCalDataVaro20Dlg::OnCorrectionCheck() {
    UpdateData(TRUE);
    updateWriteButton();
}

void CEditCalDataVaro20Dlg::loadCorrection(bool nd) {
    const char* pattern = nd ? "*.ncf" : "*.lcf";
    const CString filter = CString(pattern) + "|" + pattern + "||";
    CFileDialog dialog(TRUE, nullptr, CString(programFolder()) + pattern, OFN_HIDEREADONLY, filter, this);
    if (dialog.DoModal() != IDOK)
        return;
    UpdateData(TRUE);
    const CString chosen = dialog.GetPathName();
    if (readCorrectionFile(chosen, nd, nd ? m_ndValues : m_lensValues)) {
        enableCorrection(nd, true);
        (nd ? m_ndCheck : m_lensCheck) = 1;
        (nd ? m_ndPath : m_lensPath) = chosen;
    } else {
        AfxMessageBox(driver_text::driverString(kStringFileFormat));
    }
    showPaths();
    UpdateData(FALSE);
    updateWriteButton();
}

void CEditCalDataVaro20Dlg::forgetCorrection(bool nd) {
    UpdateData(TRUE);
    enableCorrection(nd, false);
    (nd ? m_ndCheck : m_lensCheck) = 0;
    (nd ? m_ndPath : m_lensPath) = kNoPath;
    showPaths();
    UpdateData(FALSE);
    updateWriteButton();
}

bool CEditCalDataVaro20Dlg::takeSelectedSlot() {
    UpdateData(TRUE);
    const int selected = m_slotCombo.GetCurSel();
    if (selected < 0 || selected >= kAdapterSlots)
        return false;
    m_adapterSlot = selected;
    return true;
}

void CEditCalDataVaro20Dlg::OnSlotChange() {
    takeSelectedSlot();
    showSlot();
}

void CEditCalDataVaro20Dlg::showSlot() {
    const auto slot = static_cast<std::size_t>(m_adapterSlot);
    GetDlgItem(IDC_SLOT_CLEAR)->EnableWindow(m_slots.present[slot] ? TRUE : FALSE);
    m_comment.setText(m_slots.comments[slot]);
    CheckDlgButton(IDC_SLOT_LENS, m_slots.lens[slot] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SLOT_ND, m_slots.nd[slot] ? BST_CHECKED : BST_UNCHECKED);
}

void CEditCalDataVaro20Dlg::OnWrite() {
    if (!takeSelectedSlot() || m_sensor == nullptr || (m_lensCheck == 0 && m_ndCheck == 0))
        return;
    const auto slot = static_cast<std::size_t>(m_adapterSlot);
    if (m_slots.present[slot] &&
        AfxMessageBox(driver_text::driverString(kStringAskOverwrite), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    const CString comment = m_comment.getText();
    AdapterValues values = m_lensCheck != 0 ? m_lensValues : m_ndValues;
    if (m_lensCheck != 0 && m_ndCheck != 0) {
        for (std::size_t k = 0; k < values.size(); ++k)
            values[k] = m_lensValues[k] * m_ndValues[k];
    }
    const CString flags = CString(m_lensCheck != 0 ? "Y" : "N") + (m_ndCheck != 0 ? "Y" : "N");
    if (m_sensor->setAdapterLens(m_adapterSlot, values.data(), flags + comment) != kResultOk)
        return;
    m_slots.present[slot] = true;
    m_slots.lens[slot] = m_lensCheck != 0;
    m_slots.nd[slot] = m_ndCheck != 0;
    m_slots.comments[slot] = comment;
    showSlot();
}

void CEditCalDataVaro20Dlg::OnSlotClear() {
    if (!takeSelectedSlot() || m_sensor == nullptr)
        return;
    if (m_sensor->getSetupStatus()->getLens() == m_adapterSlot + kFirstAdapterLens) {
        AfxMessageBox(driver_text::driverString(kStringSlotInUse));
        return;
    }
    if (AfxMessageBox(driver_text::driverString(kStringAskClearLens), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    AdapterValues empty{};
    empty.fill(kEmptyValue);
    if (m_sensor->setAdapterLens(m_adapterSlot, empty.data(), CString()) != kResultOk)
        return;
    const auto slot = static_cast<std::size_t>(m_adapterSlot);
    m_slots.present[slot] = false;
    m_slots.lens[slot] = false;
    m_slots.nd[slot] = false;
    m_slots.comments[slot] = CString();
    showSlot();
}

}  // namespace zeltvaro20
