#include "CInstrumentSettingDlg.h"

#include "CapIterator.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "Varo10Ids.h"
#include "mfc/CComboBox.h"

using namespace varo10;

namespace zeltvaro10 {

IMPLEMENT_DYNAMIC(CInstrumentSettingDlg, CDialog)

BEGIN_MESSAGE_MAP(CInstrumentSettingDlg, CDialog)
END_MESSAGE_MAP()

CInstrumentSettingDlg::CInstrumentSettingDlg(CWnd* parent) : CDialog(kDialogSettings, parent) {}

BOOL CInstrumentSettingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_capability != nullptr && m_status != nullptr) {
        fillCombo(kComboMode, m_capability->getListMode(), m_status->getMeasurementMethod());
        fillCombo(kComboSpeed, m_capability->getListSpeed(), m_speed);
        fillCombo(kComboCalibrationMode, m_capability->getListCalMode(), m_calibrationMode);
    }
    return TRUE;
}

void CInstrumentSettingDlg::fillCombo(int controlId, CapIterator* list, int wanted) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(controlId));
    if (combo == nullptr)
        return;
    int found = -1;
    if (list != nullptr) {
        for (list->First(); !list->IsDone();) {
            const ItemMap item = list->Next();
            // At the end, so that the list keeps the capability order.
            const int index = combo->InsertString(-1, item.name);
            combo->SetItemData(index, static_cast<DWORD_PTR>(item.id));
            if (item.id == wanted)
                found = index;
        }
    }
    if (found >= 0)
        combo->SetCurSel(found);
    combo->EnableWindow(found >= 0 && combo->GetCount() > 1);
}

int CInstrumentSettingDlg::selectedCode(int controlId) const {
    const auto* combo = static_cast<const CComboBox*>(GetDlgItem(controlId));
    if (combo == nullptr)
        return 0;
    const int selected = combo->GetCurSel();
    return selected < 0 ? 0 : static_cast<int>(combo->GetItemData(selected));
}

void CInstrumentSettingDlg::OnOK() {
    if (m_status != nullptr) {
        m_status->setMeasurementMethod(selectedCode(kComboMode));
        m_status->setSpeed(selectedCode(kComboSpeed));
        m_status->setCalibrationMode(selectedCode(kComboCalibrationMode));
    }
    CDialog::OnOK();
}

}  // namespace zeltvaro10
