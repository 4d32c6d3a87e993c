/*
 * Lets the user choose what a label, picture or pseudo-colour object shows and writes the choice
 * back on apply. The constructor used fixes the mode: label mode offers the item lists and text
 * mode, source mode hides them. OnInitDialog loads the object's state into the controls, the click
 * handlers keep source and text mode in members and enable the matching controls, and OnApply
 * reads the rest, updates the object and notifies the document's views.
 */
#include "CLabelItemSetPropPage.h"

#include "CDrawOleImageObj.h"
#include "CDrawOleLabelObj.h"
#include "CDrawOlePseudoColorObj.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace {

constexpr int kTargets = 0;
constexpr int kSamples = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CLabelItemSetPropPage, CPropertyPage)
    ON_BN_CLICKED(CLabelItemSetPropPage::kTargetRadio, OnTargetSource)
    ON_BN_CLICKED(CLabelItemSetPropPage::kSampleRadio, OnSampleSource)
    ON_BN_CLICKED(CLabelItemSetPropPage::kValuesRadio, OnTextMode)
    ON_BN_CLICKED(CLabelItemSetPropPage::kNamedValuesRadio, OnTextMode)
    ON_BN_CLICKED(CLabelItemSetPropPage::kUnlinkedCheck, OnChanged)
    ON_CBN_SELCHANGE(CLabelItemSetPropPage::kTargetItemCombo, OnChanged)
    ON_CBN_SELCHANGE(CLabelItemSetPropPage::kSampleItemCombo, OnChanged)
END_MESSAGE_MAP()

CLabelItemSetPropPage::CLabelItemSetPropPage(const std::vector<ItemMap>& targetItems,
                                             const std::vector<ItemMap>& sampleItems, CDrawOleObj* pObject,
                                             CLumetraDoc* pDoc)
    : CPropertyPage(IDD), m_targetItems(targetItems), m_sampleItems(sampleItems),
      m_nItemId(pObject != nullptr ? pObject->GetItemId() : -1), m_pObject(pObject), m_pDocument(pDoc),
      m_mode(kLabelMode) {
    // The cast gives null for a null object or one of another class, and the text mode then stays
    // 0.
    if (auto* label = dynamic_cast<CDrawOleLabelObj*>(pObject)) m_nTextMode = label->GetTextMode();
}

CLabelItemSetPropPage::CLabelItemSetPropPage(CDrawOleObj* pObject, CLumetraDoc* pDoc)
    : CPropertyPage(IDD), m_nItemId(pObject != nullptr ? pObject->GetItemId() : -1), m_pObject(pObject),
      m_pDocument(pDoc), m_mode(kSourceMode) {}

// A null object fails all three casts and therefore counts as samples.
int CLabelItemSetPropPage::SourceOf(CDrawOleObj* pObject) {
    if (auto* label = dynamic_cast<CDrawOleLabelObj*>(pObject)) return label->GetSource();
    if (auto* picture = dynamic_cast<CDrawOleImageObj*>(pObject)) return picture->GetSource();
    if (auto* pseudo = dynamic_cast<CDrawOlePseudoColorObj*>(pObject)) return pseudo->GetSource();
    return kSamples;
}

// An object of another class, or null, is left untouched.
void CLabelItemSetPropPage::SetSourceOf(CDrawOleObj* pObject, int source) {
    if (auto* label = dynamic_cast<CDrawOleLabelObj*>(pObject)) label->SetSource(source);
    if (auto* picture = dynamic_cast<CDrawOleImageObj*>(pObject)) picture->SetSource(source);
    if (auto* pseudo = dynamic_cast<CDrawOlePseudoColorObj*>(pObject)) pseudo->SetSource(source);
}

void CLabelItemSetPropPage::EnableControl(int id, bool enable) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

void CLabelItemSetPropPage::ShowTextMode(bool show) {
    for (int id : {kTextModeCaption, kValuesRadio, kNamedValuesRadio}) {
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

void CLabelItemSetPropPage::Fill(CComboBox& combo, const std::vector<ItemMap>& items) {
    for (const ItemMap& item : items) {
        // The returned index is used for the item data because a sorting combo box may not put the
        // entry at the end.
        const int index = combo.AddString(item.name);
        combo.SetItemData(index, static_cast<DWORD_PTR>(static_cast<unsigned>(item.id)));
    }
}

BOOL CLabelItemSetPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_targetCombo.SubclassDlgItem(kTargetItemCombo, this);
    m_sampleCombo.SubclassDlgItem(kSampleItemCombo, this);
    if (m_pObject != nullptr) {
        m_nSource = SourceOf(m_pObject);
        m_bUnlinked = m_pObject->GetUseUnlinkedTarget() ? 1 : 0;
    }
    // A source other than 0 checks the sample button.
    CheckRadioButton(kTargetRadio, kSampleRadio, m_nSource == kTargets ? kTargetRadio : kSampleRadio);
    CheckRadioButton(kValuesRadio, kNamedValuesRadio, m_nTextMode == 0 ? kValuesRadio : kNamedValuesRadio);
    CheckDlgButton(kUnlinkedCheck, m_bUnlinked ? BST_CHECKED : BST_UNCHECKED);
    EnableControl(kUnlinkedCheck, m_nSource == kTargets);
    if (m_mode == kLabelMode) {
        ShowTextMode(m_nSource == kSamples);
        Fill(m_targetCombo, m_targetItems);
        Fill(m_sampleCombo, m_sampleItems);
        CComboBox& current = m_nSource == kSamples ? m_sampleCombo : m_targetCombo;
        CComboBox& other = m_nSource == kSamples ? m_targetCombo : m_sampleCombo;
        // If no entry carries the object's item id, nothing gets selected here and OnApply keeps
        // the id. With duplicate ids the last entry wins.
        for (int i = 0; i < current.GetCount(); ++i) {
            if (static_cast<int>(current.GetItemData(i)) == m_nItemId) current.SetCurSel(i);
        }
        // The inactive list starts on its first entry, so switching the source finds a selection
        // ready to apply.
        other.SetCurSel(0);
        other.EnableWindow(FALSE);
    } else {
        ShowTextMode(false);
        m_targetCombo.ShowWindow(SW_HIDE);
        m_sampleCombo.ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CLabelItemSetPropPage::OnTargetSource() {
    // The test must come before the assignment: clicking the button that is already chosen does
    // not mark the page as modified.
    if (m_nSource != kTargets) SetModified();
    m_nSource = kTargets;
    if (m_mode == kLabelMode) {
        m_targetCombo.EnableWindow(TRUE);
        m_sampleCombo.EnableWindow(FALSE);
        ShowTextMode(false);
    }
    EnableControl(kUnlinkedCheck, true);
}

void CLabelItemSetPropPage::OnSampleSource() {
    if (m_nSource != kSamples) SetModified();
    m_nSource = kSamples;
    if (m_mode == kLabelMode) {
        m_targetCombo.EnableWindow(FALSE);
        m_sampleCombo.EnableWindow(TRUE);
        ShowTextMode(true);
    }
    // Disabling the box does not clear its check mark, so OnApply still stores the flag as it
    // stands.
    EnableControl(kUnlinkedCheck, false);
}

// Both text mode buttons lead here, and the state of the named-values button decides between 1 and
// 0.
void CLabelItemSetPropPage::OnTextMode() {
    const int mode = IsDlgButtonChecked(kNamedValuesRadio) == BST_CHECKED ? 1 : 0;
    if (mode != m_nTextMode) SetModified();
    m_nTextMode = mode;
}

void CLabelItemSetPropPage::OnChanged() { SetModified(); }

BOOL CLabelItemSetPropPage::OnApply() {
    if (m_pObject == nullptr) return CPropertyPage::OnApply();
    m_bUnlinked = IsDlgButtonChecked(kUnlinkedCheck) == BST_CHECKED ? 1 : 0;
    // The object is compared with the page before the setters run; afterwards both sides would be
    // equal and the change would be missed.
    bool changed = SourceOf(m_pObject) != m_nSource || (m_pObject->GetUseUnlinkedTarget() ? 1 : 0) != m_bUnlinked;
    if (m_mode == kLabelMode) {
        const CComboBox& list = m_nSource == kSamples ? m_sampleCombo : m_targetCombo;
        const int selected = list.GetCurSel();
        // Without a selection the label keeps the item it shows.
        if (selected >= 0) m_nItemId = static_cast<int>(list.GetItemData(selected));
        changed = changed || m_pObject->GetItemId() != m_nItemId;
        m_pObject->SetItemId(m_nItemId);
        if (auto* label = dynamic_cast<CDrawOleLabelObj*>(m_pObject)) {
            // A target is stored with text mode 0, while m_nTextMode keeps the user's choice in
            // case the source goes back to samples.
            const int textMode = m_nSource == kSamples ? m_nTextMode : 0;
            changed = changed || label->GetTextMode() != textMode;
            label->SetTextMode(textMode);
        }
        SetSourceOf(m_pObject, m_nSource);
        // The caption is refreshed only after item, text mode and source have all been set.
        m_pObject->RefreshCaption();
    } else {
        SetSourceOf(m_pObject, m_nSource);
    }
    m_pObject->SetUseUnlinkedTarget(m_bUnlinked);
    if (m_pDocument != nullptr) {
        // Source, item, text mode and flag are stored with the object.
        if (changed) m_pDocument->SetModifiedFlag();
        // With kHintData and no list, CLumetraView::OnUpdate hands the current data to each object
        // on the view's page. This happens even when nothing changed.
        m_pDocument->UpdateAllViews(nullptr, CLumetraView::kHintData, nullptr);
    }
    return CPropertyPage::OnApply();
}
