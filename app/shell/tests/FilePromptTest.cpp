// The application's File Open and Save As dialogs: the types offered, the folder they start in, and the
// name rules of its file dialog as a person meets them in the dialog's window.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CMyFileDialog.h"
#include "DocumentFileStrings.h"
#include "DocumentTestSupport.h"
#include "FileDialogStrings.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/CDocTemplate.h"
#include "mfc/CFileDialog.h"
#include "ui/ScriptedOperator.h"

namespace {

using document_test::DocumentTest;

constexpr UINT kSaveAs = 57604;

// Writes down what every file dialog shows when it opens.
class RecordingOperator : public ui::ScriptedOperator {
public:
    bool worksFileDialog(const AfxFileDialogRequest& request) override {
        requests.push_back(request);
        return ScriptedOperator::worksFileDialog(request);
    }
    std::vector<AfxFileDialogRequest> requests;
};

class FilePromptTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        AfxSetOperator(&user);
        saves = (Home() / "saves").string();
        app->WriteProfileString(CLumetraApp::kSection, "OptionSavePath", (saves + "\\").c_str());
        POSITION pos = app->GetFirstDocTemplatePosition();
        documents = app->GetNextDocTemplate(pos);
    }

    // The dialog of File Open (open) or of Save As with the document template; true for OK.
    bool Prompt(BOOL open, CString& name) {
        return app->DoPromptFileName(name, open ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE, OFN_HIDEREADONLY, open,
                                     open ? nullptr : documents) != FALSE;
    }
    const AfxFileDialogRequest& Shown() const { return user.requests.back(); }
    CString DocumentTypeName() const {
        CString name;
        documents->GetDocString(name, CDocTemplate::filterName);
        return name;
    }

    RecordingOperator user;
    std::string saves;
    CDocTemplate* documents = nullptr;
};

TEST_F(FilePromptTest, OpenOffersEightTypesFromTheSaveFolder) {
    CString name;
    EXPECT_FALSE(Prompt(TRUE, name)) << "cancelled";
    const CString expected = DocumentTypeName() + "|*.lmd|" + text(11004) + "|*.lmx|" + text(10995) + "|*.lmb;*.lmt|" +
                             text(10996) + "|*.omb;*.omt|" + text(10997) + "|*.lkb;*.lkt|" + text(10998) + "|*.okb;*.okt|" +
                             text(10999) + "|*.dat|" + AfxLoadFrameworkText(AFX_IDS_ALLFILTER) + "|*.*||";
    EXPECT_EQ(Shown().filter, expected);
    EXPECT_EQ(Shown().filterIndex, 1u);
    EXPECT_EQ(Shown().defaultExt, "lmd");
    EXPECT_EQ(Shown().initialFolder, saves.c_str());
}

TEST_F(FilePromptTest, SaveOffersTheDocumentTypeAndArchives) {
    struct Case {
        const char* name;
        DWORD chosen;
    };
    const Case cases[] = {{"a.lmd", 1}, {"a.lmx", 2}, {"a.LMX", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString name = c.name;
        Prompt(FALSE, name);
        EXPECT_EQ(Shown().filter, DocumentTypeName() + "|*.lmd|" + text(11004) + "|*.lmx||");
        EXPECT_EQ(Shown().filterIndex, c.chosen);
    }
}

// A document whose file is there starts in its folder, whatever the file's extension; one whose name has no
// file behind it starts in the save folder with its bare name.
TEST_F(FilePromptTest, SaveAsStartsInTheSaveFolderUnlessTheDocumentHasAFolder) {
    const std::string data = (Home() / "Data").string();
    std::filesystem::create_directories(data);
    struct Case {
        const char* what;
        std::string path;  // empty: untitled
        bool fileThere;
        std::string folder;
        std::string fileName;  // the name proposed; empty: the title with the document extension
    };
    const Case cases[] = {
        {"untitled", "", false, saves, ""},
        {"in a folder", data + "/a.lmd", false, data, data + "/a.lmd"},
        {"converted from an earlier file", data + "/old.lmb", false, saves, "old.lmb"},
        {"a document file of another extension", data + "/data.bak", true, data, data + "/data.bak"},
        {"a name from a template with no file behind it", data + "/Lumetra1", false, saves, "Lumetra1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fileThere) std::ofstream(c.path) << "a document";
        CLumetraDoc* doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        if (!c.path.empty()) doc->SetPathName(c.path.c_str(), FALSE);
        main->SendMessage(WM_COMMAND, kSaveAs, 0);
        ASSERT_FALSE(user.requests.empty());
        EXPECT_EQ(Shown().initialFolder, c.folder.c_str());
        EXPECT_EQ(Shown().fileName, c.fileName.empty() ? doc->GetTitle() + ".lmd" : CString(c.fileName));
        doc->OnCloseDocument();
    }
}

TEST_F(FilePromptTest, TheNameFollowsTheChosenTypeAndUnfitNamesAreRefused) {
    const std::string folder200 = "/" + std::string(199, 'f');
    const std::string folder255 = "/" + std::string(254, 'f');
    struct Case {
        const char* what;
        BOOL open;
        std::string folder;  // the save folder; empty: the test's
        int typeBefore;      // -1: as chosen on opening
        std::string typed;
        int typeAfter;
        std::string taken;  // the name taken; empty: refused, then cancelled
        UINT message;
    };
    const Case cases[] = {
        {"a bare name takes the document type", FALSE, "", 0, "sample", -1, "sample.lmd", 0},
        {"a bare name takes the archive type", FALSE, "", 1, "sample", -1, "sample.lmx", 0},
        {"another extension stays", FALSE, "", 0, "sample.lmx", -1, "sample.lmx", 0},
        {"switching to archives", FALSE, "", 0, "sample.lmd", 1, "sample.lmx", 0},
        {"open: an earlier file's extension stays", TRUE, "", 0, "old.lmb", -1, "old.lmb", 0},
        {"open: switching the type keeps the name", TRUE, "", -1, "old.lmb", 0, "old.lmb", 0},
        {"open: a bare name takes the chosen type", TRUE, "", 2, "old", -1, "old.lmb", 0},
        {"all files: an unknown type", TRUE, "", 7, "notes.txt", -1, "", FileDialogStrings::kUnknownType},
        {"all files: an earlier measurement file", TRUE, "", 7, "old.okt", -1, "old.okt", 0},
        {"a path of 259 characters", FALSE, folder200, 0, std::string(51, 'n') + ".lmd", -1, std::string(51, 'n') + ".lmd", 0},
        {"a path reaching 260 characters", FALSE, folder200, 0, std::string(52, 'n') + ".lmd", -1, "",
         FileDialogStrings::kPathTooLong},
        {"a folder of 255 characters", FALSE, folder255, 0, "sample", -1, "", FileDialogStrings::kPathTooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = c.folder.empty() ? saves : c.folder;
        app->WriteProfileString(CLumetraApp::kSection, "OptionSavePath", (folder + "\\").c_str());
        ui::DialogScript& script = user.onDialog(FILEOPENORD);
        if (c.typeBefore >= 0) script.select(cmb1, c.typeBefore);
        script.setText(edt1, c.typed);
        if (c.typeAfter >= 0) script.select(cmb1, c.typeAfter);
        script.click(IDOK).click(IDCANCEL);
        const std::size_t boxes = user.messageBoxTexts().size();

        CString name;
        const bool taken = Prompt(c.open, name);
        EXPECT_EQ(taken, !c.taken.empty());
        if (taken) {
            EXPECT_EQ(name, (folder + "/" + c.taken).c_str());
        }
        const std::vector<std::string> texts = user.messageBoxTexts();
        const std::vector<std::string> shown(texts.begin() + static_cast<std::ptrdiff_t>(boxes), texts.end());
        EXPECT_EQ(shown, c.message != 0 ? std::vector<std::string>{text(c.message).GetString()} : std::vector<std::string>{});
    }
    EXPECT_TRUE(user.problems().empty());
}

// Save As refuses a name ending in the extension of another type the program opens (an earlier product's
// file, a template): it would write a document the program then opens as that type. The dialog stays; a name
// of a type the program does not know is kept, and File Open reads such a document by what it holds.
TEST_F(FilePromptTest, SaveAsRefusesTheExtensionsOfTypesItDoesNotSaveAndKeepsUnknownOnes) {
    struct Case {
        const char* what;
        int type;
        const char* typed;
        UINT typeOfExtension;  // the type the message names; 0: taken
    };
    const Case cases[] = {
        {"an earlier measurement file", 0, "trap.lmt", FileDialogStrings::kEarlierSampleFiles},
        {"in capitals", 0, "TRAP.LMT", FileDialogStrings::kEarlierSampleFiles},
        {"a data file, archives chosen", 1, "run.dat", FileDialogStrings::kDataFiles},
        {"a template", 0, "form.ctp", DocumentFileStrings::kTemplateFilter},
        {"a tolerance polygon", 0, "poly.otr", FileDialogStrings::kTolerancePolygonFiles},
        {"a spectrum of light, archives chosen", 1, "lamp.lrv", FileDialogStrings::kLightSpectrumFiles},
        {"a white reference", 0, "White.WCB", FileDialogStrings::kReflectanceSpectrumFiles},
        {"an archive with the document type chosen", 0, "sample.lmx", 0},
        {"a type the program does not know", 0, "data.bak", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::DialogScript& script = user.onDialog(FILEOPENORD);
        script.select(cmb1, c.type).setText(edt1, c.typed).click(IDOK);
        if (c.typeOfExtension != 0) script.click(IDCANCEL);
        const std::size_t boxes = user.messageBoxTexts().size();
        CString name;
        EXPECT_EQ(Prompt(FALSE, name), c.typeOfExtension == 0);
        const std::vector<std::string> texts = user.messageBoxTexts();
        ASSERT_EQ(texts.size() - boxes, c.typeOfExtension != 0 ? 1u : 0u);
        if (c.typeOfExtension == 0) {
            EXPECT_EQ(name, (saves + "/" + c.typed).c_str());
            continue;
        }
        // It names the extension, the type the program opens such a file as, and the type saved.
        const std::string& shown = texts.back();
        CString other = text(c.typeOfExtension);
        if (other.Find('|') >= 0) other = other.Left(other.Find('|'));
        const std::string typed = c.typed;
        EXPECT_NE(shown.find(typed), std::string::npos) << shown;
        EXPECT_NE(shown.find(typed.substr(typed.rfind('.'))), std::string::npos) << shown;
        EXPECT_NE(shown.find(other.GetString()), std::string::npos) << shown;
        const CString saved = c.type == 0 ? DocumentTypeName() : text(FileDialogStrings::kArchives);
        EXPECT_NE(shown.find(saved.GetString()), std::string::npos) << shown;
    }
    EXPECT_TRUE(user.problems().empty());
}

// The tools save their own files through a dialog of their one type, as the polygon editor and the spectral
// target input do: such a dialog takes its own extension.
TEST_F(FilePromptTest, AToolsOwnSaveDialogTakesItsOwnType) {
    for (const char* extension : {"otr", "lrv", "wcb"}) {
        SCOPED_TRACE(extension);
        const std::string pattern = std::string("*.") + extension;
        const std::string typed = std::string("mine.") + extension;
        user.onDialog(FILEOPENORD).setText(edt1, typed.c_str()).click(IDOK);
        const std::size_t boxes = user.messageBoxTexts().size();
        CFileDialog dialog(FALSE, extension, pattern.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           (pattern + "|" + pattern + "||").c_str());
        dialog.m_ofn.lpstrInitialDir = Home().path().c_str();
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName(), (Home() / typed).c_str());
        EXPECT_EQ(user.messageBoxTexts().size(), boxes);
    }
    EXPECT_TRUE(user.problems().empty());
}

// Save As shows the name with the extension of the type chosen; File Open's types only choose the files
// listed.
TEST_F(FilePromptTest, SwitchingTheTypeShowsTheSavedNameWithItsExtension) {
    struct Case {
        BOOL open;
        const char* typed;
        int type;
        const char* shown;
    };
    const Case cases[] = {
        {FALSE, "sample.lmd", 1, "sample.lmx"},
        {TRUE, "old.lmb", 0, "old.lmb"},
        {TRUE, "old.lmb", 1, "old.lmb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + std::string(c.open ? " in File Open" : " in Save As"));
        std::string shown;
        user.onDialog(FILEOPENORD)
            .setText(edt1, c.typed)
            .select(cmb1, c.type)
            .call("read the name", [&](HWND d) {
                char name[64] = "";
                GetDlgItemText(d, edt1, name, sizeof name);
                shown = name;
                return true;
            })
            .click(IDCANCEL);
        CString name;
        EXPECT_FALSE(Prompt(c.open, name));
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
