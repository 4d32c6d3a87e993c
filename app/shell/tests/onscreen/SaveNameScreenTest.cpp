// Saving under the name the person typed, on a screen of the test's own with a person's keys: while Save As
// asks whether to replace a file, and after No, the name box holds the typed name; a document saved under a
// name of no type the program knows is saved again in place by Ctrl+S and by the close question, also once
// opened again from the recent files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "ScreenDriver.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CFileDialog.h"
#include "mfc/CRecentFileList.h"

namespace save_name_screen {

using app_on_screen::AppOnScreen;
using app_on_screen::KeySteps;
using app_on_screen::KeyWhenShown;
using testing_support::waitForStep;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveNameOnScreen : public AppOnScreen {
protected:
    static HWND SaveAsDialog() { return app_on_screen::shownWindowTitled("Save As"); }
    static std::string NameBox() {
        char text[512] = {};
        if (const HWND dialog = SaveAsDialog()) GetDlgItemText(dialog, edt1, text, sizeof text);
        return text;
    }
    // The whole name box is selected: what the person types replaces it.
    static bool NameBoxSelected() {
        const HWND dialog = SaveAsDialog();
        if (dialog == nullptr) return false;
        DWORD start = 1;
        DWORD end = 0;
        SendMessage(GetDlgItem(dialog, edt1), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return start == 0 && end == NameBox().size();
    }
    // A message of the program: a dialog window under the program's name.
    static HWND MessageBox() { return app_on_screen::shownProgramMessage(); }
    static std::string LastMessage() {
        const std::vector<AfxMessageBoxRecord> boxes = AfxGetMessageBoxRecords();
        return boxes.empty() ? std::string() : boxes.back().text.GetString();
    }
    // Edit, Create Group with a name: the document has changed.
    void ChangeByKeys(CLumetraDoc* doc, const std::string& group) {
        KeyWhenShown named("Group Name", "Return", group);
        Press({"alt+e", "g"});
        ASSERT_EQ(waitForStep("group " + group + " to be made", [&] { return named.done() && doc->IsModified(); }), "");
    }
    // Ctrl+S, as the person presses it; a message it shows is taken note of with Return.
    void SaveByKeys(CLumetraDoc* doc, const std::string& step) {
        const app_on_screen::WhenReady noted([] { return MessageBox() != nullptr; },
                                             [] { testing_support::pressKeys({"Return"}); });
        Press({"ctrl+s"});
        EXPECT_EQ(waitForStep(step, [&] { return !doc->IsModified() || (noted.done() && MessageBox() == nullptr); }), "");
        EXPECT_FALSE(doc->IsModified()) << LastMessage();
    }
    std::filesystem::path Folder() const { return home.path() / "t2docs"; }
};

// The person types the name of a file that is there, answers No to replacing it, presses OK again and
// answers No once more: the box shows the typed name throughout, selected after each No, and both questions
// name the typed file. The file stays as it was.
TEST_F(SaveNameOnScreen, TheNameBoxKeepsTheTypedNameWhileReplacingIsAsked) {
    std::filesystem::create_directories(Folder());
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    // File New names the document without a file behind it.
    const CString unsaved = doc->GetPathName();
    const char* const typedNames[] = {"data.bak", "pk2.lmx", "plain"};
    for (const char* typed : typedNames) {
        SCOPED_TRACE(typed);
        // A name without an extension is asked about with the chosen type's.
        const std::string asked = std::string(typed) + (std::string(typed).find('.') == std::string::npos ? ".lmd" : "");
        const std::filesystem::path file = Folder() / asked;
        // Beside it a document of the chosen type's extension: a question about it would name a file never
        // typed.
        const std::filesystem::path beside = Folder() / (std::filesystem::path(typed).stem().string() + ".lmd");
        for (const std::filesystem::path& kept : {file, beside}) std::ofstream(kept, std::ios::binary) << "the person's own file\n";
        const std::string path = (Folder() / typed).string();
        AfxClearMessageBoxRecords();
        std::vector<std::string> during;
        std::vector<std::string> after;
        std::vector<bool> selected;
        std::unique_ptr<KeySteps> steps;
        const auto question = [&] {
            during.push_back(NameBox());
            steps->press({"n"});
        };
        const auto backInTheDialog = [&] { return MessageBox() == nullptr && SaveAsDialog() != nullptr; };
        const auto noted = [&](std::vector<std::string> keys) {
            return [&, keys] {
                after.push_back(NameBox());
                selected.push_back(NameBoxSelected());
                steps->press(keys);
            };
        };
        steps = std::make_unique<KeySteps>(std::vector<KeySteps::Step>{
            {[] { return SaveAsDialog() != nullptr; }, [&] { steps->hand(app_on_screen::typedToFocus(path)); }},
            {[&] { return NameBox() == path; }, [&] { steps->press({"Return"}); }},
            {[] { return MessageBox() != nullptr; }, question},
            {backInTheDialog, noted({"Return"})},
            {[] { return MessageBox() != nullptr; }, question},
            {backInTheDialog, noted({"Escape"})},
        });
        Press({"ctrl+s"});
        ASSERT_EQ(waitForStep("Save As to ask twice and be left",
                              [&] { return steps->done() && SaveAsDialog() == nullptr && MessageBox() == nullptr; }),
                  "")
            << "step " << steps->reached() << " never came";

        const std::vector<std::string> typedTwice = {typed, typed};
        EXPECT_EQ(during, typedTwice) << "the name box during the question";
        EXPECT_EQ(after, typedTwice) << "the name box after No";
        EXPECT_EQ(selected, std::vector<bool>({true, true}));
        const std::vector<AfxMessageBoxRecord> questions = AfxGetMessageBoxRecords();
        ASSERT_EQ(questions.size(), 2u);
        for (const AfxMessageBoxRecord& question : questions)
            EXPECT_NE(std::string(question.text.GetString()).find(file.string() + " exists already"), std::string::npos)
                << question.text.GetString();
        EXPECT_EQ(Contents(file), "the person's own file\n");
        EXPECT_EQ(Contents(beside), "the person's own file\n");
        EXPECT_EQ(doc->GetPathName(), unsaved);
    }
}

// Saved as data.bak (a file that was there: Yes replaces it), the document is written there by Ctrl+S and by
// Yes to the close question, with no message; opened again from the recent files, the same. A file of the
// earlier product line is never written that way (the document tests show it).
TEST_F(SaveNameOnScreen, ADocumentSavedUnderAnUnknownExtensionIsSavedInPlaceOnEveryRoad) {
    std::filesystem::create_directories(Folder());
    const std::filesystem::path file = Folder() / "data.bak";
    { std::ofstream(file, std::ios::binary) << "the person's own file\n"; }
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    {
        std::unique_ptr<KeySteps> steps;
        steps = std::make_unique<KeySteps>(std::vector<KeySteps::Step>{
            {[] { return SaveAsDialog() != nullptr; }, [&] { steps->hand(app_on_screen::typedToFocus(file.string())); }},
            {[&] { return NameBox() == file.string(); }, [&] { steps->press({"Return"}); }},
            {[] { return MessageBox() != nullptr; }, [&] { steps->press({"y"}); }},
        });
        Press({"ctrl+s"});
        ASSERT_EQ(waitForStep("Save As to replace data.bak", [&] { return steps->done() && doc->GetPathName() == file.string().c_str(); }),
                  "");
    }
    ASSERT_NE(Contents(file), "the person's own file\n");
    EXPECT_EQ(doc->GetTitle(), "data.bak");

    AfxClearMessageBoxRecords();
    ASSERT_NO_FATAL_FAILURE(ChangeByKeys(doc, "Saved"));
    SaveByKeys(doc, "Ctrl+S to save data.bak");
    EXPECT_NE(Contents(file).find("Saved"), std::string::npos);

    // Changed again, closed: Yes to "Save the changes to data.bak?" writes it.
    ASSERT_NO_FATAL_FAILURE(ChangeByKeys(doc, "Closed"));
    {
        KeyWhenShown yes(app->m_pszAppName, "y");
        Press({"alt+f", "c"});
        ASSERT_EQ(waitForStep("the document to close", [&] { return yes.done() && ActiveDocument() == nullptr; }), "");
    }
    EXPECT_NE(Contents(file).find("Closed"), std::string::npos);

    // File, 1: data.bak again; a change saved by Ctrl+S.
    ASSERT_NE(app->m_pRecentFileList, nullptr);
    ASSERT_EQ((*app->m_pRecentFileList)[0], file.string().c_str());
    Press({"alt+f", "1"});
    ASSERT_EQ(waitForStep("File 1 to open data.bak", [&] { return ActiveDocument() != nullptr; }), "");
    doc = ActiveDocument();
    ASSERT_NO_FATAL_FAILURE(ChangeByKeys(doc, "Reopened"));
    SaveByKeys(doc, "Ctrl+S to save the reopened data.bak");
    EXPECT_NE(Contents(file).find("Reopened"), std::string::npos);
    const std::vector<AfxMessageBoxRecord> boxes = AfxGetMessageBoxRecords();
    for (const AfxMessageBoxRecord& box : boxes) EXPECT_NE(box.textId, 11014u) << box.text.GetString();
}

}  // namespace save_name_screen
