// The document's setting commands: judgement display, tolerances and default tolerances, automatic
// naming, the items shown with the user formulas, and their display digits.

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "CAutoNamingDlg.h"
#include "CDefaultToleranceDlg.h"
#include "CJudgeSettingDlg.h"
#include "CLumetraDoc.h"
#include "CSelectColorSpaceItemDlg.h"
#include "CSelectSignificantFigure.h"
#include "CToleranceSettingDlg.h"
#include "CTreeListDlg.h"
#include "CalculateColorControl.h"
#include "Devolux.h"
#include "EditCommandIds.h"
#include "NamingIds.h"
#include "mfc/CCmdUI.h"
#include "mfc/CPropertySheet.h"

namespace {

// Spectral values share one pair of display digits.
bool IsSpectralCode(int code) { return code >= 300 && code <= 999; }

constexpr int kFirstWavelength = 380;
constexpr int kLastWavelength = 780;

}  // namespace

// The settings are copied into the page before the sheet runs and copied back only after OK, so a
// cancel leaves the document as it was. The page speaks of captions where the settings speak of
// texts: GetPassText fills SetPassCaption, while the two value colours are kept apart from the two
// caption colours. A new field needs a line in both halves.
void CLumetraDoc::OnJudgeSetting() {
    // The page outlives the sheet, which lets go of it when it ends.
    CJudgeSettingDlg page;
    CPropertySheet sheet(EditStrings::kJudgeSettingTitle);
    // Without the Apply button the page's values can come back only through OK, the one result
    // handled below. The flag has to be set before DoModal builds the sheet.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    page.SetPassValueTextColor(m_settings.GetPassValueTextColor());
    page.SetPassValueBackColor(m_settings.GetPassValueBackColor());
    page.SetFailValueTextColor(m_settings.GetFailValueTextColor());
    page.SetFailValueBackColor(m_settings.GetFailValueBackColor());
    page.SetPassCaption(m_settings.GetPassText());
    page.SetPassCaptionTextColor(m_settings.GetPassTextColor());
    page.SetPassCaptionBackColor(m_settings.GetPassTextBackColor());
    page.SetFailCaption(m_settings.GetFailText());
    page.SetFailCaptionTextColor(m_settings.GetFailTextColor());
    page.SetFailCaptionBackColor(m_settings.GetFailTextBackColor());
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK) return;
    m_settings.SetPassValueTextColor(page.GetPassValueTextColor());
    m_settings.SetPassValueBackColor(page.GetPassValueBackColor());
    m_settings.SetFailValueTextColor(page.GetFailValueTextColor());
    m_settings.SetFailValueBackColor(page.GetFailValueBackColor());
    m_settings.SetPassText(page.GetPassCaption());
    m_settings.SetPassTextColor(page.GetPassCaptionTextColor());
    m_settings.SetPassTextBackColor(page.GetPassCaptionBackColor());
    m_settings.SetFailText(page.GetFailCaption());
    m_settings.SetFailTextColor(page.GetFailCaptionTextColor());
    m_settings.SetFailTextBackColor(page.GetFailCaptionBackColor());
    SetModifiedFlag();
    // Only colours and captions have changed, so the grid is reloaded without recalculating any
    // record.
    if (CTreeListDlg* tree = GetActiveTreeList()) tree->ReloadGridKeepingSelection();
}

// Lets the person edit tolerances, and remembers the colour space the dialog was left in,
// separately for reflectance and for the other measurement types.
void CLumetraDoc::OnToleranceSetting() {
    // Asking for the bank gives a document without one the first bank.
    m_bank.GetBank();
    CToleranceSettingDlg dialog(m_settings.GetItemList());
    dialog.SetDocument(this);
    const bool reflectance = GetMeasurementType() == BANK_REFLECTANCE;
    // The same entry is read before the dialog and written after it. Choosing it once keeps a
    // reflectance document from overwriting the colour space remembered for the others.
    LPCTSTR entry = reflectance ? EditProfile::kToleranceColorRef : EditProfile::kToleranceColorRad;
    dialog.m_nColorSpace =
        ProfileInt(entry, reflectance ? EditProfile::kReflectanceSpaceDefault : EditProfile::kLightSpaceDefault);
    if (dialog.DoModal() != IDOK) return;
    WriteProfileInt(entry, dialog.m_nColorSpace);
    // Linked samples are recalculated only when the dialog reports a change, and before the list
    // command is finished. The colour space is stored and the command finished after every OK,
    // changed or not.
    if (dialog.IsModified()) m_listManager.RecalculateLinkedSamples();
    FinishListCommand(true);
}

void CLumetraDoc::OnUpdateToleranceSetting(CCmdUI* pCmdUI) {
    CListManager::EntryList targets;
    CListManager::EntryList samples;
    m_listManager.GetTargetAndSamples(targets, samples);
    // One target is enough to enable the command. The sample list is filled by the same call but
    // plays no part in the decision.
    pCmdUI->Enable(!targets.empty());
}

// The dialog is given the bank and the document, and nothing is copied back from it here. After OK
// only the list command remains to be finished.
void CLumetraDoc::OnDefaultTolerance() {
    CDefaultToleranceDlg dialog(m_settings.GetItemList(), m_bank.GetBank());
    dialog.SetDocument(this);
    if (dialog.DoModal() != IDOK) return;
    FinishListCommand(true);
}

// The document is marked modified by comparing the naming before and after the dialog's values are
// stored, so an OK that changes nothing leaves the flag alone.
void CLumetraDoc::OnAutoNaming() {
    CAutoNamingDlg dialog;
    dialog.SetTargetAutoName(m_settings.IsTargetAutoName());
    dialog.SetSampleAutoName(m_settings.IsSampleAutoName());
    dialog.SetTargetNaming(m_settings.GetTargetNamingOption(), m_settings.GetTargetNameTemplate(),
                           m_settings.GetTargetNameCounter());
    dialog.SetSampleNaming(m_settings.GetSampleNamingOption(), m_settings.GetSampleNameTemplate(),
                           m_settings.GetSampleNameCounter());
    if (dialog.DoModal() != IDOK) return;
    // The naming as the dialog shows it: a fixed template's text follows from its option (a new document
    // keeps no text for it until the dialog's OK has stored one).
    const auto naming = [this] {
        // The template text counts only under the typed option. If a fixed option stays chosen and
        // its stored text goes from empty to some text, both snapshots hold an empty string and
        // compare equal; a counter going from 5 to 6 still differs.
        const auto typed = [](int option, const CString& text) {
            return option == NamingIds::kTypedTemplateOption ? text : CString();
        };
        const int targetOption = m_settings.GetTargetNamingOption();
        const int sampleOption = m_settings.GetSampleNamingOption();
        return std::make_tuple(m_settings.IsTargetAutoName(), m_settings.IsSampleAutoName(), targetOption,
                               typed(targetOption, m_settings.GetTargetNameTemplate()), m_settings.GetTargetNameCounter(),
                               sampleOption, typed(sampleOption, m_settings.GetSampleNameTemplate()),
                               m_settings.GetSampleNameCounter());
    };
    // This snapshot must be taken before the first setter below, because the lambda reads the
    // settings afresh at each call.
    const auto before = naming();
    m_settings.SetTargetAutoName(dialog.GetTargetAutoName() == 1);
    m_settings.SetSampleAutoName(dialog.GetSampleAutoName() == 1);
    CString nameTemplate;
    int counter = 0;
    // GetTargetNaming returns the option and fills the template and counter. Both variables are
    // used again for the sample, so the target's values must be stored before GetSampleNaming is
    // called.
    m_settings.SetTargetNamingOption(dialog.GetTargetNaming(nameTemplate, counter));
    m_settings.SetTargetNameTemplate(nameTemplate);
    m_settings.SetTargetNameCounter(counter);
    m_settings.SetSampleNamingOption(dialog.GetSampleNaming(nameTemplate, counter));
    m_settings.SetSampleNameTemplate(nameTemplate);
    m_settings.SetSampleNameCounter(counter);
    // The file keeps the naming: a change is one to save.
    if (naming() != before) SetModifiedFlag();
}

void CLumetraDoc::OnInputTarget() {
    if (CheckCapacity(1)) InputTargetValues(0, 0, 0, 0);
}

void CLumetraDoc::OnObserverIlluminant() {
    // The result is not looked at: the captions are refreshed after a cancel too.
    SelectObserverAndIlluminant();
    RefreshSheetCaptions();
}

// Works on a copy of the item list and writes it back near the end. Until the dialog returns OK
// neither the formulas nor the items of the document are touched.
void CLumetraDoc::OnSelectItems() {
    std::vector<ItemMap> properties;
    // With no instrument control the property list stays empty and the dialog still opens.
    if (Devolux* control = InstrumentControl()) {
        std::vector<PropertyMap> rows;
        control->getInstrumentProperty(rows);
        for (const PropertyMap& row : rows) properties.push_back({row.id, row.caption, 0, 0});
    }
    const std::vector<ItemMap> colorSpaces = m_pCalculator->getColorSpaceList();
    std::vector<ItemMap> chosen = m_settings.GetItemList();
    // The digits of the spectral values survive a new choice of items.
    std::optional<std::pair<int, int>> spectralDigits;
    // The first spectral item is enough, since they all share one pair of digits. If none was
    // chosen, the optional stays empty and the dialog's own digits are kept below.
    for (const ItemMap& item : chosen) {
        if (IsSpectralCode(item.id)) {
            spectralDigits = std::make_pair(item.data1, item.data2);
            break;
        }
    }
    bool changed = false;
    int formulasInUse = 0;
    {
        CSelectColorSpaceItemDlg dialog(&m_fixedColumns, &properties, &colorSpaces);
        dialog.SetColorControl(m_pCalculator.get());
        dialog.SetMeasurementType(GetMeasurementType());
        dialog.SetIlluminants(m_illuminants);
        dialog.SetWavelengthRange(true, 1, kFirstWavelength, kLastWavelength);
        dialog.SetSelectedItems(chosen);
        for (int index = 0; index < m_settings.GetFormulaCount(); ++index)
            dialog.SetFormula(m_settings.GetFormulaId(index), m_settings.GetFormulaText(index));
        if (dialog.DoModal() != IDOK) return;

        m_settings.ClearFormulas();
        // The dialog numbers its formulas from 1 up to and including the count, whereas the
        // settings are indexed from 0 above.
        for (int n = 1; n <= dialog.GetFormulaCount(); ++n) {
            int id = 0;
            CString gridFormula;
            CString formulaText;
            dialog.GetFormula(n, id, gridFormula, formulaText);
            // An id of 0 is a place without a formula. With ids 7, 0 and 9 two formulas are stored
            // and formulasInUse ends at 2.
            if (id == 0) continue;
            m_settings.AddFormula(id, gridFormula, formulaText);
            ++formulasInUse;
        }
        // This overwrites the copy with the new choice, which is why the spectral digits had to be
        // taken out of it beforehand.
        changed = dialog.GetSelectedItems(chosen) != 0;
    }
    // With a remembered pair of 2 and 4, every chosen item with a code from 300 to 999 gets 2 and
    // 4, including those newly chosen; other items keep what the dialog gave them.
    if (spectralDigits) {
        for (ItemMap& item : chosen) {
            if (!IsSpectralCode(item.id)) continue;
            item.data1 = spectralDigits->first;
            item.data2 = spectralDigits->second;
        }
    }
    if (changed) {
        // The limits already set stay, also those of items no longer chosen (Sync removes none).
        std::vector<int> added;
        // Must run before ApplyTolerances, which takes the list of added items handed to this
        // call.
        m_settings.SyncDefaultTolerances(chosen, added);
        m_listManager.ApplyTolerances(&m_settings, added, {}, false);
        m_listManager.UpdateItems(chosen, m_itemCatalogue, false);
    } else {
        m_listManager.UpdateItems(chosen, m_itemCatalogue, true);
    }
    m_settings.SetItemList(chosen);
    // The formulas were rebuilt without being compared with the old ones, so having one in use
    // finishes the command even when the choice of items is unchanged.
    if (changed || formulasInUse > 0) FinishListCommand(false);
}

// The digits are edited in a copy of the item list, so a cancel changes nothing. They affect
// display only: the grid is reloaded and no value is recalculated.
void CLumetraDoc::OnSignificantFigures() {
    std::vector<ItemMap> items = m_settings.GetItemList();
    {
        CSelectSignificantFigure dialog(items);
        if (dialog.DoModal() != IDOK) return;
        dialog.GetFigures(items);
    }
    m_settings.SetItemList(items);
    // Set after every OK, without checking whether a digit really differs.
    SetModifiedFlag();
    if (CTreeListDlg* tree = GetActiveTreeList()) tree->ReloadGridKeepingSelection();
}
