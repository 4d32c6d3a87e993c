// The shell's folder browser answered by the operator: the caller's title and starting folder, a typed
// folder, a folder that does not exist, Cancel; the list of sub-folders worked by clicks and Up.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "TempFolder.h"
#include "ui/FolderBrowser.h"
#include "ui/ListClicks.h"
#include "ui/ScriptedOperator.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/Dialogs.h"
#include "win32/Window.h"

namespace {

// What a caller does to start the browser at a folder.
int StartAt(HWND browser, UINT message, LPARAM, LPARAM folder) {
    // BFFM_INITIALIZED arrives when the browser's window is ready to be set. TRUE says that the
    // last argument is a path string and not an item list; it is the lParam that Browse put into
    // the BROWSEINFO.
    if (message == BFFM_INITIALIZED) SendMessage(browser, BFFM_SETSELECTION, TRUE, folder);
    return 0;
}

class FolderBrowserTest : public testing::Test {
protected:
    // Every test starts with one sub-folder in a fresh temporary folder.
    void SetUp() override { std::filesystem::create_directories(m_folder / "sub"); }

    // Runs the browser starting at `start`; the path chosen, or "(cancelled)".
    std::string Browse(const std::string& start, char* displayName = nullptr) {
        BROWSEINFO info;
        info.lpszTitle = "Choose the save folder";
        info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_USENEWUI;
        info.lpfn = StartAt;
        // Only the pointer is handed over; it stays valid because start outlives the modal call
        // below.
        info.lParam = reinterpret_cast<LPARAM>(start.c_str());
        // May be null. A caller that wants the name passes room for MAX_PATH characters, as the
        // structure has no field for a length.
        info.pszDisplayName = displayName;
        // Returns only when the browser is closed, so the operator's steps have to be queued
        // before Browse is called.
        LPITEMIDLIST chosen = SHBrowseForFolder(&info);
        if (chosen == nullptr) return "(cancelled)";
        char path[MAX_PATH] = {};
        // An EXPECT, since an ASSERT cannot return from a function with a result and would pass
        // over ILFree. If the conversion fails, path is still the empty string it began as.
        EXPECT_TRUE(SHGetPathFromIDList(chosen, path));
        // The item list belongs to the caller once the browser has returned it.
        ILFree(chosen);
        return path;
    }

    testing_support::TempFolder m_temp{"folders"};
    // Has to stand after m_temp, from which it is initialised: members are made in the order of
    // their declaration.
    const std::filesystem::path m_folder = m_temp.path();
    ui::ScriptedOperator m_operator;
    // Declared after the operator it installs, so it is destroyed first and the operator is still
    // there when it goes.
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
    // The second script for the same dialog, used by the second Browse; the first call takes the
    // script queued above.
    m_operator.onDialog(UI_IDD_FOLDERBROWSER).setText(UI_IDC_FOLDEREDIT, (m_folder / "sub").string() + "/").click(IDOK);

    EXPECT_EQ(Browse(start), m_folder.string());
    EXPECT_EQ(title, "Choose the save folder");
    // The edit still shows the separator the caller gave; only the answer drops it.
    EXPECT_EQ(shown, start);
    char name[MAX_PATH] = {};
    EXPECT_EQ(Browse(start, name), (m_folder / "sub").string());
    // The display name is the last part of the path alone.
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
    // One result for each browser: the refused OK closed nothing and so left none of its own.
    EXPECT_EQ(m_operator.results(UI_IDD_FOLDERBROWSER), (std::vector<INT_PTR>{IDCANCEL, IDCANCEL}));
    EXPECT_TRUE(m_operator.problems().empty());
}

// The list shows the sub-folders of the folder shown (no files, no hidden folders); a click on one puts
// its path into the edit, a double-click opens it, Up climbs back, and OK takes what the edit holds.
TEST_F(FolderBrowserTest, TheListShowsSubFoldersAClickChoosesOneADoubleClickOpensItUpClimbs) {
    std::filesystem::create_directories(m_folder / "alpha");
    std::filesystem::create_directories(m_folder / "sub" / "inner");
    std::filesystem::create_directories(m_folder / ".hidden");
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // browser lists the folder.
    std::ofstream(m_folder / "notes.txt") << "x";
    const std::string folder = m_folder.string();
    const std::string sub = (m_folder / "sub").string();
    // One look at the browser. The defaulted comparison covers each member, so a whole sequence of
    // looks can be compared at once.
    struct Seen {
        std::vector<std::string> folders;
        std::string edit;
        bool upEnabled = false;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    const auto look = [&](HWND browser) {
        char text[MAX_PATH] = {};
        GetDlgItemText(browser, UI_IDC_FOLDEREDIT, text, sizeof text);
        seen.push_back({ui::listViewTexts(GetDlgItem(browser, UI_IDC_FOLDERLIST)), text,
                        IsWindowEnabled(GetDlgItem(browser, UI_IDC_FOLDERUP)) != FALSE});
        return true;
    };
    // Item 1 is "sub", after "alpha" at 0. The same step serves again after Up, because the list
    // is then the same as at the start.
    const auto openSub = [](HWND b) { return ui::doubleClickListViewItem(GetDlgItem(b, UI_IDC_FOLDERLIST), 1); };
    m_operator.onDialog(UI_IDD_FOLDERBROWSER)
        .call("look", look)
        .call("click alpha", [](HWND b) { return ui::clickListViewItem(GetDlgItem(b, UI_IDC_FOLDERLIST), 0); })
        .call("look", look)
        .call("double-click sub", openSub)
        .call("look", look)
        .click(UI_IDC_FOLDERUP)
        .call("look", look)
        .call("double-click sub", openSub)
        .call("click inner", [](HWND b) { return ui::clickListViewItem(GetDlgItem(b, UI_IDC_FOLDERLIST), 0); })
        .click(IDOK);

    // The last two steps are not looked at; this path proves them. "sub" is opened again, and item
    // 0 is now "inner".
    EXPECT_EQ(Browse(folder), (m_folder / "sub" / "inner").string());
    using Names = std::vector<std::string>;
    // The click on alpha changes the edit but not the list; opening sub changes both, and Up
    // restores both. Up is enabled even at the starting folder, so the start is no upper limit.
    const std::vector<Seen> expected = {
        {Names{"alpha", "sub"}, folder, true},
        {Names{"alpha", "sub"}, (m_folder / "alpha").string(), true},
        {Names{"inner"}, sub, true},
        {Names{"alpha", "sub"}, folder, true},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(m_operator.problems().empty());
}
