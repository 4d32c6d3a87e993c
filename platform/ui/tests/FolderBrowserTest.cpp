// The shell's folder browser answered by the operator: the caller's title and starting folder, a typed
// folder, a folder that does not exist, Cancel.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "TempFolder.h"
#include "ui/FolderBrowser.h"
#include "ui/ScriptedOperator.h"
#include "win32/Dialogs.h"
#include "win32/Window.h"

namespace {

// What a caller does to start the browser at a folder.
int StartAt(HWND browser, UINT message, LPARAM, LPARAM folder) {
    if (message == BFFM_INITIALIZED) SendMessage(browser, BFFM_SETSELECTION, TRUE, folder);
    return 0;
}

class FolderBrowserTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(m_folder / "sub"); }

    // Runs the browser starting at `start`; the path chosen, or "(cancelled)".
    std::string Browse(const std::string& start, char* displayName = nullptr) {
        BROWSEINFO info;
        info.lpszTitle = "Choose the save folder";
        info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_USENEWUI;
        info.lpfn = StartAt;
        info.lParam = reinterpret_cast<LPARAM>(start.c_str());
        info.pszDisplayName = displayName;
        LPITEMIDLIST chosen = SHBrowseForFolder(&info);
        if (chosen == nullptr) return "(cancelled)";
        char path[MAX_PATH] = {};
        EXPECT_TRUE(SHGetPathFromIDList(chosen, path));
        ILFree(chosen);
        return path;
    }

    testing_support::TempFolder m_temp{"folders"};
    const std::filesystem::path m_folder = m_temp.path();
    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(FolderBrowserTest, OkAnswersTheStartingFolderOrTheTypedOneWithoutItsSeparator) {
    const std::string start = m_folder.string() + "/";
    std::string title;
    std::string shown;
    m_operator.onDialog(UI_IDD_FOLDERBROWSER)
        .call("read the browser", [&](HWND browser) {
            char text[MAX_PATH] = {};
            GetDlgItemText(browser, UI_IDC_FOLDERTITLE, text, sizeof text);
            title = text;
            GetDlgItemText(browser, UI_IDC_FOLDEREDIT, text, sizeof text);
            shown = text;
            return true;
        })
        .click(IDOK);
    m_operator.onDialog(UI_IDD_FOLDERBROWSER).setText(UI_IDC_FOLDEREDIT, (m_folder / "sub").string() + "/").click(IDOK);

    EXPECT_EQ(Browse(start), m_folder.string());
    EXPECT_EQ(title, "Choose the save folder");
    EXPECT_EQ(shown, start);
    char name[MAX_PATH] = {};
    EXPECT_EQ(Browse(start, name), (m_folder / "sub").string());
    EXPECT_STREQ(name, "sub");
    EXPECT_TRUE(m_operator.problems().empty());
}

TEST_F(FolderBrowserTest, AMissingFolderIsRefusedAndCancelAnswersNothing) {
    m_operator.onDialog(UI_IDD_FOLDERBROWSER)
        .setText(UI_IDC_FOLDEREDIT, (m_folder / "none").string())
        .click(IDOK)
        .call("still open", [](HWND browser) { return IsWindow(browser) != FALSE; })
        .click(IDCANCEL);
    m_operator.onDialog(UI_IDD_FOLDERBROWSER).click(IDCANCEL);

    EXPECT_EQ(Browse(m_folder.string()), "(cancelled)");
    EXPECT_EQ(Browse(m_folder.string()), "(cancelled)");
    EXPECT_EQ(m_operator.results(UI_IDD_FOLDERBROWSER), (std::vector<INT_PTR>{IDCANCEL, IDCANCEL}));
    EXPECT_TRUE(m_operator.problems().empty());
}
