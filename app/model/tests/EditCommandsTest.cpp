// The document's editing and view commands, chosen through the main window as a menu chooses them, with a
// scripted person answering their dialogs and messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CTreeListDlg.h"
#include "InstrumentCommandsTestSupport.h"
#include "grid/SECWellButton.h"
#include "mfc/AfxRes.h"
#include "mfc/CCmdUI.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace edit_commands_test_file {

namespace {

using namespace instrument_test;

constexpr UINT kCreateFolderDialog = 6200;
constexpr int kFolderNameEdit = 6201;
constexpr UINT kToleranceDialog = 3901;
constexpr int kToleranceSpaceCombo = 1202;

// Two ways of answering dialogs are used by the tests on this fixture. Simple message boxes are
// answered by `person`, whose `shown` list is then compared. A test that works the controls of a
// dialog installs its own ScriptedOperator, and the boxes it caused are read back through
// ShownIds.
class EditCommands : public InstrumentCommandTest {
protected:
    // SendMessage returns after the handler has run, modal dialogs included, so answers and dialog
    // scripts must be in place before this is called. What the command changed can be checked on
    // the next line.
    void Command(UINT id) { main->SendMessage(WM_COMMAND, id, 0); }

    // Runs the command's update handler against the document and reads the enabled state it
    // leaves. The result of DoUpdate is checked as well, so that a command nobody handles is not
    // mistaken for an enabled or a disabled one. The handler may change the document, as the zoom
    // update does, so the place of this call among other checks matters.
    bool Enabled(CLumetraDoc& document, UINT id) {
        CCmdUI update;
        update.m_nID = id;
        EXPECT_TRUE(update.DoUpdate(&document, FALSE)) << id;
        return update.m_bEnabled != FALSE;
    }

    // Samples of colour values added to the current list.
    static void AddSamples(CLumetraDoc& document, const std::vector<const char*>& names) {
        // The name is set anew before each measurement, so the samples are added one at a time and
        // not as one batch. They all carry the same values; the tests tell them apart by name.
        for (const char* name : names) {
            MeasData data;
            data.values = {40.0, 42.0, 45.0};
            document.SetNewDataName(name, "");
            document.AddMeasurements(0, {data}, ColourFormat(), 12);
        }
    }
    // Differs from AddSamples in the first argument of AddMeasurements: 1 makes targets, 0
    // samples.
    static void AddTarget(CLumetraDoc& document, const char* name) {
        MeasData data;
        data.values = {40.0, 42.0, 45.0};
        document.SetNewDataName(name, "");
        document.AddMeasurements(1, {data}, ColourFormat(), 12);
    }

    // An entry that was never written reads as -1, which lets a test tell "nothing stored" from a
    // stored 0.
    int ProfileInt(const char* entry) { return static_cast<int>(app->GetProfileInt(CLumetraApp::kSection, entry, -1)); }
    // Takes the ids from the global message box records, for tests in which a ScriptedOperator
    // stands in the place of `person`. The id is chosen as AnswerOperator chooses it: the text id,
    // or the help id when the text id is 0.
    static std::vector<UINT> ShownIds() {
        std::vector<UINT> ids;
        for (const AfxMessageBoxRecord& record : AfxGetMessageBoxRecords())
            ids.push_back(record.textId != 0 ? record.textId : record.helpId);
        return ids;
    }
};

// Makes the list current; false when there is none of the name.
bool HasList(CLumetraDoc& document, const char* name) {
    // The lookup moves the current list, so a test that also checks which list is current has to
    // do that first.
    document.GetListManager().SetCurrentList(name, 1);
    return document.GetListManager().GetCurrentList() != nullptr;
}

// Keeps the order of GetListNames, so a comparison with the result checks the order of the lists
// as well as their names.
std::vector<std::string> ListKeys(CLumetraDoc& document) {
    std::vector<ListNameEntry> names;
    document.GetListNames(names);
    std::vector<std::string> keys;
    for (const ListNameEntry& entry : names) keys.push_back(entry.name.str());
    return keys;
}

}  // namespace

// Each row sets the grid to a start zoom, sends the command `presses` times and compares grid,
// stored zoom and modified flag. A press that cannot move the zoom must leave the document
// unmodified, and so must a reset, even though it takes the grid from 170 to 100.
TEST_F(EditCommands, ZoomMovesInStepsOfTenBetweenFiftyAndTwoHundredAndAResetIsNoChange) {
    struct Case {
        const char* what;
        int start;
        UINT command;
        int presses;
        int zoom;
        bool modified;
    };
    // Ten presses from 100 reach 200 exactly. Six presses from 100 would give 40, so the last one
    // has to be held at 50.
    const Case cases[] = {
        {"ten steps up from 100 stop at 200", 100, 10205, 10, 200, true},
        {"up at 200", 200, 10205, 1, 200, false},
        {"one step down", 100, 10206, 1, 90, true},
        {"six steps down from 100 stop at 50", 100, 10206, 6, 50, true},
        {"down at 50", 50, 10206, 1, 50, false},
        {"reset to the list zoom setting", 170, 10207, 1, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
        CTreeListDlg* tree = CLumetraDoc::GetActiveTreeList();
        ASSERT_NE(tree, nullptr);
        tree->SetGridZoom(c.start);
        // Cleared after the list is selected and the zoom set, so that the flag read below comes
        // from the commands alone.
        document->SetModifiedFlag(FALSE);

        for (int i = 0; i < c.presses; ++i) Command(c.command);

        EXPECT_EQ(tree->GetGridZoom(), c.zoom);
        // Must be read before Enabled is called: the update of 10205 copies the grid's zoom into
        // the settings itself and would hide a command that failed to store it.
        EXPECT_EQ(document->GetSerializeData().GetListZoom(), c.zoom);
        EXPECT_EQ(document->IsModified() != FALSE, c.modified);
        // At either end the step that cannot be made is not offered.
        EXPECT_EQ(Enabled(*document, 10205), c.zoom != 200);
        EXPECT_EQ(Enabled(*document, 10206), c.zoom != 50);
        // Closes the row's document without asking to save it, so the next row starts from a new
        // one and no message box is added.
        app->CloseAllDocuments(TRUE);
    }
}

TEST_F(EditCommands, TheZoomUpdateKeepsTheGridsZoomAsTheCurrentListZoom) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
    CLumetraDoc::GetActiveTreeList()->SetGridZoom(130);

    // This call is the step under test and not just a check: the update handler carries the 130,
    // which was set on the grid alone, into the document's settings.
    EXPECT_TRUE(Enabled(*document, 10205));

    EXPECT_EQ(document->GetSerializeData().GetListZoom(), 130);
}

// Every row has the list of all samples current, with two samples and the first row selected. The
// point count and the profile entry are what vary. The tolerance and rename rows are refused
// because no target was added and because the current list is not one created by name.
TEST_F(EditCommands, ListCommandsFollowTheirRules) {
    struct Case {
        const char* what;
        UINT command;
        int points;
        int viewEditMode;
        bool enabled;
    };
    const Case cases[] = {
        {"copy to targets", 10502, 1, 1, true},
        {"copy to targets of two points", 10502, 2, 1, false},
        {"average", 10503, 1, 1, true},
        {"average of two points", 10503, 2, 1, false},
        {"sort", 10504, 1, 1, true},
        {"sort of two points", 10504, 2, 1, false},
        {"edit mode", 10506, 1, 1, true},
        {"edit mode while the profile forbids it", 10506, 1, 0, false},
        {"tolerances without a target", 10402, 1, 1, false},
        {"rename a list that is not named", 10414, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        // Written for every row, since the profile belongs to the application and outlives the
        // row's document; a 0 from one row would otherwise reach the next.
        app->WriteProfileInt(CLumetraApp::kSection, "ViewEditMode", c.viewEditMode);
        ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
        AddSamples(*document, {"S1", "S2"});
        // Rows count from 1, so this selects S1. The second argument is false for rows of samples
        // and true for rows of targets throughout these tests.
        document->SelectRows({1}, false);
        document->SetMultiPoint(c.points);

        EXPECT_EQ(Enabled(*document, c.command), c.enabled);
        app->CloseAllDocuments(TRUE);
    }
}

// The measurement type decides which of two profile entries the dialog reads and writes. Each row
// stores a space in the entry in use, checks that the dialog opens on it, picks another and checks
// that the other entry kept its value.
TEST_F(EditCommands, ToleranceSettingKeepsTheColourSpaceOfObjectColoursApartFromTheOthers) {
    struct Case {
        int kind;
        const char* used;
        const char* other;
        int stored;
        int opening;  // the line of the stored space in the dialog's combo
    };
    const Case cases[] = {
        {3, "ToleranceColorRef", "ToleranceColorRad", 1600, 2},  // offers 1000, 1100, 1600
        {2, "ToleranceColorRad", "ToleranceColorRef", 1500, 2},  // offers 1000, 1300, 1500
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        UseTransferInstrument();
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        document->SetMeasurementType(c.kind);
        ASSERT_TRUE(document->SelectListByName(CListManager::kAllTargets));
        AddTarget(*document, "T1");
        document->SelectRows({1}, true);
        ASSERT_TRUE(Enabled(*document, 10402));
        app->WriteProfileInt(CLumetraApp::kSection, c.used, c.stored);
        // Read here and not assumed to be -1: in the second row the other entry is the one into
        // which the first row stored 1000.
        const int otherBefore = ProfileInt(c.other);
        ui::ScriptedOperator op;
        // Declared after the operator it installs, so it is destroyed first and never outlives it.
        // The other scripted tests keep the same order.
        ui::ScopedOperator installed(op);
        LRESULT opening = -1;
        op.onDialog(kToleranceDialog)
            .call("the combo's line",
                  [&](HWND dialog) {
                      opening = SendDlgItemMessage(dialog, kToleranceSpaceCombo, CB_GETCURSEL, 0, 0);
                      return true;
                  })
            .select(kToleranceSpaceCombo, 0)
            .click(IDOK);

        Command(10402);

        EXPECT_TRUE(op.problems().empty());
        EXPECT_EQ(opening, c.opening);
        EXPECT_EQ(ProfileInt(c.used), 1000);
        EXPECT_EQ(ProfileInt(c.other), otherBefore);
        app->CloseAllDocuments(TRUE);
        // The application's pointer is cleared before the control is destroyed, so that it never
        // points to a deleted object. The next row sets up an instrument of its own.
        app->m_pDevolux = nullptr;
        control.reset();
    }
}

TEST_F(EditCommands, ACancelledToleranceSettingWritesNoColourSpace) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllTargets));
    AddTarget(*document, "T1");
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    op.onDialog(kToleranceDialog).select(kToleranceSpaceCombo, 0).click(IDCANCEL);

    Command(10402);

    // Shows that the dialog did open. Without this, a command that did nothing would also leave
    // the entry at -1 and the test would pass.
    EXPECT_EQ(op.openings(kToleranceDialog), 1);
    EXPECT_EQ(ProfileInt("ToleranceColorRad"), -1);
}

// Two commands open three dialogs. The first makes "Reds". The second types "Reds" again, is
// answered with message 11170 and opens the dialog once more within the same command, where
// "Blues" is accepted.
TEST_F(EditCommands, ATakenListNameShowsTheMessageAndAsksAgainWithTheTypedName) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    // Scripts for the same dialog are used one per opening, in the order they are given here.
    op.onDialog(kCreateFolderDialog).setText(kFolderNameEdit, "Reds").click(IDOK);
    op.onDialog(kCreateFolderDialog).setText(kFolderNameEdit, "Reds").click(IDOK);
    CString offered;
    op.onDialog(kCreateFolderDialog)
        .call("the name offered again",
              [&](HWND dialog) {
                  char text[80] = {};
                  GetDlgItemText(dialog, kFolderNameEdit, text, sizeof text);
                  offered = text;
                  return true;
              })
        .setText(kFolderNameEdit, "Blues")
        .click(IDOK);

    Command(10413);
    Command(10413);

    EXPECT_TRUE(op.problems().empty());
    EXPECT_EQ(op.openings(kCreateFolderDialog), 3);
    EXPECT_EQ(offered, "Reds");
    EXPECT_EQ(ShownIds(), std::vector<UINT>{11170});
    // The list made last is the current one.
    EXPECT_EQ(document->GetCurrentListName(true), "Blues");
    // Comes after the check of the current list, because HasList makes "Reds" current.
    EXPECT_TRUE(HasList(*document, "Reds"));
}

// Yes removes the list together with the samples measured into it, from the list of all samples
// too; No leaves everything. The next number is the count of samples left plus one: 3 + 1 = 4
// after Yes, 5 + 1 = 6 after No.
TEST_F(EditCommands, DeletingANamedListRenumbersTheNextDataFromTheDataLeft) {
    struct Case {
        int answer;
        std::vector<std::string> samples;
        std::vector<std::string> lists;
        int nextSample;
    };
    const Case cases[] = {
        {IDYES, {"S1", "S2", "S3"}, {"TREE_ABS"}, 4},
        {IDNO, {"S1", "S2", "S3", "R1", "R2"}, {"TREE_ABS", "Reds"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
        AddSamples(*document, {"S1", "S2", "S3"});
        ASSERT_TRUE(document->GetListManager().CreateList("Reds"));
        // New samples go into the current list and 10415 deletes the current list, so "Reds" has
        // to be current for both.
        document->SetCurrentList("Reds", 1);
        AddSamples(*document, {"R1", "R2"});
        ASSERT_EQ(document->GetNextSampleNumber(), 6);
        ASSERT_TRUE(Enabled(*document, 10415));
        person.answers[11080] = c.answer;

        Command(10415);

        EXPECT_EQ(person.shown, std::vector<UINT>{11080});
        EXPECT_EQ(NamesOf(document->GetAllSampleList()), c.samples);
        EXPECT_EQ(ListKeys(*document), c.lists);
        EXPECT_EQ(document->GetNextSampleNumber(), c.nextSample);
        EXPECT_EQ(document->GetNextTargetNumber(), 1);
        // The next row compares the whole list of shown ids, so those of this row must not remain
        // in it.
        person.shown.clear();
        app->CloseAllDocuments(TRUE);
    }
}

TEST_F(EditCommands, DeletingSelectedDataRenumbersTheNextData) {
    struct Case {
        int answer;
        std::vector<std::string> samples;
        int nextSample;
    };
    // The next number follows the count and not the names: with S2 gone, two samples are left and
    // the next number is 3, although S3 is still there.
    const Case cases[] = {
        {IDYES, {"S1", "S3"}, 3},
        {IDNO, {"S1", "S2", "S3"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
        AddSamples(*document, {"S1", "S2", "S3"});
        document->SelectRows({2}, false);
        person.answers[11101] = c.answer;

        document->DeleteSelectedData();

        EXPECT_EQ(person.shown, std::vector<UINT>{11101});
        EXPECT_EQ(NamesOf(document->GetAllSampleList()), c.samples);
        EXPECT_EQ(document->GetNextSampleNumber(), c.nextSample);
        person.shown.clear();
        app->CloseAllDocuments(TRUE);
    }
}

// The person is asked first. OK adds the selected S1 to the targets, Cancel adds nothing, and in
// both rows the samples keep their names and order.
TEST_F(EditCommands, CopyingToTheTargetsLeavesTheSamplesWhereTheyAre) {
    struct Case {
        int answer;
        std::vector<std::string> targets;
    };
    const Case cases[] = {
        {IDOK, {"S1"}},
        {IDCANCEL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
        AddSamples(*document, {"S1", "S2"});
        document->SelectRows({1}, false);
        ASSERT_TRUE(Enabled(*document, 10502));
        person.answers[11105] = c.answer;

        Command(10502);

        EXPECT_EQ(person.shown, std::vector<UINT>{11105});
        EXPECT_EQ(NamesOf(document->GetAllTargetList()), c.targets);
        EXPECT_EQ(NamesOf(document->GetAllSampleList()), (std::vector<std::string>{"S1", "S2"}));
        person.shown.clear();
        app->CloseAllDocuments(TRUE);
    }
}

// One pass through the sheet changes a setting of the document, the list zoom, and one of the
// profile, "ViewEditMode". Taking the permission away must also end an edit mode that is on;
// giving it leaves the mode as it was.
TEST_F(EditCommands, TheScreenSettingsDecideWhetherTheLayoutMayBeEdited) {
    constexpr UINT kScreenSheet = 12152;
    constexpr int kTabs = static_cast<int>(AFX_IDC_TAB_CONTROL);
    constexpr int kTotalPage = 4;
    struct Case {
        int before;
        bool tick;
        int after;
        bool editMode;
    };
    const Case cases[] = {
        {1, false, 0, false},  // cleared: the edit mode goes off with it
        {0, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        app->WriteProfileInt(CLumetraApp::kSection, "ViewEditMode", c.before);
        // Set in both rows: the first needs an edit mode that can be switched off, the second one
        // that must stay on.
        document->GetSerializeData().SetEditMode(true);
        document->SetModifiedFlag(FALSE);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        // 1909 is worked before the tab is changed and 2103 after it, so the order of the steps
        // follows the pages. The chosen text "90%" is expected to arrive as the number 90.
        op.onDialog(kScreenSheet).selectText(1909, "90%").select(kTabs, kTotalPage).tick(2103, c.tick).click(IDOK);

        Command(10505);

        EXPECT_TRUE(op.problems().empty());
        EXPECT_EQ(ProfileInt("ViewEditMode"), c.after);
        EXPECT_EQ(document->GetSerializeData().IsEditMode(), c.editMode);
        EXPECT_EQ(document->GetSerializeData().GetListZoomSetting(), 90);
        EXPECT_TRUE(document->IsModified());
        EXPECT_EQ(Enabled(*document, 10506), c.after != 0);
        app->CloseAllDocuments(TRUE);
    }
}

namespace {

// The first window below `parent` whose text is `caption`.
HWND WindowTitled(HWND parent, const std::string& caption) {
    // Searches depth first: a child's own text is compared, then everything inside it, then its
    // next sibling. The parent's own text is not compared. Texts are cut at 127 characters, so a
    // longer caption would never match.
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[128] = {};
        GetWindowText(child, text, sizeof text);
        if (caption == text) return child;
        if (const HWND inside = WindowTitled(child, caption)) return inside;
    }
    return nullptr;
}

// The list page's settings, as the document keeps them.
std::vector<long long> ListSettings(const CSerializeData& settings) {
    // The order is fixed: four colours at 0 to 3, then three checks at 4 to 6. The `setting`
    // column of the list page test is an index into it, so both have to change together. Comparing
    // the whole vector also catches a control that changes a setting it does not name.
    return {settings.GetListColor1902(), settings.GetListColor1904(), settings.GetListColor1906(),
            settings.GetListColor1907(), settings.GetListCheck1903(),  settings.GetListCheck1905(),
            settings.GetListCheck1908()};
}

}  // namespace

// Each control of the screen settings' list page changes the setting its caption names, and only that
// one: a box ticked or cleared, a colour picked in the well beside its label.
TEST_F(EditCommands, TheListPageChangesWhatItsCaptionsName) {
    constexpr UINT kScreenSheet = 12152;
    constexpr int kPicked = 5;
    // The expected colour and the palette button clicked below come from the same index, so they
    // stay matched when kPicked changes.
    const COLORREF picked = SECWellButton::PaletteColor(kPicked);
    struct Case {
        const char* caption;
        bool well;
        std::size_t setting;  // its place in ListSettings
    };
    const Case cases[] = {
        {"Tree background:", true, 0},
        {"List background:", true, 3},
        {"Target rows:", true, 2},
        {"Statistics rows:", true, 1},
        {"Show a group's statistics rows", false, 4},
        {"Show a group's target rows", false, 5},
        {"Fit the columns to what they hold", false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        std::vector<long long> expected = ListSettings(document->GetSerializeData());
        // Starts from the new document's own settings and changes one place. A well's place takes
        // the picked colour; a box's place is flipped, 0 to 1 or 1 to 0, because the click toggles
        // whatever was there.
        expected[c.setting] = c.well ? static_cast<long long>(picked) : !expected[c.setting];
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        // Clicking a well opens the palette while the sheet is still open, so its script must be
        // ready before the command is sent. In the rows for boxes the palette never opens, and the
        // unused script is expected not to count as a problem.
        op.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + kPicked);
        op.onDialog(kScreenSheet)
            .call("work the control of the caption",
                  [&](HWND sheet) {
                      HWND control = WindowTitled(sheet, c.caption);
                      // A well stands right after its label.
                      if (control != nullptr && c.well) control = GetWindow(control, GW_HWNDNEXT);
                      // A caption that is not found makes the step fail here instead of clicking a
                      // null window.
                      return control != nullptr && ui::click(control);
                  })
            .click(IDOK);

        Command(10505);

        EXPECT_TRUE(op.problems().empty()) << testing::PrintToString(op.problems());
        EXPECT_EQ(ListSettings(document->GetSerializeData()), expected);
        app->CloseAllDocuments(TRUE);
    }
}

// Both rows type "GOOD" and differ in the closing button alone. After Cancel the old text must
// still be stored and the document unmodified, so the typed text may not reach the settings before
// OK.
TEST_F(EditCommands, TheJudgementTextsReachTheSettingsOnlyThroughOk) {
    constexpr UINT kJudgeSheet = 12300;
    struct Case {
        int button;
        const char* passText;
        bool modified;
    };
    const Case cases[] = {
        {IDOK, "GOOD", true},
        {IDCANCEL, "unchanged", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        document->GetSerializeData().SetPassText("unchanged");
        document->SetModifiedFlag(FALSE);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        CString opening;
        op.onDialog(kJudgeSheet)
            .call("the pass text shown",
                  [&](HWND sheet) {
                      char text[80] = {};
                      // GetDlgItem would look among the sheet's direct children alone, so the
                      // control is looked up with findControl.
                      GetWindowText(ui::findControl(sheet, 1506), text, sizeof text);
                      opening = text;
                      return true;
                  })
            .setText(1506, "GOOD")
            .click(c.button);

        Command(10401);

        EXPECT_TRUE(op.problems().empty());
        EXPECT_EQ(opening, "unchanged");
        EXPECT_EQ(document->GetSerializeData().GetPassText(), c.passText);
        EXPECT_EQ(document->IsModified() != FALSE, c.modified);
        app->CloseAllDocuments(TRUE);
    }
}

// The naming settings are stored in the document: changing them at OK is a change to save, so that closing
// asks; OK with nothing changed and Cancel leave the document as it was.
TEST_F(EditCommands, AChangedAutomaticNamingMarksTheDocumentModified) {
    constexpr UINT kAutoNamingDialog = 4501;
    constexpr int kSampleTemplateCombo = 1005;
    constexpr int kSampleAutoNameCheck = 1011;
    struct Case {
        const char* what;
        bool change;
        int button;
        bool modified;
    };
    const Case cases[] = {
        {"sample naming on with a typed template, OK", true, IDOK, true},
        {"nothing changed, OK", false, IDOK, false},
        {"sample naming on with a typed template, Cancel", true, IDCANCEL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        // Ticking the box is a change only when naming starts switched off; otherwise the first
        // row would not test what it says.
        ASSERT_FALSE(document->GetSerializeData().IsSampleAutoName());
        document->SetModifiedFlag(FALSE);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        // Held by reference, so that the steps added conditionally below go into the script the
        // operator will run and not into a copy.
        auto& script = op.onDialog(kAutoNamingDialog);
        if (c.change) script.tick(kSampleAutoNameCheck).setText(kSampleTemplateCombo, "S$N");
        script.click(c.button);

        Command(10403);

        // The streamed part is evaluated only when the expectation fails, that is when there is at
        // least one problem, so front() is not called on an empty list.
        EXPECT_TRUE(op.problems().empty()) << op.problems().front();
        // True for the first row alone: the second changes nothing, and the third drops its change
        // with Cancel.
        EXPECT_EQ(document->GetSerializeData().IsSampleAutoName(), c.change && c.button == IDOK);
        EXPECT_EQ(document->IsModified() != FALSE, c.modified);
        app->CloseAllDocuments(TRUE);
    }
}

}  // namespace edit_commands_test_file
