// The option sheet's pages: the profile values each writes when the sheet applies (none on Cancel), the
// sound rows' play toggle through the platform's sound, the auto-save minutes clamped and handed to the
// main frame's timer, the folder browser, the template files taken only as ".ctp" and the list options.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "COptionFilePage.h"
#include "COptionListPage.h"
#include "COptionSoundPage.h"
#include "COptionTemplatePage.h"
#include "DialogTestSupport.h"
#include "gdi/BitmapResources.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "mfc/AfxRes.h"
#include "mfc/ResourceHandle.h"
#include "mfc/CPropertySheet.h"
#include "ui/FolderBrowser.h"
#include "ui/PersonInput.h"
#include "win32/MediaFolder.h"
#include "win32/PlaySound.h"
#include "win32/ToolTips.h"

namespace {

constexpr UINT kSheetCaption = 11781;
constexpr int kTabs = static_cast<int>(AFX_IDC_TAB_CONTROL);
constexpr DWORD kLoopFlags = SND_FILENAME | SND_LOOP | SND_ASYNC;
constexpr const char* kAbsent = "(absent)";

// The four pages in the order the options command adds them.
struct Pages {
    COptionSoundPage sound;
    COptionFilePage file;
    COptionTemplatePage templates;
    COptionListPage list;
};

// What every page writes, by page.
const std::vector<const char*> kSoundValues = {"OptionBeepCheck", "OptionBeepDefault", "OptionBeepOK", "OptionBeepNG"};
const std::vector<const char*> kFileValues = {"OptionSavePath", "OptionTemplatePath", "OptionAutoSaveCK", "OptionAutoSaveTime"};
const std::vector<const char*> kTemplateValues = {"OptionTemplateNormal", "OptionTemplateContrast", "OptionTemplateRGB",
                                                  "OptionTemplateRGBCont", "OptionTemplateRef"};
const std::vector<const char*> kListValues = {"OptionAddHeaderCK", "OptionRowSelectCK", "OptionReplaceRowCol",
                                              "OptionSaveTextFromList", "OptionBrightnessUnit"};

// The controls of the sheet's visible page.
bool PageEnabled(HWND sheet, int id) { return IsWindowEnabled(ui::findControl(sheet, id)) != FALSE; }
std::string PageText(HWND sheet, int id) {
    char text[512] = {};
    GetWindowText(ui::findControl(sheet, id), text, sizeof text);
    return text;
}

// A file dialog answered with the paths given, in order, each request written down.
class RecordingOperator : public ui::ScriptedOperator {
public:
    bool fileDialog(const AfxFileDialogRequest& request, CString& path) override {
        requests.push_back(request);
        return ui::ScriptedOperator::fileDialog(request, path);
    }
    std::vector<AfxFileDialogRequest> requests;
};

class OptionPagesTest : public dialog_test::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        AfxSetOperator(&person);
        win32::clearPlaySoundCalls();
    }
    void TearDown() override {
        PlaySound(nullptr, nullptr, 0);
        DialogTest::TearDown();
    }

    // A short PCM WAV file in the test's home.
    std::string Wave(const char* name) {
        const std::string path = (Home() / name).string();
        const unsigned char bytes[] = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                       1, 0, 1, 0, 0x40, 0x1f, 0, 0, 0x40, 0x1f, 0, 0, 1, 0, 8, 0,
                                       'd', 'a', 't', 'a', 8, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
        return path;
    }

    INT_PTR RunSheet(std::vector<CPropertyPage*> pages) {
        CPropertySheet sheet(kSheetCaption);
        for (CPropertyPage* page : pages) sheet.AddPage(page);
        return sheet.DoModal();
    }
    INT_PTR RunAll(Pages& pages) { return RunSheet({&pages.sound, &pages.file, &pages.templates, &pages.list}); }

    std::string Value(const char* name) const {
        return std::string(app->GetProfileString(CLumetraApp::kSection, name, kAbsent));
    }
    std::map<std::string, std::string> Values(const std::vector<const char*>& names) const {
        std::map<std::string, std::string> values;
        for (const char* name : names) values[name] = Value(name);
        return values;
    }
    bool NoneWritten(const std::vector<const char*>& names) const {
        for (const char* name : names)
            if (Value(name) != kAbsent) return false;
        return true;
    }

    RecordingOperator person;
};

}  // namespace

TEST_F(OptionPagesTest, OkWritesEachPagesValuesAndTheStatusCountLineAndTheTimer) {
    app->WriteProfileInt(CLumetraApp::kSection, "OptionAutoAverageCheck", 1);
    app->WriteProfileInt(CLumetraApp::kSection, "OptionAutoAverageTimes", 7);
    const std::string pass = Wave("pass.wav");
    person.answerFileDialog(pass);
    person.answerFileDialog((Home() / "Mine.Ctp").string());
    person.onDialog(UI_IDD_FOLDERBROWSER).setText(UI_IDC_FOLDEREDIT, Home().path().string()).click(IDOK);
    person.onDialog(kSheetCaption)
        .tick(COptionSoundPage::kBeepCheck)
        .click(COptionSoundPage::kBrowseButtons[1])
        .select(kTabs, 1)
        .click(COptionFilePage::kSaveFolderBrowse)
        .tick(COptionFilePage::kAutoSaveCheck)
        .setText(COptionFilePage::kMinutesEdit, "15")
        .select(kTabs, 2)
        .click(COptionTemplatePage::kBrowseButtons[2])
        .select(kTabs, 3)
        .tick(COptionListPage::kAddHeaderCheck)
        .tick(COptionListPage::kSaveTextCheck)
        .click(COptionListPage::kFootLambertRadio)
        .click(IDOK);
    Pages pages;
    pages.sound.SetNgSound("C:\\Sounds\\fail.wav");
    pages.file.SetTemplateFolder("C:\\Templates\\");
    pages.file.SetAutoSaveMinutes(10);
    pages.templates.SetRefTemplate("C:\\Templates\\Ref.ctp");
    pages.list.m_nReplaceRowCol = 1;

    ASSERT_EQ(RunAll(pages), IDOK);

    const std::map<std::string, std::string> sound = {
        {"OptionBeepCheck", "1"}, {"OptionBeepDefault", ""}, {"OptionBeepOK", pass}, {"OptionBeepNG", "C:\\Sounds\\fail.wav"}};
    EXPECT_EQ(Values(kSoundValues), sound);
    // A folder chosen in the browser keeps the path form of the system, with its separator at the end.
    const std::map<std::string, std::string> file = {{"OptionSavePath", Home().path().string() + "/"},
                                                     {"OptionTemplatePath", "C:\\Templates\\"},
                                                     {"OptionAutoSaveCK", "1"},
                                                     {"OptionAutoSaveTime", "15"}};
    EXPECT_EQ(Values(kFileValues), file);
    const std::map<std::string, std::string> templates = {{"OptionTemplateNormal", ""},
                                                          {"OptionTemplateContrast", ""},
                                                          {"OptionTemplateRGB", (Home() / "Mine.Ctp").string()},
                                                          {"OptionTemplateRGBCont", ""},
                                                          {"OptionTemplateRef", "C:\\Templates\\Ref.ctp"}};
    EXPECT_EQ(Values(kTemplateValues), templates);
    const std::map<std::string, std::string> list = {{"OptionAddHeaderCK", "1"},
                                                     {"OptionRowSelectCK", "0"},
                                                     {"OptionReplaceRowCol", "1"},
                                                     {"OptionSaveTextFromList", "1"},
                                                     {"OptionBrightnessUnit", "1"}};
    EXPECT_EQ(Values(kListValues), list);

    // The sound page's apply shows the automatic averaging in the status window's count line.
    ASSERT_TRUE(main->GetStatusLog().countItem.has_value());
    EXPECT_TRUE(main->GetStatusLog().countItem->on);
    EXPECT_EQ(main->GetStatusLog().countItem->count, 7);
    EXPECT_TRUE(main->GetStatusLog().countItem->sound);
    EXPECT_TRUE(main->IsAutoSaveTimerSet());
    EXPECT_TRUE(person.problems().empty());
}

TEST_F(OptionPagesTest, CancelAndPagesNeverShownWriteNothing) {
    person.onDialog(kSheetCaption)
        .tick(COptionSoundPage::kBeepCheck)
        .select(kTabs, 3)
        .tick(COptionListPage::kAddHeaderCheck)
        .click(IDCANCEL);
    Pages pages;
    EXPECT_EQ(RunAll(pages), IDCANCEL);
    for (const auto* names : {&kSoundValues, &kFileValues, &kTemplateValues, &kListValues}) EXPECT_TRUE(NoneWritten(*names));

    // OK on the list page alone writes the list's values and nothing else.
    person.onDialog(kSheetCaption).click(IDOK);
    COptionListPage list;
    EXPECT_EQ(RunSheet({&list}), IDOK);
    EXPECT_EQ(Value("OptionBrightnessUnit"), "0");
    for (const auto* names : {&kSoundValues, &kFileValues, &kTemplateValues}) EXPECT_TRUE(NoneWritten(*names));
    EXPECT_FALSE(main->GetStatusLog().countItem.has_value());
    EXPECT_FALSE(main->IsAutoSaveTimerSet());
}

TEST_F(OptionPagesTest, PlayingThePassSoundLoopsItAndRestsTheOtherRowsUntilClickedAgainAppliedOrCancelled) {
    const std::string measured = Wave("measured.wav");
    const std::string pass = Wave("pass.wav");
    const auto& ids = COptionSoundPage::kPlayButtons;
    std::vector<std::string> whilePlaying;
    std::vector<std::string> afterSecondClick;
    std::string loopingBeforeApply;
    std::string loopingAfterApply;
    UINT bitmapWhilePlaying = 0;
    UINT bitmapAfterApply = 0;
    // The buttons not enabled, by id.
    auto disabled = [&](HWND page, std::vector<std::string>& into) {
        into.clear();
        for (int id : {5202, 5209, 5210, 5211, 5212, 5213, 5214, 5215, 5216, 5217})
            if (!PageEnabled(page, id)) into.push_back(std::to_string(id));
        return true;
    };
    COptionSoundPage page;
    person.onDialog(kSheetCaption)
        // Off and on again, so that the sheet offers Apply.
        .tick(COptionSoundPage::kBeepCheck, false)
        .tick(COptionSoundPage::kBeepCheck, true)
        .click(ids[1])
        .call("playing", [&](HWND sheet) {
            bitmapWhilePlaying = page.GetPlayBitmap(1);
            return disabled(sheet, whilePlaying);
        })
        .click(ids[1])
        .call("stopped", [&](HWND sheet) { return disabled(sheet, afterSecondClick); })
        .click(ids[0])
        .call("looping", [&](HWND) {
            loopingBeforeApply = win32::loopingSound();
            return true;
        })
        .click(static_cast<int>(ID_APPLY_NOW))
        .call("applied", [&](HWND) {
            loopingAfterApply = win32::loopingSound();
            bitmapAfterApply = page.GetPlayBitmap(0);
            return true;
        })
        .click(ids[0])
        .click(IDCANCEL);
    page.SetBeep(1);
    page.SetDefaultSound(measured.c_str());
    page.SetOkSound(pass.c_str());

    EXPECT_EQ(RunSheet({&page}), IDCANCEL);

    // The fail row has no file: its clear and play buttons rest in any case.
    EXPECT_EQ(whilePlaying, (std::vector<std::string>{"5202", "5209", "5210", "5211", "5212", "5213", "5214", "5215", "5217"}));
    EXPECT_EQ(bitmapWhilePlaying, COptionSoundPage::kStopBitmap);
    EXPECT_NE(findModuleBitmap(AfxGetResourceHandle(), COptionSoundPage::kStopBitmap), nullptr);
    EXPECT_NE(findModuleBitmap(AfxGetResourceHandle(), COptionSoundPage::kPlayBitmap), nullptr);
    EXPECT_EQ(afterSecondClick, (std::vector<std::string>{"5214", "5217"}));
    EXPECT_EQ(loopingBeforeApply, measured);
    EXPECT_EQ(loopingAfterApply, "");
    EXPECT_EQ(bitmapAfterApply, COptionSoundPage::kPlayBitmap);
    EXPECT_EQ(win32::loopingSound(), "") << "Cancel stops the sound";
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(COptionSoundPage::IsPlaying(row));

    // Pass started with the loop flag, stopped by the second click; the default row started, stopped by
    // Apply, started again and stopped by Cancel.
    std::vector<std::string> started;
    int stops = 0;
    for (const win32::PlaySoundCall& call : win32::playSoundCalls()) {
        if (call.sound.empty()) {
            ++stops;
            continue;
        }
        EXPECT_EQ(call.flags, kLoopFlags);
        started.push_back(call.sound);
    }
    EXPECT_EQ(started, (std::vector<std::string>{pass, measured, measured}));
    EXPECT_GE(stops, 3);
    EXPECT_TRUE(person.problems().empty());
}

TEST_F(OptionPagesTest, ThePlayButtonsShowTheirPicture) {
    // Inside its edges a button with nothing drawn on it is all the button face; a play button shows its
    // bitmap there, embossed while the row has no sound.
    const COLORREF faceColour = GetSysColor(COLOR_BTNFACE);
    const QRgb face = qRgb(GetRValue(faceColour), GetGValue(faceColour), GetBValue(faceColour));
    std::vector<int> picturePixels;
    person.onDialog(kSheetCaption)
        .call("drawn", [&](HWND sheet) {
            for (int id : COptionSoundPage::kPlayButtons) {
                const QImage drawn = gdi::renderWindow(ui::findControl(sheet, id));
                int count = 0;
                for (int y = 3; y < drawn.height() - 3; ++y)
                    for (int x = 3; x < drawn.width() - 3; ++x)
                        if ((drawn.pixel(x, y) & 0xFFFFFFu) != (face & 0xFFFFFFu)) ++count;
                picturePixels.push_back(count);
            }
            return true;
        })
        .click(IDCANCEL);
    COptionSoundPage page;
    page.SetDefaultSound(Wave("measured.wav").c_str());
    EXPECT_EQ(RunSheet({&page}), IDCANCEL);
    ASSERT_EQ(picturePixels.size(), 3u);
    for (int count : picturePixels) EXPECT_GT(count, 10);
    EXPECT_TRUE(person.problems().empty());
}

TEST_F(OptionPagesTest, TheSoundFileDialogStartsInTheMediaFolderWithoutADefaultExtension) {
    const std::string chosen = Wave("chosen.wav");
    person.answerFileDialog(chosen);
    person.answerFileDialog("");
    std::string tip;
    COptionSoundPage page;
    person.onDialog(kSheetCaption)
        .click(COptionSoundPage::kBrowseButtons[0])
        .click(COptionSoundPage::kBrowseButtons[0])
        .call("tooltip", [&](HWND) {
            tip = std::string(page.GetToolTips().GetText(&page, COptionSoundPage::kPathEdits[0]));
            return true;
        })
        .click(IDOK);
    page.SetBeep(1);
    ASSERT_EQ(RunSheet({&page}), IDOK);

    ASSERT_EQ(person.requests.size(), 2u);
    EXPECT_EQ(std::string(person.requests[0].defaultExt), "");
    EXPECT_EQ(std::string(person.requests[0].filter), "*.wav(*.wav)|*.wav||");
    EXPECT_EQ(std::filesystem::path(std::string(person.requests[0].initialFolder)),
              std::filesystem::path(win32::mediaFolder()).parent_path());
    EXPECT_EQ(std::string(person.requests[1].fileName), chosen) << "a chosen file starts the next dialog";
    EXPECT_EQ(std::string(page.GetDefaultSound()), chosen) << "cancelling keeps the file";
    EXPECT_EQ(tip, chosen);
}

TEST_F(OptionPagesTest, AutoSaveMinutesAreClampedIntoOneTo120AndGoToTheTimer) {
    struct Case {
        int minutes;
        const char* shown;
        const char* written;
    };
    const Case cases[] = {{0, "1", "1"}, {500, "120", "120"}, {45, "45", "45"}, {-3, "1", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        std::string shown;
        bool writable = false;
        person.onDialog(kSheetCaption)
            .call("minutes", [&](HWND sheet) {
                shown = PageText(sheet, COptionFilePage::kMinutesEdit);
                writable = PageEnabled(sheet, COptionFilePage::kMinutesEdit) && PageEnabled(sheet, COptionFilePage::kMinutesSpin) &&
                           (GetWindowLong(ui::findControl(sheet, COptionFilePage::kMinutesEdit), GWL_STYLE) & ES_READONLY) == 0;
                return true;
            })
            .click(IDOK);
        COptionFilePage page;
        page.SetAutoSave(1);
        page.SetAutoSaveMinutes(c.minutes);
        ASSERT_EQ(RunSheet({&page}), IDOK);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(writable);
        EXPECT_EQ(Value("OptionAutoSaveTime"), c.written);
        EXPECT_TRUE(main->IsAutoSaveTimerSet());
    }

    // Auto save off: the minutes rest; OK writes them as they were and stops the timer.
    bool resting = false;
    person.onDialog(kSheetCaption)
        .call("minutes", [&](HWND sheet) {
            resting = !PageEnabled(sheet, COptionFilePage::kMinutesEdit) && !PageEnabled(sheet, COptionFilePage::kMinutesLabel);
            return true;
        })
        .click(IDOK);
    COptionFilePage off;
    off.SetAutoSaveMinutes(30);
    ASSERT_EQ(RunSheet({&off}), IDOK);
    EXPECT_TRUE(resting);
    EXPECT_EQ(Value("OptionAutoSaveCK"), "0");
    EXPECT_EQ(Value("OptionAutoSaveTime"), "30");
    EXPECT_TRUE(main->IsAutoSaveTimerSet()) << "a stop leaves the timer counted as set";
    EXPECT_TRUE(person.problems().empty());
}

TEST_F(OptionPagesTest, MinutesBeyond120AreRefusedAndThePageStays) {
    person.onDialog(kSheetCaption)
        .setText(COptionFilePage::kMinutesEdit, "121")
        .click(IDOK)
        .call("still open", [](HWND sheet) { return IsWindow(sheet) != FALSE; })
        .setText(COptionFilePage::kMinutesEdit, "120")
        .click(IDOK);
    COptionFilePage page;
    page.SetAutoSave(1);
    ASSERT_EQ(RunSheet({&page}), IDOK);
    EXPECT_EQ(Value("OptionAutoSaveTime"), "120");
    EXPECT_EQ(person.messageBoxTexts().size(), 1u);
    EXPECT_TRUE(person.problems().empty());
}

TEST_F(OptionPagesTest, TheFolderBrowserStartsAtTheFolderAndItsAnswerGetsItsSeparator) {
    const std::string chosen = (Home() / "saved").string();
    std::filesystem::create_directories(chosen);
    std::string title;
    std::string start;
    person.onDialog(UI_IDD_FOLDERBROWSER)
        .call("browser", [&](HWND browser) {
            title = ControlText(browser, UI_IDC_FOLDERTITLE);
            start = ControlText(browser, UI_IDC_FOLDEREDIT);
            return true;
        })
        .setText(UI_IDC_FOLDEREDIT, chosen)
        .click(IDOK);
    person.onDialog(UI_IDD_FOLDERBROWSER).click(IDCANCEL);
    std::string tip;
    bool tipShowsAmpersands = false;
    int relayed = 0;
    COptionFilePage page;
    person.onDialog(kSheetCaption)
        .click(COptionFilePage::kTemplateFolderBrowse)
        .click(COptionFilePage::kSaveFolderBrowse)
        .call("tooltip", [&](HWND sheet) {
            tip = std::string(page.GetToolTips().GetText(&page, COptionFilePage::kTemplateFolderEdit));
            const HWND tipWindow = page.GetToolTips().Find(COptionFilePage::kTemplateFolderEdit)->m_hWnd;
            tipShowsAmpersands = (::GetWindowLong(tipWindow, GWL_STYLE) & TTS_NOPREFIX) != 0;
            // The pointer passes over the save folder's edit.
            return PostMessage(ui::findControl(sheet, COptionFilePage::kSaveFolderEdit), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3)) != FALSE;
        })
        .call("relayed", [&](HWND) {
            relayed = page.GetToolTips().Find(COptionFilePage::kSaveFolderEdit)->m_nRelayedEvents;
            return true;
        })
        .click(IDOK);
    page.SetSaveFolder("C:\\Data\\");
    page.SetTemplateFolder((Home().path().string() + "/").c_str());
    ASSERT_EQ(RunSheet({&page}), IDOK);

    CString expectedTitle;
    expectedTitle.LoadString(COptionFilePage::kBrowseTitle);
    EXPECT_EQ(title, std::string(expectedTitle));
    EXPECT_EQ(start, Home().path().string() + "/");
    EXPECT_EQ(std::string(page.GetTemplateFolder()), chosen + "/");
    EXPECT_EQ(tip, chosen + "/");
    EXPECT_EQ(std::string(page.GetSaveFolder()), "C:\\Data\\") << "cancelled";
    // The pointer's message over the page went past the tooltip.
    EXPECT_EQ(relayed, 1);
    EXPECT_TRUE(page.GetToolTips().Find(COptionFilePage::kSaveFolderEdit)->IsActive());
    EXPECT_TRUE(tipShowsAmpersands) << "a folder's \"&\" is no mark of an underlined letter";
    EXPECT_TRUE(person.problems().empty());
}

TEST_F(OptionPagesTest, TheAppParentFolderIsTheFolderAboveTheProgramsFolder) {
    COptionFilePage page;
    // The program's folder from the platform, one level up by the file system library.
    const std::filesystem::path programFolder = std::filesystem::path(::programFolder()).parent_path();
    EXPECT_EQ(std::string(page.GetAppParentFolderPath()), programFolder.parent_path().string() + "/");
}

TEST_F(OptionPagesTest, ATemplateIsTakenOnlyWhenTheThreeCharactersAfterTheLastDotReadCtp) {
    struct Case {
        const char* path;
        bool taken;
    };
    const Case cases[] = {
        {"C:\\T\\x.CTP", true},  {"C:\\T\\x.ctpx", true},  {"C:\\T\\x.Ctp", true},   {"C:\\T\\x.lmd", false},
        {"C:\\T\\x", false},     {"C:\\T\\x.ct", false},   {"C:\\T\\x.", false},
        {"C:\\a.ctp\\x", true},  // the last "." of the whole path decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(COptionTemplatePage::IsTemplateFile(c.path), c.taken);
    }

    // Through the file dialog: accepted and refused answers for the normal template.
    person.answerFileDialog("/t/x.CTP");
    person.answerFileDialog("/t/y.ctpx");
    person.answerFileDialog("/t/z.lmd");
    COptionTemplatePage page;
    std::vector<std::string> shown;
    auto normal = [&](HWND sheet) {
        shown.push_back(PageText(sheet, COptionTemplatePage::kPathEdits[0]));
        return true;
    };
    person.onDialog(kSheetCaption)
        .click(COptionTemplatePage::kBrowseButtons[0])
        .call("first", normal)
        .click(COptionTemplatePage::kBrowseButtons[0])
        .call("second", normal)
        .click(COptionTemplatePage::kBrowseButtons[0])
        .call("third", normal)
        .click(IDOK);
    page.SetNormalTemplate("C:\\T\\Normal.ctp");
    ASSERT_EQ(RunSheet({&page}), IDOK);

    EXPECT_EQ(shown, (std::vector<std::string>{"/t/x.CTP", "/t/y.ctpx", "/t/y.ctpx"}));
    EXPECT_EQ(MessageIds(), (std::vector<UINT>{COptionTemplatePage::kNotTemplate}));
    ASSERT_EQ(person.requests.size(), 3u);
    EXPECT_EQ(std::string(person.requests[0].defaultExt), "ctp");
    EXPECT_EQ(std::string(person.requests[0].fileName), "C:\\T\\Normal.ctp");
    CString filter;
    filter.LoadString(COptionTemplatePage::kFilter);
    EXPECT_EQ(person.requests[0].filter, filter);
    EXPECT_EQ(Value("OptionTemplateNormal"), "/t/y.ctpx");
}

TEST_F(OptionPagesTest, RowSelectionRestsWhileTheListsShowSideways) {
    for (int sideways : {0, 1}) {
        SCOPED_TRACE(sideways);
        app->WriteProfileInt(CLumetraApp::kSection, "ViewSideways", sideways);
        bool rowSelect = false;
        bool footLambert = false;
        person.onDialog(kSheetCaption)
            .call("list", [&](HWND sheet) {
                rowSelect = PageEnabled(sheet, COptionListPage::kRowSelectCheck);
                footLambert = PageEnabled(sheet, COptionListPage::kFootLambertRadio);
                return true;
            })
            .click(IDCANCEL);
        COptionListPage page;
        RunSheet({&page});
        EXPECT_EQ(rowSelect, sideways == 0);
        EXPECT_TRUE(footLambert) << "this library's language is not Japanese";
    }
}
