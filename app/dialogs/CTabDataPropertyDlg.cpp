#include "CTabDataPropertyDlg.h"

#include "CBaseData.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CSerializeData.h"
#include "Devolux.h"
#include "ItemComposite.h"
#include "PropertyMap.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"

namespace {

constexpr int kGroupProperty = 2010;
constexpr int kBankProperty = 2005;

CString PropertyText(const ItemComponent& bank, int id) {
    for (const PropertyMap& property : bank.GetProperties()) {
        if (property.id == id) return property.text;
    }
    return CString();
}

// The colour of a bank's entry in the Bank box: its measured colour, or where the document does not compute
// that item, the colour the bank is shown in (not black, which would be a colour it does not have).
COLORREF BankColor(const ItemComponent& bank, int colorItem) {
    const double measured = bank.GetItemValue(colorItem);
    if (measured >= 0.0 && measured <= static_cast<double>(0xFFFFFF)) return static_cast<COLORREF>(measured);
    return bank.GetColor();
}

}  // namespace

CTabDataPropertyDlg::CTabDataPropertyDlg(CLumetraDoc* pDoc, CWnd* pParent) : CDialog(IDD, pParent), m_pDoc(pDoc) {
    m_tab.SetMediator(this);
}

void CTabDataPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTab, m_tab);
}

BEGIN_MESSAGE_MAP(CTabDataPropertyDlg, CDialog)
    ON_BN_CLICKED(kNextButton, OnClickedNext)
    ON_BN_CLICKED(kPreviousButton, OnClickedPrevious)
END_MESSAGE_MAP()

BOOL CTabDataPropertyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < 3; ++i) m_tab.InsertItem(i, loadedString(kFirstTabText + static_cast<UINT>(i)));
    m_tab.InitPages();
    m_entries.clear();
    if (m_pDoc != nullptr && m_pDoc->CountSelectedItems() > 0) {
        CListManager::EntryList selected;
        m_pDoc->GetSelectedItems(selected);
        for (ItemComposite* entry : selected) {
            if (entry == nullptr || entry->GetChildCount() == 0) continue;
            m_entries.push_back(entry);
            m_initialNames[entry->GetFirstNumber()] = entry->GetFirstName();
            m_currentNames[entry->GetFirstNumber()] = entry->GetFirstName();
        }
    }
    std::vector<ItemMap> banks;
    const CLumetraApp* app = GetLumetraApp();
    if (m_pDoc != nullptr && app != nullptr && app->m_pDevolux != nullptr)
        app->m_pDevolux->getBankList(static_cast<enumBANK>(m_pDoc->GetMeasurementType()), banks);
    m_tab.FillInstrumentCombo(banks);
    const bool several = m_entries.size() > 1;
    if (!m_entries.empty()) LoadEntry(0, m_nBank);
    if (CWnd* next = GetDlgItem(kNextButton)) next->EnableWindow(several);
    if (CWnd* previous = GetDlgItem(kPreviousButton)) previous->EnableWindow(FALSE);
    return TRUE;
}

ItemComposite* CTabDataPropertyDlg::Current() const {
    if (m_nCurrent < 0 || m_nCurrent >= static_cast<int>(m_entries.size())) return nullptr;
    return m_entries[static_cast<std::size_t>(m_nCurrent)];
}

void CTabDataPropertyDlg::LoadEntry(int index, int bank) {
    m_nCurrent = index;
    ItemComposite* entry = Current();
    if (entry == nullptr) return;
    CTabDataPageDlg& page = m_tab.DataPage();
    page.ClearBanks();
    page.m_strClass = entry->GetFirstDataClassText();
    page.m_strKind = entry->GetFirstKindText();
    page.m_strGroup = entry->GetFirstGroupName();
    page.m_strName = entry->GetFirstName();
    page.m_strComment = entry->GetFirstComment();
    const bool linked = entry->GetFirstTargetNo() > 0;
    page.m_strLinkState = loadedString(linked ? kLinkedText : kUnlinkedText);
    page.m_strLinkName = linked ? entry->GetFirstTargetName() : CString();
    float x = 0.0F;
    float y = 0.0F;
    entry->GetFirstPicturePosition(x, y);
    m_tab.PicturePage().SetPicture(entry->GetFirstPicturePath(), x, y);
    const CSerializeData* settings = m_pDoc != nullptr ? &m_pDoc->GetSerializeData() : nullptr;
    int i = 0;
    for (entry->First(); !entry->IsDone(); entry->Next(), ++i) {
        ItemComponent* component = entry->CurrentItem();
        if (i == bank) {
            page.m_color = component->GetColor();
            m_tab.PicturePage().SetMarkColor(component->GetMarkColor());
        }
        const int judged = component->GetJudgeResult();
        if ((judged == ItemComponent::kPass || judged == ItemComponent::kWarning) && settings != nullptr)
            page.m_strJudge = settings->GetPassText();
        else if (judged == ItemComponent::kFail && settings != nullptr)
            page.m_strJudge = settings->GetFailText();
        else
            page.m_strJudge = loadedString(kNotJudgedText);
        // A bank without a group name (the one bank of a document of one bank) is named as the lists name it.
        CString name = PropertyText(*component, kGroupProperty);
        if (name.IsEmpty()) name = loadedString(kDefaultText);
        page.AddBank(name, BankColor(*component, kColorItem));
    }
    page.SelectBank(0);
    page.UpdateData(FALSE);
    page.ShowColor();
    ShowBank(*entry, bank);
    m_tab.LoadPicture();
}

void CTabDataPropertyDlg::ShowBank(ItemComposite& entry, int bank) {
    int i = 0;
    for (entry.First(); !entry.IsDone(); entry.Next(), ++i) {
        if (i != bank) continue;
        ItemComponent* component = entry.CurrentItem();
        CTabDataPageDlg& page = m_tab.DataPage();
        page.m_strBankProperty = PropertyText(*component, kBankProperty);
        page.SetDlgItemText(CTabDataPageDlg::kBankPropertyEdit, page.m_strBankProperty);
        m_tab.InstrumentPage().SetProperties(component->GetProperties());
    }
}

bool CTabDataPropertyDlg::SaveCurrent() {
    ItemComposite* entry = Current();
    if (entry == nullptr) return true;
    const CString name = m_tab.GetName();
    CString bare = name;
    bare.Remove(' ');
    if (bare.IsEmpty()) {
        AfxMessageBox(kNoName, MB_OK);
        return false;
    }
    if (name != entry->GetFirstName()) {
        const int dataClass = entry->GetFirstDataClass();
        if (m_pDoc != nullptr && !m_pDoc->CheckNameUnique(dataClass, name)) return false;
        if (dataClass == CBaseData::kTarget) m_currentNames[entry->GetFirstNumber()] = name;
        entry->SetName(name);
        m_bChangedEntries = true;
    }
    const CString comment = m_tab.GetComment();
    if (comment != entry->GetFirstComment()) m_bChangedEntries = true;
    entry->SetComment(comment);
    return true;
}

void CTabDataPropertyDlg::Step(int delta) {
    if (!SaveCurrent()) return;
    m_bNavigating = true;
    LoadEntry(m_nCurrent + delta, m_nBank);
    const int last = static_cast<int>(m_entries.size()) - 1;
    if (CWnd* next = GetDlgItem(kNextButton)) next->EnableWindow(!(delta > 0 && m_nCurrent >= last));
    if (CWnd* previous = GetDlgItem(kPreviousButton)) previous->EnableWindow(!(delta < 0 && m_nCurrent <= 0));
    m_bNavigating = false;
}

void CTabDataPropertyDlg::OnClickedNext() {
    if (m_nCurrent + 1 < static_cast<int>(m_entries.size())) Step(1);
}

void CTabDataPropertyDlg::OnClickedPrevious() {
    if (m_nCurrent > 0) Step(-1);
}

void CTabDataPropertyDlg::OnOK() {
    if (!SaveCurrent()) return;
    CDialog::OnOK();
}

bool CTabDataPropertyDlg::HasChanges() const {
    for (ItemComposite* entry : m_entries) {
        if (entry->GetFirstDataClass() != CBaseData::kTarget) break;
        const int number = entry->GetFirstNumber();
        if (m_currentNames.at(number) != m_initialNames.at(number)) return true;
    }
    return false;
}

void CTabDataPropertyDlg::GetChangedItems(std::vector<CString>& oldNames, std::vector<CString>& newNames) const {
    for (ItemComposite* entry : m_entries) {
        const int number = entry->GetFirstNumber();
        if (m_currentNames.at(number) == m_initialNames.at(number)) continue;
        oldNames.push_back(m_initialNames.at(number));
        newNames.push_back(m_currentNames.at(number));
    }
}

void CTabDataPropertyDlg::SetDisplayColor(COLORREF color) {
    if (ItemComposite* entry = Current()) {
        m_bChangedEntries = true;
        for (entry->First(); !entry->IsDone(); entry->Next()) entry->CurrentItem()->SetColor(color);
    }
}

void CTabDataPropertyDlg::SetPicturePath(const CString& path) {
    if (ItemComposite* entry = Current()) {
        m_bChangedEntries = true;
        entry->SetPicturePath(path);
    }
}

void CTabDataPropertyDlg::SetMarkColor(COLORREF color) {
    if (ItemComposite* entry = Current()) {
        m_bChangedEntries = true;
        for (entry->First(); !entry->IsDone(); entry->Next()) entry->CurrentItem()->SetMarkColor(color);
    }
}

void CTabDataPropertyDlg::SetMeasurePosition(float x, float y) {
    if (ItemComposite* entry = Current()) {
        m_bChangedEntries = true;
        entry->SetPicturePosition(x, y);
    }
}

void CTabDataPropertyDlg::SelectBank(int index) {
    m_nBank = index;
    if (ItemComposite* entry = Current()) ShowBank(*entry, index);
}
