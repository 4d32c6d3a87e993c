#include "CSelectInstrumentDlg.h"

#include "Devolux.h"
#include "DevoluxIds.h"
#include "mfc/CDataExchange.h"

using namespace devolux_ids;

namespace devolux {

namespace {

struct Model {
    const char* name;
    int code;
};

// In the order the list shows them; the list is not sorted.
constexpr Model kModels[] = {
    {"Varo-20", kInstrumentVaro20},
    {"Varo-40", kInstrumentVaro40},
    {"Varo-10A", kInstrumentVaro10},
    {"Varo-30", kInstrumentVaro30},
};

}  // namespace

CSelectInstrumentDlg::CSelectInstrumentDlg(int code, CWnd* pParent)
    : CDialog(kDialogSelectInstrument, pParent), m_nInstrumentCode(code) {}

BEGIN_MESSAGE_MAP(CSelectInstrumentDlg, CDialog)
    ON_CBN_SELCHANGE(kListInstrument, OnSelchangeInstrumentList)
    ON_BN_CLICKED(kButtonCheck, OnCheck)
    ON_BN_CLICKED(kButtonCommunication, OnCommunication)
END_MESSAGE_MAP()

void CSelectInstrumentDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListInstrument, m_InstrumentList);
}

BOOL CSelectInstrumentDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const Model& model : kModels) {
        const int index = m_InstrumentList.AddString(model.name);
        m_InstrumentList.SetItemData(index, static_cast<DWORD_PTR>(model.code));
    }
    // A code none of the entries carries leaves the list without a selection.
    m_InstrumentList.SetCurSel(-1);
    for (int index = 0; index < m_InstrumentList.GetCount(); ++index) {
        if (static_cast<int>(m_InstrumentList.GetItemData(index)) == m_nInstrumentCode) {
            m_InstrumentList.SetCurSel(index);
        }
    }
    m_InstrumentList.EnableWindow(m_bSelectable ? TRUE : FALSE);
    if (m_bSelectable && m_pInstrumentControl != nullptr) {
        m_pInstrumentControl->changeInstrument(m_nInstrumentCode);
    }
    return TRUE;
}

void CSelectInstrumentDlg::OnSelchangeInstrumentList() {
    const int index = m_InstrumentList.GetCurSel();
    if (index >= 0 && m_pInstrumentControl != nullptr) {
        m_pInstrumentControl->changeInstrument(static_cast<int>(m_InstrumentList.GetItemData(index)));
    }
}

void CSelectInstrumentDlg::OnCheck() {}

void CSelectInstrumentDlg::OnCommunication() {
    if (m_pInstrumentControl != nullptr) {
        m_pInstrumentControl->setupRSProperty();
    }
}

void CSelectInstrumentDlg::OnOK() {
    // Without a selection the code shown at the start stands.
    if (const int index = m_InstrumentList.GetCurSel(); index >= 0) {
        m_nInstrumentCode = static_cast<int>(m_InstrumentList.GetItemData(index));
    }
    CDialog::OnOK();
}

}  // namespace devolux
