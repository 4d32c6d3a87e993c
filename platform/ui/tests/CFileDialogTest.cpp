// File dialogs answered by the operator: default extension, replacing an existing file, a missing file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "mfc/CFileDialog.h"
#include "ui/ScriptedOperator.h"

namespace {

class FileDialogTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / "old.lum") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string path(const char* name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder = std::filesystem::temp_directory_path() / ("p5files" + std::to_string(::getpid()));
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
