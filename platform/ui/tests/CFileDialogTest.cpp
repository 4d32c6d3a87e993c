// File dialogs answered by the operator: default extension, replacing an existing file, a missing file;
// and worked by a person through the window: type list, name box, OK.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "TempFolder.h"
#include "gdi/DeviceContext.h"
#include "gdi/Painting.h"
#include "gdi/Text.h"
#include "mfc/CFileDialog.h"
#include "mfc/FileTypes.h"
#include "win32/CommonControls.h"
#include "win32/Focus.h"
#include "win32/MouseKeys.h"
#include "ui/ListClicks.h"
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

// The read-only box belongs to an open dialog that does not hide it; a save dialog never shows it.
TEST_F(FileDialogTest, OnlyAnOpenDialogShowsTheReadOnlyBox) {
    struct Case {
        BOOL open;
        DWORD flags;
        bool shown;
    };
    const Case cases[] = {
        {TRUE, 0, true},
        {TRUE, OFN_HIDEREADONLY, false},
        {FALSE, OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN, false},
        {FALSE, OFN_HIDEREADONLY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << c.open << ", flags " << c.flags);
        bool shown = !c.shown;
        m_operator.onDialog(FILEOPENORD)
            .call("look at the read-only box",
                  [&](HWND d) {
                      shown = IsWindowVisible(GetDlgItem(d, chx1)) != FALSE;
                      return true;
                  })
            .click(IDCANCEL);
        CFileDialog dialog(c.open, "b", nullptr, c.flags, "B|*.b||");
        dialog.m_ofn.lpstrInitialDir = m_folder.c_str();
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(shown, c.shown);
    }
    EXPECT_TRUE(m_operator.problems().empty());
}

// Each label shows its whole text on one line in the dialog's font: "Files of type:" is not cut.
TEST_F(FileDialogTest, TheLabelsHaveRoomForTheirTexts) {
    struct Label {
        int id;
        int textWidth = 0;
        int room = 0;
    };
    std::vector<Label> labels = {{stc4}, {stc3}, {stc2}};
    m_operator.onDialog(FILEOPENORD)
        .call("measure the labels",
              [&](HWND d) {
                  for (Label& label : labels) {
                      const HWND control = GetDlgItem(d, label.id);
                      char text[64] = {};
                      GetWindowText(control, text, sizeof text);
                      std::string shown(text);
                      std::erase(shown, '&');
                      const HDC dc = GetDC(control);
                      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(control, WM_GETFONT, 0, 0)));
                      SIZE extent{};
                      GetTextExtentPoint32(dc, shown.c_str(), static_cast<int>(shown.size()), &extent);
                      ReleaseDC(control, dc);
                      RECT client{};
                      GetClientRect(control, &client);
                      label.textWidth = extent.cx;
                      label.room = client.right - client.left;
                  }
                  return true;
              })
        .click(IDCANCEL);
    CFileDialog dialog(TRUE, "b", nullptr, 0, "B|*.b||");
    dialog.m_ofn.lpstrInitialDir = m_folder.c_str();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    for (const Label& label : labels) {
        SCOPED_TRACE(label.id);
        EXPECT_GT(label.textWidth, 0);
        EXPECT_LE(label.textWidth, label.room);
    }
}

namespace {

// Shows in the name box what a program's check of the name would make of it: the title with ".shown".
class ShowingFileDialog : public CFileDialog {
public:
    using CFileDialog::CFileDialog;
    // The path the check was given.
    CString checked;

protected:
    BOOL OnFileNameOK() override {
        checked = GetPathName();
        SetControlText(edt1, GetFileTitle() + ".shown");
        return FALSE;
    }
};

}  // namespace

// As on Windows: a name typed without an extension gets the chosen type's, or the default extension for a
// type of wildcards only, when the program gives a default extension; a typed extension stays, and what the
// name box shows after OK does not change the path taken.
TEST_F(FileDialogTest, TheNameTypedIsTakenGivenAnExtensionOnlyWhenItHasNone) {
    struct Case {
        const char* what;
        BOOL open;
        const char* defaultExtension;
        int type;
        const char* typed;
        const char* taken;
    };
    const Case cases[] = {
        {"save: the chosen type's extension", FALSE, "b", 0, "new", "new.a"},
        {"save: a type of wildcards only", FALSE, "b", 2, "new", "new.b"},
        {"save: a typed extension stays", FALSE, "b", 1, "new.a", "new.a"},
        {"save: any typed extension stays", FALSE, "b", 1, "new.txt", "new.txt"},
        {"save: no default extension", FALSE, nullptr, 0, "new", "new"},
        {"open: an extension of another type stays", TRUE, "b", 0, "old.lum", "old.lum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_operator.onDialog(FILEOPENORD).select(cmb1, c.type).setText(edt1, c.typed).click(IDOK);
        ShowingFileDialog dialog(c.open, c.defaultExtension, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                 "A|*.a;*.aa|B|*.b|All|*.*||");
        dialog.m_ofn.lpstrInitialDir = m_folder.c_str();
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName(), path(c.taken).c_str());
        EXPECT_EQ(dialog.checked, path(c.taken).c_str()) << "the path the program's check was given";
    }
    EXPECT_TRUE(m_operator.problems().empty());
}

// The name box has the focus with the proposed name selected whole, as on Windows: what the person types
// replaces it.
TEST_F(FileDialogTest, TypingReplacesTheProposedName) {
    m_operator.onDialog(FILEOPENORD).type(edt1, "mine").click(IDOK);
    CFileDialog dialog(FALSE, "lum", "Untitled1.lum", OFN_HIDEREADONLY, "Lumetra (*.lum)|*.lum||");
    dialog.m_ofn.lpstrInitialDir = m_folder.c_str();
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), CString(path("mine.lum").c_str()));
    EXPECT_TRUE(m_operator.problems().empty());
}

// A save dialog refuses a name whose extension a program registered for another type of its files, unless
// one of the dialog's own types is that extension; the name stays in the box, chosen whole, so that what the
// person types next replaces it. An open dialog, and an extension nobody registered, are left alone.
TEST_F(FileDialogTest, ASaveRefusesANameOfAnotherRegisteredTypeAndLeavesItChosen) {
    AfxRegisterFileType(".rgx", "Registered things (*.rgx)");
    std::ofstream(m_folder / "old.rgx") << "x";
    struct Case {
        const char* what;
        BOOL open;
        const char* filter;
        const char* typed;
        const char* taken;  // after "y" typed over a refused name
        bool refused;
    };
    const Case cases[] = {
        {"another registered type", FALSE, "Alpha|*.a|B|*.b||", "new.rgx", "y.a", true},
        {"in any letter case, with a type of wildcards only", FALSE, "Alpha|*.a|All|*.*||", "new.RGX", "y.a", true},
        {"one of the dialog's own types", FALSE, "Alpha|*.a|R|*.rgx||", "new.rgx", "new.rgx", false},
        {"an extension nobody registered", FALSE, "Alpha|*.a||", "new.zzq", "new.zzq", false},
        {"an open dialog", TRUE, "Alpha|*.a||", "old.rgx", "old.rgx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t boxes = m_operator.messageBoxTexts().size();
        std::string shown;
        ui::DialogScript& script = m_operator.onDialog(FILEOPENORD).setText(edt1, c.typed).click(IDOK);
        if (c.refused) {
            script
                .call("read the name box",
                      [&](HWND d) {
                          char name[64] = "";
                          GetDlgItemText(d, edt1, name, sizeof name);
                          const LRESULT selection = SendDlgItemMessage(d, edt1, EM_GETSEL, 0, 0);
                          shown = std::string(name) + (LOWORD(selection) == 0 && HIWORD(selection) == std::strlen(name) ? " chosen" : "");
                          return GetFocus() == GetDlgItem(d, edt1);
                      })
                .type(edt1, "y")
                .click(IDOK);
        }
        CFileDialog dialog(c.open, "a", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, c.filter);
        dialog.m_ofn.lpstrInitialDir = m_folder.c_str();
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName(), path(c.taken).c_str());
        const std::vector<std::string> texts = m_operator.messageBoxTexts();
        ASSERT_EQ(texts.size() - boxes, c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(shown, std::string(c.typed) + " chosen");
            // The message names the extension, the type it stands for and the type the dialog saves.
            const std::string& text = texts.back();
            EXPECT_NE(text.find(c.typed), std::string::npos) << text;
            EXPECT_NE(text.find(std::string(c.typed).substr(3)), std::string::npos) << text;
            EXPECT_NE(text.find("Registered things (*.rgx)"), std::string::npos) << text;
            EXPECT_NE(text.find("Alpha"), std::string::npos) << text;
        }
    }
    EXPECT_TRUE(m_operator.problems().empty());

    // A refused answer cancels: the person has nothing else to type.
    m_operator.answerFileDialog(path("answered.rgx"));
    CFileDialog answered(FALSE, "a", nullptr, OFN_HIDEREADONLY, "A|*.a||");
    EXPECT_EQ(answered.DoModal(), IDCANCEL);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "answered.rgx"));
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

namespace {

std::vector<std::string> listedNames(HWND dialog) { return ui::listViewTexts(GetDlgItem(dialog, lst1)); }

std::string itemText(HWND dialog, int id) {
    char text[512] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// The person's double-click on the row of the name: the list's own mouse messages, as the screen sends them.
bool doubleClickName(HWND dialog, const std::string& name) {
    const std::vector<std::string> names = listedNames(dialog);
    const auto row = std::find(names.begin(), names.end(), name) - names.begin();
    return ui::doubleClickListViewItem(GetDlgItem(dialog, lst1), static_cast<int>(row));
}

}  // namespace

TEST_F(FileDialogTest, TheWindowListsTheFolderAndMovesFromFolderToFolder) {
    std::filesystem::create_directories(m_folder / "sub");
    std::filesystem::create_directories(m_folder / ".hidden");
    std::ofstream(m_folder / "notes.txt") << "x";
    std::ofstream(m_folder / "sub" / "inner.lum") << "x";
    const std::string folder = m_folder.string();
    const std::string sub = (m_folder / "sub").string();
    struct Seen {
        std::string folder;
        std::vector<std::string> names;
        std::string name;
    };
    std::vector<Seen> seen;
    const auto look = [&](HWND d) {
        seen.push_back({itemText(d, stc1), listedNames(d), itemText(d, edt1)});
        return true;
    };
    m_operator.onDialog(FILEOPENORD)
        .call("look", look)
        .select(lst1, 1)
        .call("look", look)
        .call("double-click sub", [](HWND d) { return doubleClickName(d, "sub"); })
        .call("look", look)
        .click(psh1)
        .call("look", look)
        .setText(edt1, "sub")
        .click(IDOK)
        .call("look", look)
        .setText(edt1, "..")
        .click(IDOK)
        .call("look", look)
        .select(cmb1, 1)
        .call("look", look)
        .call("double-click old.lum", [](HWND d) { return doubleClickName(d, "old.lum"); });
    CFileDialog dialog(TRUE, "lum", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Lumetra (*.lum)|*.lum|All (*.*)|*.*||");
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), path("old.lum").c_str());
    EXPECT_TRUE(m_operator.problems().empty());
    using Names = std::vector<std::string>;
    const std::vector<Seen> expected = {
        {folder, Names{"sub", "old.lum"}, ""},                // sub-folders first, files of the type, none hidden
        {folder, Names{"sub", "old.lum"}, "old.lum"},         // a file clicked goes into the name box
        {sub, Names{"inner.lum"}, "old.lum"},                 // a folder double-clicked opens
        {folder, Names{"sub", "old.lum"}, "old.lum"},         // Up climbs
        {sub, Names{"inner.lum"}, ""},                        // a folder's name taken opens it
        {folder, Names{"sub", "old.lum"}, ""},                // ".." climbs
        {folder, Names{"sub", "notes.txt", "old.lum"}, ""},  // another type lists its files
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].folder, expected[i].folder);
        EXPECT_EQ(seen[i].names, expected[i].names);
        EXPECT_EQ(seen[i].name, expected[i].name);
    }
}
