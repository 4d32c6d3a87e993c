// File dialogs answered by the operator: default extension, replacing an existing file, a missing file;
// and worked by a person through the window: type list, name box, OK.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "TempFolder.h"
#include "mfc/CFileDialog.h"
#include "ui/ScriptedOperator.h"
#include "win32/Window.h"

namespace {

class FileDialogTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / "old.lum") << "x";
    }

    std::string path(const char* name) const { return (m_folder / name).string(); }

    testing_support::TempFolder m_temp{"p5files"};
    const std::filesystem::path m_folder = m_temp.path();
    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(FileDialogTest, SaveAddsTheDefaultExtensionAndAsksBeforeReplacing) {
    m_operator.answerFileDialog(path("new"));
    m_operator.answerFileDialog(path("old.lum"));
    m_operator.answerMessageBoxContaining("exists already", IDNO);

    CFileDialog first(FALSE, "lum", "Untitled1.lum", OFN_OVERWRITEPROMPT, "Lumetra (*.lum)|*.lum||");
    ASSERT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(first.GetPathName(), path("new.lum").c_str());
    EXPECT_EQ(first.GetFileName(), "new.lum");
    EXPECT_EQ(first.GetFileTitle(), "new");
    EXPECT_EQ(first.GetFileExt(), "lum");

    CFileDialog second(FALSE, "lum", nullptr, OFN_OVERWRITEPROMPT);
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    EXPECT_EQ(m_operator.messageBoxTexts(), (std::vector<std::string>{path("old.lum") + " exists already.\nReplace it?"}));
}

TEST_F(FileDialogTest, OpenRefusesAMissingFileAndCancelsWithoutAnAnswer) {
    m_operator.answerFileDialog(path("none.lum"));
    m_operator.answerFileDialog(path("old.lum"));

    CFileDialog missing(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST);
    EXPECT_EQ(missing.DoModal(), IDCANCEL);
    CFileDialog existing(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST);
    EXPECT_EQ(existing.DoModal(), IDOK);
    EXPECT_EQ(existing.GetFolderPath(), m_folder.string().c_str());
    CFileDialog unanswered(TRUE);
    EXPECT_EQ(unanswered.DoModal(), IDCANCEL);

    EXPECT_EQ(m_operator.messageBoxTexts(), (std::vector<std::string>{path("none.lum") + "\nThere is no such file."}));
}

namespace {

// Writes down what the dialog tells it; refuses names starting with "no".
class NotedFileDialog : public CFileDialog {
public:
    using CFileDialog::CFileDialog;
    std::vector<std::string> notes;

protected:
    void OnTypeChange() override { notes.push_back("type " + std::to_string(m_ofn.nFilterIndex)); }
    BOOL OnFileNameOK() override {
        notes.push_back("name " + GetFileName().str());
        return GetFileName().Left(2) == "no";
    }
};

}  // namespace

TEST_F(FileDialogTest, APersonWorksTheWindowTypeListNameBoxAndOk) {
    bool readOnlyBoxShown = true;
    m_operator.onDialog(FILEOPENORD)
        .call("look at the read-only box",
              [&](HWND d) {
                  readOnlyBoxShown = IsWindowVisible(GetDlgItem(d, chx1));
                  return true;
              })
        .select(cmb1, 1)
        .setText(edt1, "no good")
        .click(IDOK)
        .setText(edt1, "fine")
        .click(IDOK);
    NotedFileDialog dialog(FALSE, "b", nullptr, OFN_HIDEREADONLY, "A|*.a|B|*.b||");
    dialog.m_ofn.lpstrInitialDir = m_folder.c_str();

    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.notes, (std::vector<std::string>{"type 2", "name no good", "name fine"}));
    EXPECT_EQ(dialog.GetPathName(), path("fine.b").c_str());
    EXPECT_FALSE(readOnlyBoxShown);
    EXPECT_TRUE(m_operator.problems().empty());
}

TEST_F(FileDialogTest, AnAnsweredPathChoosesTheTypeThatShowsItAndARefusalCancels) {
    m_operator.answerFileDialog("old.b");
    m_operator.answerFileDialog("no.a");
    NotedFileDialog shown(TRUE, nullptr, nullptr, 0, "A|*.a|B|*.b||");
    shown.m_ofn.lpstrInitialDir = m_folder.c_str();
    ASSERT_EQ(shown.DoModal(), IDOK);
    EXPECT_EQ(shown.notes, (std::vector<std::string>{"type 2", "name old.b"}));
    EXPECT_EQ(shown.GetPathName(), path("old.b").c_str()) << "a bare name lands in the folder shown";

    NotedFileDialog refused(TRUE, nullptr, nullptr, 0, "A|*.a|B|*.b||");
    EXPECT_EQ(refused.DoModal(), IDCANCEL);
    EXPECT_EQ(refused.notes, (std::vector<std::string>{"name no.a"}));
}
