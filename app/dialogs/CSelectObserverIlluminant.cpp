#include "CSelectObserverIlluminant.h"

#include "CInputTargetSpectrumDlg.h"
#include "CLumetraApp.h"
#include "CalculateColorControl.h"
#include "ItemIterator.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "mfc/UserNumberExchange.h"

BEGIN_MESSAGE_MAP(CSelectObserverIlluminant, CDialog)
    ON_CBN_SELCHANGE(CSelectObserverIlluminant::kIlluminantCombo, OnSelchangeIlluminant)
    ON_BN_CLICKED(CSelectObserverIlluminant::kEditUserButton, OnEditUserIlluminant)
END_MESSAGE_MAP()

CSelectObserverIlluminant::CSelectObserverIlluminant(std::vector<ItemMap>* observers, std::vector<ItemMap>* illuminants,
                                                     CWnd* pParent)
    : CDialog(IDD, pParent), m_pObservers(observers), m_pIlluminants(illuminants) {}

void CSelectObserverIlluminant::SetCurrent(ItemIterator& observer, ItemIterator& illuminant) {
    observer.First();
    if (!observer.IsDone()) m_nInitialObserver = m_nObserver = observer.Next().id;
    illuminant.First();
    if (!illuminant.IsDone()) m_nInitialIlluminant = m_nIlluminant = illuminant.Next().id;
}

void CSelectObserverIlluminant::SetWhitePoint(double x, double y, double z) {
    m_white[0] = m_initialWhite[0] = x;
    m_white[1] = m_initialWhite[1] = y;
    m_white[2] = m_initialWhite[2] = z;
}

void CSelectObserverIlluminant::GetWhitePoint(double& x, double& y, double& z) const {
    x = m_white[0];
    y = m_white[1];
    z = m_white[2];
}

int CSelectObserverIlluminant::GetSelection(int& observer, int& illuminant) const {
    observer = m_nObserver;
    illuminant = m_nIlluminant;
    return m_nResult;
}

void CSelectObserverIlluminant::EnableControl(int id, bool enable) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

void CSelectObserverIlluminant::ExchangeWhite(CDataExchange* pDX, int id, double& value) {
    if (pDX->m_bSaveAndValidate) {
        CString shown;
        GetDlgItemText(id, shown);
        // An edit still showing the value keeps it unrounded, so opening and closing changes nothing.
        if (shown == mfc::userNumberText(value, kWhiteDecimals)) {
            pDX->PrepareEditCtrl(id);
            DDV_MinMaxDouble(pDX, value, kWhiteMinimum, kWhiteMaximum);
            return;
        }
    }
    DDX_UserNumber(pDX, id, value, kWhiteDecimals, kWhiteMinimum, kWhiteMaximum);
}

void CSelectObserverIlluminant::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    const int edits[] = {kWhiteX, kWhiteY, kWhiteZ};
    for (int i = 0; i < 3; ++i) {
        if (m_bIlluminantMode) {
            SetDlgItemText(edits[i], "");
            EnableControl(edits[i], false);
        } else {
            ExchangeWhite(pDX, edits[i], m_white[i]);
        }
    }
    DDX_Text(pDX, kUserName, m_strUserName);
    DDV_MaxChars(pDX, m_strUserName, kNameLength);
}

void CSelectObserverIlluminant::FillCombo(CComboBox& combo, const std::vector<ItemMap>* list, int chosen) {
    combo.ResetContent();
    bool found = false;
    if (list != nullptr) {
        for (const ItemMap& item : *list) {
            if (item.id == 0) continue;
            const int index = combo.AddString(item.name);
            combo.SetItemData(index, static_cast<DWORD_PTR>(static_cast<unsigned>(item.id)));
            if (item.id == chosen) {
                combo.SetCurSel(index);
                found = true;
            }
        }
    }
    combo.EnableWindow(found ? TRUE : FALSE);
}

int CSelectObserverIlluminant::SelectedCode(const CComboBox& combo) {
    const int selected = combo.GetCurSel();
    return selected < 0 ? 0 : static_cast<int>(combo.GetItemData(selected));
}

BOOL CSelectObserverIlluminant::OnInitDialog() {
    CDialog::OnInitDialog();
    m_observerCombo.SubclassDlgItem(kObserverCombo, this);
    m_illuminantCombo.SubclassDlgItem(kIlluminantCombo, this);
    FillCombo(m_observerCombo, m_pObservers, m_nObserver);
    if (m_bIlluminantMode) {
        FillCombo(m_illuminantCombo, m_pIlluminants, m_nIlluminant);
    } else {
        m_illuminantCombo.ResetContent();
        m_illuminantCombo.EnableWindow(FALSE);
    }
    OnSelchangeIlluminant();
    return TRUE;
}

void CSelectObserverIlluminant::OnSelchangeIlluminant() {
    if (!UpdateData(TRUE)) return;
    if (!m_bIlluminantMode) {
        EnableControl(kEditUserButton, false);
        return;
    }
    m_nIlluminant = SelectedCode(m_illuminantCombo);
    m_strUserName.Empty();
    const bool user = IsUserIlluminant(m_nIlluminant) && m_pCalculator != nullptr;
    EnableControl(kEditUserButton, user);
    if (user) m_pCalculator->getUserIlluminant(m_nIlluminant - 100, m_strUserName);
    UpdateData(FALSE);
}

void CSelectObserverIlluminant::OnEditUserIlluminant() {
    const int code = SelectedCode(m_illuminantCombo);
    if (!IsUserIlluminant(code) || m_pCalculator == nullptr) return;
    const int n = code - 100;
    CString name;
    const double* values = m_pCalculator->getUserIlluminant(n, name);
    if (values == nullptr) return;

    CInputTargetSpectrumDlg editor(this);
    editor.SetTitle(LoadAppString(kTextUserTitle));
    editor.SetNameMode(1);
    editor.SetBank(1, 2);
    editor.SetSpectrum(0, values);
    editor.m_strName = name;
    if (editor.DoModal() != IDOK) return;

    std::vector<double> spectrum;
    TargetPair bank, second, third;
    editor.GetTargetData(0, spectrum, bank, second, third);
    // The library reads 401 values from the pointer.
    if (spectrum.size() != 401) return;
    m_strUserName = editor.GetName();
    m_pCalculator->setUserIlluminant(n, m_strUserName, spectrum.data());
    UpdateData(FALSE);
}

bool CSelectObserverIlluminant::WhitePointChanged() const {
    for (int i = 0; i < 3; ++i) {
        if (m_white[i] != m_initialWhite[i]) return true;
    }
    return false;
}

void CSelectObserverIlluminant::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_nObserver = SelectedCode(m_observerCombo);
    if (m_bIlluminantMode) {
        m_nIlluminant = SelectedCode(m_illuminantCombo);
        if (IsUserIlluminant(m_nIlluminant) && m_strUserName.IsEmpty()) {
            AfxMessageBox(kTextNoUserName, MB_OK);
            return;
        }
    }
    m_bObserverChanged = m_nObserver != m_nInitialObserver;
    m_bDataChanged = false;
    if (m_bObserverChanged) {
        m_nResult = kConditionsChanged;
        m_bDataChanged = m_nIlluminant != m_nInitialIlluminant || WhitePointChanged();
    } else {
        m_nResult = kNothingChanged;
        if (m_bIlluminantMode && m_nIlluminant != m_nInitialIlluminant) {
            m_nResult = kConditionsChanged;
            m_bDataChanged = true;
        } else if (!m_bIlluminantMode && WhitePointChanged()) {
            m_nResult = kWhitePointChanged;
            m_bDataChanged = true;
        }
    }
    if (m_nResult == kConditionsChanged && m_conditionCheck && !m_conditionCheck()) return;
    if (!Confirm()) return;
    EndDialog(IDOK);
}

bool CSelectObserverIlluminant::Confirm() const {
    UINT question = 0;
    if (m_bObserverChanged)
        question = m_bDataChanged ? kTextAskBoth : kTextAskObserver;
    else if (m_bDataChanged)
        question = m_bIlluminantMode ? kTextAskData : kTextAskWhitePoint;
    if (question == 0) return true;
    return AfxMessageBox(question, MB_OKCANCEL | MB_DEFBUTTON2) == IDOK;
}
