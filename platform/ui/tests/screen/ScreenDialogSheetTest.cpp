// Dialogs, property sheets and message boxes on the screen as a person works them: a control's underlined
// letter works it (alone where the focus takes no characters, always with Alt) as the same keys sent
// headless do; message boxes answer the keys their buttons name and show the sign of their kind; a page
// stays painted over its tab control whatever the tab control repaints, and the keys from the display turn
// its pages; what a closed pop-up menu covered is painted again; dialogs open centred on their owner below
// its menu bar; the file dialog lists the folder and is worked by clicks, and so does the folder browser.
// The screen shows what the window's own picture holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>

#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "ScreenWindowParts.h"
#include "TempFolder.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "grid/SECWellButton.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDialog.h"
#include "mfc/CFileDialog.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CPropertyPage.h"
#include "mfc/CPropertySheet.h"
#include "mfc/CTreeCtrl.h"
#include "ui/FolderBrowser.h"
#include "win32/Clock.h"
#include "win32/CommonControls.h"
#include "win32/Focus.h"
#include "win32/Menus.h"
#include "win32/ScreenLoop.h"
#include "win32/Threads.h"
#include "win32/Timers.h"
#include "win32/VirtualKeys.h"

// A namespace of its own: the screen tests are compiled together.
namespace dialog_sheet_screen {

constexpr UINT kMnemonicsDialog = 7500;
constexpr int kNameEdit = 7501;
constexpr int kAveraged = 7502;
constexpr int kRight = 7504;
constexpr int kApply = 7505;
constexpr int kSave = 7506;
constexpr int kSkip = 7507;
constexpr UINT kPrintPage = 7510;
constexpr int kLandscape = 7512;
constexpr UINT kListPage = 7520;
constexpr UINT kCoveredDialog = 7530;
constexpr UINT kWellDialog = 7540;
constexpr int kWell = 7541;
// The frame menu of ScreenMenus.txt; its first pop-up is opened over a dialog.
constexpr UINT kFrameMenu = 800;

std::string number(LONG n) { return std::to_string(n); }

std::string idOf(HWND top) { return std::to_string(screen_test::windowIdOf(top)); }

using screen_test::PersonSteps;
using screen_test::shownDialog;
using screen_test::shownWindows;

POINT pointOnScreenWindow(HWND control, POINT inControl) {
    HWND top = control;
    while ((GetWindowLong(top, GWL_STYLE) & WS_CHILD) && GetParent(top)) top = GetParent(top);
    RECT frame{};
    GetWindowRect(top, &frame);
    POINT at = inControl;
    ClientToScreen(control, &at);
    return POINT{at.x - frame.left, at.y - frame.top};
}

testing_support::ToolResult clickAt(HWND control, POINT inControl, int clicks = 1) {
    const POINT at = pointOnScreenWindow(control, inControl);
    HWND top = control;
    while ((GetWindowLong(top, GWL_STYLE) & WS_CHILD) && GetParent(top)) top = GetParent(top);
    return testing_support::runTool({"xdotool", "mousemove", "--window", idOf(top), number(at.x), number(at.y), "click",
                                     "--repeat", std::to_string(clicks), "--delay", "80", "1"});
}

// The keys (names apart by blanks) go to the window that has the focus, as a person's do.
std::vector<std::string> keysCommand(const std::string& keys) {
    std::vector<std::string> strokes;
    std::istringstream words(keys);
    for (std::string key; words >> key;) strokes.push_back(key);
    return testing_support::personKeys(strokes);
}

testing_support::ToolResult pressKeys(const std::string& keys) { return testing_support::runTool(keysCommand(keys)); }

// The same from inside a loop of the program's own (a pop-up menu's): the keys stay queued for that loop,
// which nothing else dispatches meanwhile.
int pressKeysForLoop(const std::string& keys) {
    testing_support::RunningTool press(keysCommand(keys));
    return press.wait();
}

std::vector<int> clickedButtons(const screen_test::MessageLog& log) {
    std::vector<int> ids;
    for (WPARAM w : log.wParams(WM_COMMAND))
        if (HIWORD(w) == BN_CLICKED) ids.push_back(LOWORD(w));
    return ids;
}

// ---- Mnemonics ----

class ScreenMnemonics : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(kMnemonicsDialog));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
    }
    void TearDown() override { dialog.DestroyWindow(); }

    CDialog dialog;
};

TEST_F(ScreenMnemonics, AnUnderlinedLetterWorksItsControlOnTheScreenAsHeadless) {
    struct Case {
        const char* what;
        int focusBefore;
        char letter;
        bool alt;
        std::vector<int> clicked;
        int focusAfter;
    };
    const Case cases[] = {
        {"a label hands the focus to the edit after it", kApply, 'n', true, {}, kNameEdit},
        {"a check box alone with its letter is ticked", kApply, 'a', false, {kAveraged}, kAveraged},
        {"a radio button is chosen with Alt", kApply, 'r', true, {kRight}, kRight},
        {"a push button is pressed", kAveraged, 'p', false, {kApply}, kApply},
        {"a shared letter moves the focus to the next of its buttons", kApply, 's', false, {}, kSave},
        {"and on to the one after", kSave, 's', false, {}, kSkip},
        {"in an edit a letter is typed, not a mnemonic", kNameEdit, 'p', false, {}, kNameEdit},
        {"in an edit Alt still reaches the mnemonic", kNameEdit, 'p', true, {kApply}, kApply},
    };
    struct Outcome {
        std::vector<int> clicked;
        int focus = 0;
        bool operator==(const Outcome&) const = default;
    };
    const auto work = [&](const Case& c, bool onScreen) {
        ::SetDlgItemText(dialog.m_hWnd, kNameEdit, "");
        ::SetFocus(::GetDlgItem(dialog.m_hWnd, c.focusBefore));
        screen_test::MessageLog log(dialog.m_hWnd);
        if (onScreen) {
            const auto pressed = pressKeys((c.alt ? std::string("alt+") : std::string()) + c.letter);
            EXPECT_EQ(pressed.status, 0) << pressed.output;
        } else {
            // What the screen's keys become once translated: the character, with Alt a system character.
            const LPARAM altDown = c.alt ? LPARAM{1} << 29 : 0;
            PostMessage(GetFocus(), c.alt ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(c.letter), 1 | altDown);
        }
        Outcome outcome;
        testing_support::pumpUntil([&] {
            outcome = Outcome{clickedButtons(log), GetDlgCtrlID(GetFocus())};
            return outcome == Outcome{c.clicked, c.focusAfter};
        });
        // Whatever else the key does has happened by now.
        testing_support::pumpUntil([] { return false; }, std::chrono::milliseconds(200));
        outcome = Outcome{clickedButtons(log), GetDlgCtrlID(GetFocus())};
        return outcome;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome screen = work(c, true);
        char typed[16] = {};
        ::GetDlgItemText(dialog.m_hWnd, kNameEdit, typed, sizeof typed);
        const Outcome headless = work(c, false);
        EXPECT_EQ(screen.clicked, c.clicked);
        EXPECT_EQ(screen.focus, c.focusAfter);
        EXPECT_TRUE(screen == headless) << "headless focus " << headless.focus;
        if (c.focusBefore == kNameEdit && !c.alt) {
            EXPECT_EQ(std::string(typed), std::string(1, c.letter));
        }
    }
    EXPECT_EQ(screen_test::waitForOwnPicture(dialog.m_hWnd, "mnemonics"), 0);
}

// ---- Message boxes ----

TEST(ScreenMessageBoxKeys, KeysTypedAheadFollowTheFocusTheKeysBeforeThemMoved) {
    // A person quicker than the program: Left, Left and Space all queued before the box handles the first,
    // each for the button that had the focus as it was typed (Cancel, the default). As on Windows, a key
    // goes to the focus as the key is taken: the arrows walk to Yes, and Space presses Yes.
    screen_test::WhenReady person([] { return shownDialog() != nullptr && screen_test::isShown(shownDialog()); },
                                  [&] {
                                      const HWND focus = GetFocus();
                                      for (const UINT key : {VK_LEFT, VK_LEFT, VK_SPACE}) {
                                          win32::detail::postInputMessage(focus, WM_KEYDOWN, key, 1);
                                          win32::detail::postInputMessage(focus, WM_KEYUP, key, 1 | (LPARAM{3} << 30));
                                      }
                                  });
    EXPECT_EQ(AfxMessageBox("Save the changes to the document?", MB_YESNOCANCEL | MB_DEFBUTTON3), IDYES);
}

TEST(ScreenMessageBoxKeys, ItsButtonsLettersArrowsAndTabAnswerAsWindowsDoes) {
    struct Case {
        UINT type;
        const char* keys;
        int answer;
    };
    const Case cases[] = {
        {MB_YESNO | MB_ICONQUESTION, "n", IDNO},
        {MB_YESNO, "y", IDYES},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, "alt+n", IDNO},
        {MB_YESNOCANCEL, "Right Return", IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, "Left Left space", IDYES},
        {MB_ABORTRETRYIGNORE | MB_ICONSTOP, "i", IDIGNORE},
        {MB_RETRYCANCEL, "Tab Tab Return", IDRETRY},
        {MB_OKCANCEL | MB_ICONINFORMATION, "Escape", IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " on type " + std::to_string(c.type));
        int pressed = -1;
        // The person types once the box is on the screen: keys sent to a box not yet mapped may reach it
        // before the focus it gives its default button.
        screen_test::WhenReady person([] { return shownDialog() != nullptr && screen_test::isShown(shownDialog()); },
                                      [&] {
                                          pressed = pressKeys(c.keys).status;
                                          // Keys that did not arrive leave the box to end here.
                                          if (pressed != 0) ::EndDialog(shownDialog(), 0);
                                      });
        EXPECT_EQ(AfxMessageBox("Save the changes to the document?", c.type), c.answer);
        EXPECT_EQ(pressed, 0);
    }
}

TEST(ScreenMessageBoxIcon, TheBoxShowsTheSignOfItsKind) {
    struct Case {
        UINT type;
        const char* sign;
        // A colour most of the sign is painted in.
        QRgb colour;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONSTOP, "stop", qRgb(204, 0, 0)},
        {MB_OK | MB_ICONQUESTION, "question", qRgb(0, 84, 196)},
        {MB_OK | MB_ICONEXCLAMATION, "exclamation", qRgb(255, 214, 0)},
        {MB_OK | MB_ICONINFORMATION, "information", qRgb(0, 84, 196)},
        {MB_OK, "none", qRgb(0, 0, 0)},
    };
    // The icon control of the box, as Windows numbers it.
    constexpr int kIconControl = 0x0014;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        int signPixels = -1;
        long difference = -1;
        screen_test::WhenReady person([] { return shownDialog() != nullptr; },
                                      [&] {
                                          const HWND box = shownDialog();
                                          difference = screen_test::waitForOwnPicture(box, std::string("box-") + c.sign);
                                          const HWND icon = ::GetDlgItem(box, kIconControl);
                                          signPixels = 0;
                                          if (icon) {
                                              const QImage picture = gdi::renderWindow(box);
                                              RECT r{};
                                              ::GetWindowRect(icon, &r);
                                              POINT origin{0, 0};
                                              ::ClientToScreen(box, &origin);
                                              for (LONG y = r.top; y < r.bottom; ++y)
                                                  for (LONG x = r.left; x < r.right; ++x)
                                                      signPixels += picture.pixel(x - origin.x, y - origin.y) == c.colour ? 1 : 0;
                                          }
                                          pressKeys("Return");
                                      });
        EXPECT_EQ(AfxMessageBox("The measurement is done.", c.type), IDOK);
        EXPECT_EQ(difference, 0);
        // A 32-pixel sign is mostly its colour; without a kind there is no sign at all.
        if (c.type & MB_ICONMASK) {
            EXPECT_GT(signPixels, 150);
        } else {
            EXPECT_EQ(signPixels, 0);
        }
    }
}

// ---- Radio groups ----

constexpr UINT kRadioDialog = 7550;
constexpr int kSample = 7551;
constexpr int kTarget = 7552;
constexpr int kAll = 7553;
constexpr int kSelected = 7554;

// Whether the screen shows the radio button checked: the dot in the middle of its 13-pixel circle is drawn
// in the window text's colour, the circle's inside otherwise in the window's.
bool shownChecked(const QImage& shown, HWND radio) {
    RECT r{};
    ::GetClientRect(radio, &r);
    const POINT centre = pointOnScreenWindow(radio, POINT{6, (r.bottom - 13) / 2 + 6});
    const COLORREF ink = ::GetSysColor(COLOR_WINDOWTEXT);
    return shown.pixel(centre.x, centre.y) == qRgb(GetRValue(ink), GetGValue(ink), GetBValue(ink));
}

TEST(ScreenRadioGroup, TheArrowKeysGoRoundTheRadioButtonsOfTheirGroupAndNoFurther) {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(kRadioDialog));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
    struct Case {
        const char* what;
        int from;  // clicked first
        const char* key;
        int to;
    };
    // A group box or a label after a group is no stop of the arrows, nor anything after it.
    const Case cases[] = {
        {"Up on the first goes round past the group box to the last", kSample, "Up", kTarget},
        {"Down on the last goes round past the group box to the first", kTarget, "Down", kSample},
        {"Up on the first of a group a label follows goes round to its last", kAll, "Up", kSelected},
        {"Down on that last goes round to the first", kSelected, "Down", kAll},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HWND from = ::GetDlgItem(dialog.m_hWnd, c.from);
        const HWND to = ::GetDlgItem(dialog.m_hWnd, c.to);
        const auto clicked = clickAt(from, POINT{6, 6});
        ASSERT_EQ(clicked.status, 0) << clicked.output;
        ASSERT_TRUE(testing_support::pumpUntil([&] { return ::GetFocus() == from && ::IsDlgButtonChecked(dialog.m_hWnd, c.from); }));
        const auto pressed = pressKeys(c.key);
        ASSERT_EQ(pressed.status, 0) << pressed.output;
        EXPECT_TRUE(testing_support::pumpUntil([&] { return ::GetFocus() == to && ::IsDlgButtonChecked(dialog.m_hWnd, c.to); }))
            << "the focus went to control " << ::GetDlgCtrlID(::GetFocus());
        ASSERT_EQ(screen_test::waitForOwnPicture(dialog.m_hWnd, "radio-group-" + std::to_string(++step)), 0);
        const QImage shown = testing_support::screenshot(screen_test::windowIdOf(dialog.m_hWnd));
        EXPECT_TRUE(shownChecked(shown, to)) << "the screen does not show the radio button reached checked";
        EXPECT_FALSE(shownChecked(shown, from)) << "the screen still shows the one left checked";
    }
    dialog.DestroyWindow();
}

// ---- Property sheets ----

// The options sheet of two pages, shown.
struct OptionsSheet {
    CPropertyPage print{kPrintPage};
    CPropertyPage list{kListPage};
    CPropertySheet sheet{"Options"};
    OptionsSheet() {
        sheet.AddPage(&print);
        sheet.AddPage(&list);
    }
};

TEST(ScreenPropertySheet, APageStaysPaintedWhenItsTabControlRepaints) {
    OptionsSheet options;
    CPropertyPage& print = options.print;
    CPropertySheet& sheet = options.sheet;
    ASSERT_TRUE(sheet.Create());
    ASSERT_TRUE(screen_test::waitUntilShown(sheet.m_hWnd));
    CTabCtrl* tabs = sheet.GetTabControl();
    ASSERT_NE(tabs, nullptr);
    const auto tabCentre = [&](int tab) {
        RECT r{};
        ::SendMessage(tabs->m_hWnd, TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&r));
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    struct Case {
        const char* what;
        std::function<testing_support::ToolResult()> act;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"another tab clicked", [&] { return clickAt(tabs->m_hWnd, tabCentre(1)); }, [&] { return sheet.GetActiveIndex() == 1; }},
        {"then Tab", [&] { return pressKeys("Tab"); },
         [&] { return GetFocus() != tabs->m_hWnd && ::IsChild(sheet.m_hWnd, GetFocus()); }},
        {"the first tab clicked again", [&] { return clickAt(tabs->m_hWnd, tabCentre(0)); }, [&] { return sheet.GetActiveIndex() == 0; }},
        {"then Tab again", [&] { return pressKeys("Tab"); },
         [&] { return GetFocus() != tabs->m_hWnd && ::IsChild(sheet.m_hWnd, GetFocus()); }},
        {"a radio button clicked", [&] {
             const HWND landscape = ::GetDlgItem(print.m_hWnd, kLandscape);
             return clickAt(landscape, POINT{6, 6});
         },
         [&] { return ::IsDlgButtonChecked(print.m_hWnd, kLandscape) == BST_CHECKED; }},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto acted = c.act();
        ASSERT_EQ(acted.status, 0) << acted.output;
        EXPECT_TRUE(testing_support::pumpUntil(c.done)) << "the sheet did not take it";
        EXPECT_EQ(screen_test::waitForOwnPicture(sheet.m_hWnd, "sheet-" + std::to_string(++step)), 0);
    }
    sheet.DestroyWindow();
}

TEST(ScreenPropertySheet, KeysFromTheDisplayTurnThePagesAndTheTabStripTakesTheArrows) {
    OptionsSheet options;
    CPropertyPage& print = options.print;
    CPropertySheet& sheet = options.sheet;
    ASSERT_TRUE(sheet.Create());
    ASSERT_TRUE(screen_test::waitUntilShown(sheet.m_hWnd));
    const HWND tabs = sheet.GetTabControl()->m_hWnd;
    ::SetFocus(::GetDlgItem(print.m_hWnd, 7513));
    struct Case {
        const char* keys;
        int page;
        HWND focus;  // null: wherever the sheet puts it
    };
    const Case cases[] = {
        {"ctrl+Tab", 1, tabs},  // the focus left on the page goes to the tab strip
        {"ctrl+Tab", 0, nullptr},
        {"ctrl+Next", 1, nullptr},
        {"ctrl+Prior", 0, nullptr},
        {"ctrl+shift+Tab", 1, nullptr},
        {"Left", 0, tabs},
        {"Left", 0, tabs},
        {"Right", 1, tabs},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(step) + ": " + c.keys);
        const auto pressed = pressKeys(c.keys);
        ASSERT_EQ(pressed.status, 0) << pressed.output;
        // Each key is taken before the next is pressed.
        EXPECT_TRUE(testing_support::pumpUntil([&] {
            return sheet.GetActiveIndex() == c.page && sheet.GetTabControl()->GetCurSel() == c.page &&
                   (c.focus == nullptr || GetFocus() == c.focus);
        })) << "page " << sheet.GetActiveIndex();
        EXPECT_EQ(screen_test::waitForOwnPicture(sheet.m_hWnd, "sheet-keys-" + std::to_string(++step)), 0);
    }
    sheet.DestroyWindow();
}

TEST(ScreenPropertySheet, TabGoesFromTheTabStripThroughThePageToTheButtonsAndRound) {
    OptionsSheet options;
    CPropertySheet& sheet = options.sheet;
    ASSERT_TRUE(sheet.Create());
    ASSERT_TRUE(screen_test::waitUntilShown(sheet.m_hWnd));
    const HWND tabs = sheet.GetTabControl()->m_hWnd;
    ASSERT_EQ(GetFocus(), tabs) << "the sheet opens with the focus on its tab strip";
    const int kTabs = GetDlgCtrlID(tabs);
    struct Case {
        const char* keys;
        int focus;
    };
    // As Windows orders a sheet: the tab strip, the page's controls in their order, OK, Cancel (Apply stays
    // disabled until a page changes), the tab strip again; Shift+Tab back.
    const Case cases[] = {{"Tab", 7511}, {"Tab", 7513}, {"Tab", 7514}, {"Tab", IDOK}, {"Tab", IDCANCEL},
                          {"Tab", kTabs}, {"shift+Tab", IDCANCEL}, {"shift+Tab", IDOK}, {"shift+Tab", 7514}};
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(step) + ": " + c.keys + " to " + std::to_string(c.focus));
        const auto pressed = pressKeys(c.keys);
        ASSERT_EQ(pressed.status, 0) << pressed.output;
        EXPECT_TRUE(testing_support::pumpUntil([&] { return GetDlgCtrlID(GetFocus()) == c.focus; }))
            << "the focus is on " << GetDlgCtrlID(GetFocus());
        EXPECT_EQ(screen_test::waitForOwnPicture(sheet.m_hWnd, "sheet-tab-" + std::to_string(++step)), 0);
    }
    sheet.DestroyWindow();
}

// ---- What a pop-up covered ----

TEST(ScreenPopupMenu, WhatAClosedMenuCoveredIsPaintedAgain) {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(kCoveredDialog));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
    ASSERT_EQ(screen_test::waitForOwnPicture(dialog.m_hWnd, "covered-before"), 0);
    const HMENU bar = LoadMenu(nullptr, MAKEINTRESOURCE(kFrameMenu));
    ASSERT_NE(bar, nullptr);
    struct Case {
        const char* what;
        std::function<int()> act;
    };
    // The menu opens over the dialog's corner and goes, by Escape or by a click beside it. Its loop takes
    // the input, which nothing else dispatches meanwhile.
    const Case cases[] = {
        {"closed by Escape", [&] { return pressKeysForLoop("Escape"); }},
        {"closed by a click beside it",
         [&] {
             RECT client{};
             ::GetClientRect(dialog.m_hWnd, &client);
             const POINT beside = pointOnScreenWindow(dialog.m_hWnd, POINT{10, client.bottom - 10});
             testing_support::RunningTool click({"xdotool", "mousemove", "--window", idOf(dialog.m_hWnd), number(beside.x),
                                                 number(beside.y), "click", "1"});
             return click.wait();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        POINT at{20, 20};
        ::ClientToScreen(dialog.m_hWnd, &at);
        int pressed = -1;
        screen_test::WhenReady person([] { return !shownWindows("#32768").empty(); },
                                      [&] {
                                          // The keys go to the window the person works in; the menu's loop
                                          // takes them. Should they not arrive, the menu ends with its capture.
                                          pressed = c.act();
                                          if (pressed != 0) ::ReleaseCapture();
                                      });
        ::TrackPopupMenu(::GetSubMenu(bar, 0), TPM_LEFTALIGN | TPM_RETURNCMD, at.x, at.y, 0, dialog.m_hWnd, nullptr);
        EXPECT_EQ(pressed, 0);
        EXPECT_TRUE(shownWindows("#32768").empty());
        EXPECT_EQ(screen_test::waitForOwnPicture(dialog.m_hWnd, std::string("covered-") + std::to_string(&c - cases)), 0);
    }
    ::DestroyMenu(bar);
    dialog.DestroyWindow();
}

// ---- Colour wells ----

TEST(ScreenColourWell, AColourChosenInThePaletteWithTheMouseIsTheWellsAndShown) {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(kWellDialog));
    SECWellButton well;
    ASSERT_TRUE(well.Attach(kWell, &dialog, RGB(0, 0, 0)));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
    screen_test::MessageLog log(dialog.m_hWnd);
    // The palette is modal: the person's clicks start from the loop that runs it.
    std::vector<std::unique_ptr<testing_support::RunningTool>> clicks;
    const auto clickOn = [&](HWND control) {
        RECT r{};
        ::GetClientRect(control, &r);
        const POINT at = pointOnScreenWindow(control, POINT{r.right / 2, r.bottom / 2});
        HWND top = ::GetParent(control);
        clicks.push_back(std::make_unique<testing_support::RunningTool>(std::vector<std::string>{
            "xdotool", "mousemove", "--window", idOf(top), number(at.x), number(at.y), "click", "1"}));
    };
    constexpr int kRed = 4;
    PersonSteps steps({
        {"the dialog on the screen", [&] { return screen_test::isShown(dialog.m_hWnd); }, [&] { clickOn(well.m_hWnd); }},
        {"the palette", [&] { const HWND p = shownDialog(); return p && p != dialog.m_hWnd; },
         [&] { clickOn(::GetDlgItem(shownDialog(), SEC_IDC_WELLCOLOR_FIRST + kRed)); }},
        {"the palette gone", [&] { return shownDialog() == dialog.m_hWnd && log.count(SEC_WM_COLORCHANGED) > 0; }, [] {}},
    });
    EXPECT_TRUE(testing_support::pumpUntil([&] { return steps.done() || !steps.failure().empty(); }, std::chrono::seconds(120)));
    EXPECT_TRUE(steps.failure().empty()) << steps.failure();
    for (auto& click : clicks) EXPECT_EQ(click->wait(), 0);
    EXPECT_EQ(log.wParams(SEC_WM_COLORCHANGED), std::vector<WPARAM>{kWell});
    EXPECT_EQ(well.GetColor(), SECWellButton::PaletteColor(kRed));
    EXPECT_EQ(screen_test::waitForOwnPicture(dialog.m_hWnd, "well"), 0);
    const QImage shown = testing_support::screenshot(screen_test::windowIdOf(dialog.m_hWnd));
    const POINT centre = pointOnScreenWindow(well.m_hWnd, POINT{15, 8});
    EXPECT_EQ(shown.pixel(centre.x, centre.y), qRgb(255, 0, 0));
    dialog.DestroyWindow();
}

// ---- A thread that sleeps ----

TEST(ScreenSleep, AWindowPaintedBeforeTheThreadSleepsIsOnTheScreen) {
    // As the splash window at the program's start: shown and painted, then the thread sleeps without
    // reading its queue.
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(kCoveredDialog));
    dialog.ShowWindow(SW_SHOW);
    dialog.UpdateWindow();
    ::Sleep(1500);
    // Looked at before the thread reads its queue again: only what the sleep put on the screen is there.
    testing_support::TempFolder temp{"u3e-sleep"};
    const std::string path = (temp.path() / "screen.png").string();
    testing_support::RunningTool look({"import", "-window", "root", path});
    ASSERT_EQ(look.wait(), 0);
    QImage screen;
    ASSERT_TRUE(screen.load(QString::fromStdString(path)));
    RECT r{};
    ::GetWindowRect(dialog.m_hWnd, &r);
    const QImage shown = screen.copy(r.left, r.top, r.right - r.left, r.bottom - r.top).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(testing_support::differingPixels(gdi::renderWindow(dialog.m_hWnd), shown, "sleeping"), 0);
    dialog.DestroyWindow();
}

// ---- Placement ----

TEST(ScreenDialogPlacement, DialogsOpenCentredOnTheirOwnerBelowItsMenuBar) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW, CRect(200, 150, 1000, 750)));
    ::SetMenu(frame->m_hWnd, LoadMenu(nullptr, MAKEINTRESOURCE(kFrameMenu)));
    frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(frame->m_hWnd));
    RECT owner{};
    ::GetWindowRect(frame->m_hWnd, &owner);
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"a modal dialog", [&] { CDialog(kMnemonicsDialog, frame).DoModal(); }},
        {"a message box", [&] { MessageBox(frame->m_hWnd, "Placed?", nullptr, MB_OK); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RECT placed{};
        bool shown = false;
        screen_test::WhenReady person([] { return shownDialog() != nullptr; },
                                      [&] {
                                          const HWND dialog = shownDialog();
                                          ::GetWindowRect(dialog, &placed);
                                          shown = true;
                                          pressKeys("Escape");
                                      });
        c.open();
        ASSERT_TRUE(shown);
        const LONG width = placed.right - placed.left;
        const LONG height = placed.bottom - placed.top;
        // Centred on the owner's window, whose rectangle starts below its menu bar.
        EXPECT_EQ(placed.left, owner.left + (owner.right - owner.left - width) / 2);
        EXPECT_EQ(placed.top, owner.top + (owner.bottom - owner.top - height) / 2);
        EXPECT_GE(placed.top, owner.top);
    }
    frame->DestroyWindow();
}

// ---- The file dialog ----

class ScreenFileDialog : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder / "sub");
        for (const char* name : {"a.lum", "b.txt", "sub/inner.lum"}) std::ofstream(m_folder / name) << "x";
    }

    static HWND list() { return ::GetDlgItem(shownDialog(), lst1); }
    static std::string textOf(int id) {
        char text[512] = {};
        ::GetDlgItemText(shownDialog(), id, text, sizeof text);
        return text;
    }
    static std::vector<std::string> rows() {
        std::vector<std::string> names;
        const HWND l = list();
        const auto count = static_cast<int>(::SendMessage(l, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[256] = {};
            LVITEM item;
            item.iSubItem = 0;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ::SendMessage(l, LVM_GETITEMTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            names.emplace_back(text);
        }
        return names;
    }
    // Clicks (or double-clicks) the row of the name in the list.
    static void clickRow(const std::string& name, int clicks) {
        const std::vector<std::string> names = rows();
        const auto row = std::find(names.begin(), names.end(), name) - names.begin();
        RECT r{};
        ::SendMessage(list(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        const auto clicked = clickAt(list(), POINT{r.left + 20, (r.top + r.bottom) / 2}, clicks);
        EXPECT_EQ(clicked.status, 0) << clicked.output;
    }

    testing_support::TempFolder m_temp{"u3e-files"};
    const std::filesystem::path m_folder = m_temp.path();
};

TEST_F(ScreenFileDialog, APersonChoosesInTheFolderListWithTheMouse) {
    const std::string folder = m_folder.string();
    const std::string sub = (m_folder / "sub").string();
    std::vector<std::string> seen;
    PersonSteps steps({
        {"the folder listed", [&] { return shownDialog() && textOf(stc1) == folder && !rows().empty(); },
         [&] {
             seen = rows();
             clickRow("a.lum", 1);
         }},
        {"the clicked file in the name box", [&] { return textOf(edt1) == "a.lum"; }, [&] { clickRow("sub", 2); }},
        {"the sub-folder opened", [&] { return textOf(stc1) == sub; },
         [&] {
             EXPECT_EQ(rows(), std::vector<std::string>{"inner.lum"});
             const HWND up = ::GetDlgItem(shownDialog(), psh1);
             RECT r{};
             ::GetClientRect(up, &r);
             EXPECT_EQ(clickAt(up, POINT{r.right / 2, r.bottom / 2}).status, 0);
         }},
        {"the folder above opened by Up", [&] { return textOf(stc1) == folder; }, [&] { clickRow("a.lum", 2); }},
    });
    CFileDialog dialog(TRUE, "lum", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Lumetra (*.lum)|*.lum|All files (*.*)|*.*||");
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    const INT_PTR answer = dialog.DoModal();
    EXPECT_TRUE(steps.failure().empty()) << steps.failure();
    EXPECT_TRUE(steps.done());
    ASSERT_EQ(answer, IDOK);
    EXPECT_EQ(dialog.GetPathName(), (m_folder / "a.lum").string().c_str());
    // The sub-folders first, then the files of the chosen type; other files and hidden entries not.
    EXPECT_EQ(seen, (std::vector<std::string>{"sub", "a.lum"}));
}

// ---- The folder browser ----

// The browser starts at the caller's folder and lists its sub-folders; a double-click opens one, a click
// chooses one of its sub-folders, and OK takes it.
TEST_F(ScreenFileDialog, APersonChoosesAFolderInTheBrowserWithTheMouse) {
    std::filesystem::create_directories(m_folder / "sub" / "inner");
    std::filesystem::create_directories(m_folder / "alpha");
    const std::string folder = m_folder.string();
    const std::string sub = (m_folder / "sub").string();
    const std::string inner = (m_folder / "sub" / "inner").string();
    const auto folders = [] { return ::GetDlgItem(shownDialog(), UI_IDC_FOLDERLIST); };
    const auto edit = [] {
        char text[512] = {};
        ::GetDlgItemText(shownDialog(), UI_IDC_FOLDEREDIT, text, sizeof text);
        return std::string(text);
    };
    const auto count = [&] { return static_cast<int>(::SendMessage(folders(), LVM_GETITEMCOUNT, 0, 0)); };
    const auto clickFolderRow = [&](int row, int clicks) {
        RECT r{};
        ::SendMessage(folders(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        const auto clicked = clickAt(folders(), POINT{r.left + 20, (r.top + r.bottom) / 2}, clicks);
        EXPECT_EQ(clicked.status, 0) << clicked.output;
    };
    PersonSteps steps({
        // alpha, sub: sorted by name.
        {"the folder's sub-folders listed", [&] { return shownDialog() && edit() == folder && count() == 2; },
         [&] { clickFolderRow(1, 2); }},
        {"sub opened", [&] { return edit() == sub && count() == 1; }, [&] { clickFolderRow(0, 1); }},
        {"inner chosen", [&] { return edit() == inner; },
         [&] {
             const HWND ok = ::GetDlgItem(shownDialog(), IDOK);
             RECT r{};
             ::GetClientRect(ok, &r);
             EXPECT_EQ(clickAt(ok, POINT{r.right / 2, r.bottom / 2}).status, 0);
         }},
    });
    BROWSEINFO info;
    info.lpszTitle = "Choose the save folder";
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_USENEWUI;
    info.lpfn = [](HWND browser, UINT message, LPARAM, LPARAM start) {
        if (message == BFFM_INITIALIZED) ::SendMessage(browser, BFFM_SETSELECTION, TRUE, start);
        return 0;
    };
    info.lParam = reinterpret_cast<LPARAM>(folder.c_str());
    LPITEMIDLIST chosen = SHBrowseForFolder(&info);
    EXPECT_TRUE(steps.failure().empty()) << steps.failure();
    EXPECT_TRUE(steps.done());
    ASSERT_NE(chosen, nullptr);
    char path[MAX_PATH] = {};
    EXPECT_TRUE(SHGetPathFromIDList(chosen, path));
    ILFree(chosen);
    EXPECT_EQ(std::string(path), inner);
}

}  // namespace dialog_sheet_screen
