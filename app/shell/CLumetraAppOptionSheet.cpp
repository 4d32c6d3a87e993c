// Options (command 10507): the sound, file, template and list pages, filled from the profile; the pages
// write their own values. A changed luminance unit goes to the instrument and recalculates every open
// document once per layout view.

#include <array>

#include "CChildFrame.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CMainFrame.h"
#include "COptionFilePage.h"
#include "COptionListPage.h"
#include "COptionSoundPage.h"
#include "COptionTemplatePage.h"
#include "CSelectDocumentDlg.h"
#include "CTreeListDlg.h"
#include "CalculateColorControl.h"
#include "Devolux.h"
#include "SaveFolder.h"
#include "mfc/CDocTemplate.h"
#include "mfc/CPropertySheet.h"
#include "ProfileEntries.h"

namespace {

constexpr UINT kOptionsCaption = 11781;
// One key for two reads in OnOptions: before the sheet to fill the list page, after it to set the
// active panel.
constexpr const char* kRowSelect = "OptionRowSelectCK";
// The template page's rows: normal, contrast, RGB, RGB with contrast, reflectance.
constexpr std::array kTemplateTypes = {2, 4, 5, 6, 3};

}  // namespace

// The profile is the only way back from the sheet. Values are copied into the pages before
// DoModal, and afterwards the profile is read again instead of the pages or the dialog's result,
// so a value takes effect here only once a page has stored it.
void CLumetraApp::OnOptions() {
    // The pages outlive the sheet, which lets go of them when it ends.
    COptionSoundPage sound;
    COptionFilePage file;
    COptionTemplatePage templates;
    COptionListPage list;
    CPropertySheet sheet(kOptionsCaption, m_pMainWnd);
    sheet.AddPage(&sound);
    sheet.AddPage(&file);
    sheet.AddPage(&templates);
    sheet.AddPage(&list);

    sound.SetBeep(static_cast<int>(GetProfileInt(kSection, "OptionBeepCheck", 0)));
    sound.SetDefaultSound(GetProfileString(kSection, "OptionBeepDefault", ""));
    sound.SetOkSound(GetProfileString(kSection, "OptionBeepOK", ""));
    sound.SetNgSound(GetProfileString(kSection, "OptionBeepNG", ""));

    file.SetSaveFolder(GetProfileString(kSection, "OptionSavePath", DefaultSaveFolder()));
    // The folder shown is the one Load Template starts in.
    file.SetTemplateFolder(GetProfileString(kSection, "OptionTemplatePath", CLumetraDoc::DefaultTemplateFolder()));
    file.SetAutoSave(static_cast<int>(GetProfileInt(kSection, "OptionAutoSaveCK", 0)));
    file.SetAutoSaveMinutes(static_cast<int>(GetProfileInt(kSection, "OptionAutoSaveTime", 1)));

    // The paths follow the order of kTemplateTypes, and the setters below pick them by position:
    // index 2 holds the path for type 5, the RGB row. Reordering the types means reordering the
    // setters too.
    std::array<CString, kTemplateTypes.size()> paths;
    {
        // This dialog is never shown; it only looks up paths. GetTemplatePath is asked after each
        // SetDocumentType, so the two calls have to stay paired within the loop.
        CSelectDocumentDlg types;
        for (std::size_t row = 0; row < kTemplateTypes.size(); ++row) {
            types.SetDocumentType(kTemplateTypes[row]);
            paths[row] = types.GetTemplatePath();
        }
    }
    templates.SetNormalTemplate(paths[0]);
    templates.SetContrastTemplate(paths[1]);
    templates.SetRgbTemplate(paths[2]);
    templates.SetRgbContTemplate(paths[3]);
    templates.SetRefTemplate(paths[4]);

    // The fallback 0 seldom counts, because a normal start stores 1 under this key when it has no
    // entry.
    list.m_nAddHeader = static_cast<int>(GetProfileInt(kSection, "OptionAddHeaderCK", 0));
    list.m_nReplaceRowCol = static_cast<int>(GetProfileInt(kSection, "OptionReplaceRowCol", 0));
    list.m_nSaveTextFromList = static_cast<int>(GetProfileInt(kSection, "OptionSaveTextFromList", 0));
    list.m_nRowSelect = static_cast<int>(GetProfileInt(kSection, kRowSelect, 0));
    // Kept until the sheet has closed, as the old value to compare the stored unit with.
    const int unit = static_cast<int>(GetProfileInt(kSection, kBrightnessUnit, 0));
    list.m_nBrightnessUnit = unit;

    sheet.DoModal();

    if (CMainFrame* frame = GetMainFrame()) {
        if (CTreeListDlg* panel = frame->GetActiveTreeList())
            panel->SetRowSelectMode(GetProfileInt(kSection, kRowSelect, 0) == 1);
    }
    // With 0 stored before and 1 now, the new unit is applied. Equal values skip the recalculation
    // of the open documents, which would change nothing.
    const int newUnit = static_cast<int>(GetProfileInt(kSection, kBrightnessUnit, 0));
    if (newUnit != unit) ApplyLuminanceUnit(newUnit);
}

void CLumetraApp::ApplyLuminanceUnit(int unit) {
    if (m_pDevolux != nullptr) m_pDevolux->setApplicationLuminance(unit);
    if (m_pDocTemplate == nullptr) return;
    for (POSITION docs = m_pDocTemplate->GetFirstDocPosition(); docs != nullptr;) {
        auto* doc = dynamic_cast<CLumetraDoc*>(m_pDocTemplate->GetNextDoc(docs));
        if (doc == nullptr) continue;
        // The calculator needs the new unit before the loop below recalculates, or the results
        // would still be in the old one.
        if (CalculateColorControl* calculator = doc->GetCalculator()) calculator->setBrightnessUnit(unit);
        for (POSITION views = doc->GetFirstViewPosition(); views != nullptr;) {
            auto* view = dynamic_cast<CLumetraView*>(doc->GetNextView(views));
            // Each layout view passes its own frame, so a document shown in two such views is
            // recalculated twice. Views of another class give null in the cast and are passed
            // over.
            if (view != nullptr) doc->RecalculateAll(dynamic_cast<CChildFrame*>(view->GetParentFrame()));
        }
    }
}
