// Save as Template and Load Template on a screen of the test's own with a person's keys: a template saved
// where the save dialog proposes is listed by Load Template's dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "ScreenDriver.h"
#include "mfc/CFileDialog.h"
#include "win32/CommonControls.h"

namespace template_folder_screen {

using app_on_screen::AppOnScreen;
using testing_support::waitForStep;

class TemplateFolderOnScreen : public AppOnScreen {
protected:
    // What a file dialog of the title shows: the folder it looks in, and the names it lists.
    struct Shown {
        std::string folder;
        std::vector<std::string> names;
    };
    static Shown Look(const std::string& title) {
        Shown shown;
        const HWND dialog = app_on_screen::shownWindowTitled(title);
        if (dialog == nullptr) return shown;
        char text[512] = {};
        GetDlgItemText(dialog, stc1, text, sizeof text);
        shown.folder = text;
        const HWND list = GetDlgItem(dialog, lst1);
        const int count = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char name[256] = {};
            LVITEM item{};
            item.iSubItem = 0;
            item.pszText = name;
            item.cchTextMax = sizeof name;
            SendMessage(list, LVM_GETITEMTEXT, i, reinterpret_cast<LPARAM>(&item));
            shown.names.push_back(name);
        }
        return shown;
    }
};

TEST_F(TemplateFolderOnScreen, ATemplateSavedWhereProposedIsListedByLoadTemplate) {
    // The program's own template folder, "Lumetra" and "Template" beside its folder, here one of the test's.
    app->m_strProgramFolder = (home.path() / "install" / "bin").string().c_str() + CString("/");
    const std::filesystem::path templates = home.path() / "install" / "Lumetra" / "Template";
    std::filesystem::create_directories(templates);
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    const std::string name = std::string(doc->GetTitle().GetString()) + ".ctp";

    // File, Save as Template: the proposed name is taken with Return.
    Shown saving;
    {
        const app_on_screen::WhenReady taken([] { return app_on_screen::shownWindowTitled("Save As") != nullptr; },
                                             [&] {
                                                 saving = Look("Save As");
                                                 testing_support::pressKeys({"Return"});
                                             });
        Press({"alt+f", "t"});
        ASSERT_EQ(waitForStep("Save as Template to write a template",
                              [&] { return taken.done() && app_on_screen::shownWindowTitled("Save As") == nullptr; }),
                  "");
    }
    EXPECT_EQ(saving.folder, templates.string());
    EXPECT_TRUE(std::filesystem::exists(templates / name));

    // File, Load Template: the dialog lists it; Escape leaves it.
    Shown loading;
    {
        const app_on_screen::WhenReady seen(
            [] { return app_on_screen::shownWindowTitled("Open") != nullptr; },
            [&] {
                loading = Look("Open");
                testing_support::pressKeys({"Escape"});
            });
        Press({"alt+f", "l"});
        ASSERT_EQ(waitForStep("Load Template to list the templates",
                              [&] { return seen.done() && app_on_screen::shownWindowTitled("Open") == nullptr; }),
                  "");
    }
    EXPECT_EQ(loading.folder, saving.folder);
    EXPECT_NE(std::find(loading.names.begin(), loading.names.end(), name), loading.names.end()) << name;
}

}  // namespace template_folder_screen
