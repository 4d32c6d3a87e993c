// Windows as a person meets them on a desktop run by a window manager (openbox): a modal dialog stays
// above the window that opened it, and a click on that window brings the dialog forward; windows land
// inside the work area, caption included, and keep their place when their menu bar goes and comes back;
// the window manager's maximise button maximises a frame; a dialog without minimise and maximise boxes is
// neither minimised nor maximised, whatever the window manager offers; an empty, disabled list shows the
// disabled look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>

#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "ScreenWindowParts.h"
#include "WindowManager.h"
#include "XScreen.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "grid/SECWellButton.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxRes.h"
#include "mfc/CDialog.h"
#include "mfc/CFontDialog.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CPropertyPage.h"
#include "mfc/CPropertySheet.h"
#include "mfc/MessageMap.h"
#include "win32/ComboBoxLook.h"
#include "win32/ControlMessages.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"
#include "win32/MenuBar.h"
#include "win32/Menus.h"

// A namespace of its own: the screen tests are compiled together.
namespace desktop_screen {

constexpr UINT kFontPage = 7600;
constexpr int kFontButton = 7601;
constexpr UINT kBankDialog = 7610;
constexpr int kBankList = 7611;
constexpr UINT kLineDialog = 7620;
constexpr int kStyleList = 7621;
constexpr int kStyleListHeight = 70;  // dialog units, its field included
// Of ScreenDialogSheetDialogs.txt: a dialog with a colour well.
constexpr UINT kWellDialog = 7540;
constexpr int kWell = 7541;
// The frame menu of ScreenMenus.txt.
constexpr UINT kFrameMenu = 800;

using testing_support::RunningTool;
using testing_support::ShownWindow;
using testing_support::WindowManager;

std::string idOf(HWND top) { return std::to_string(screen_test::windowIdOf(top)); }

HWND topLevelOf(HWND hwnd) {
    while ((GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) && GetParent(hwnd)) hwnd = GetParent(hwnd);
    return hwnd;
}

// A click of the person's mouse at a point of the screen over the top-level window, by a hand that goes on
// while the test's loop runs (a modal dialog's loop takes it).
std::unique_ptr<RunningTool> clickAt(HWND top, POINT at) {
    RECT frame{};
    GetWindowRect(top, &frame);
    const int x = at.x - frame.left;
    const int y = at.y - frame.top + win32::menuBarHeight(top);
    return std::make_unique<RunningTool>(std::vector<std::string>{"xdotool", "mousemove", "--window", idOf(top),
                                                                  std::to_string(x), std::to_string(y), "click", "1"});
}

// The same on the middle of a control.
std::unique_ptr<RunningTool> clickOn(HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    POINT at{r.right / 2, r.bottom / 2};
    ClientToScreen(control, &at);
    return clickAt(topLevelOf(control), at);
}

// A point of the window's client area that the other window, frame included, does not cover.
POINT uncoveredPoint(HWND window, HWND over) {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const QRect mine(origin.x, origin.y, client.right, client.bottom);
    const QRect covered =
        testing_support::shownWindow(screen_test::windowIdOf(over)).geometry.marginsAdded(WindowManager::frameOf(screen_test::windowIdOf(over)));
    for (const QPoint p : {QPoint(mine.center().x(), mine.bottom() - 2), QPoint(mine.left() + 2, mine.center().y()),
                           QPoint(mine.right() - 2, mine.center().y()), QPoint(mine.center().x(), mine.top() + 2)})
        if (!covered.contains(p)) return POINT{p.x(), p.y()};
    return POINT{-1, -1};
}

// Where the windows stand, from the bottom: the index of the window in one look at the screen; -1 when it
// is not there.
int stackingIndex(const std::vector<ShownWindow>& shown, HWND top) {
    const unsigned long id = screen_test::windowIdOf(top);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].id == id) return static_cast<int>(i);
    return -1;
}

class FontPage : public CPropertyPage {
public:
    FontPage() : CPropertyPage(kFontPage) {}
    INT_PTR m_fontAnswer = -1;
    int m_applied = 0;

protected:
    void OnFont() {
        LOGFONT font{};
        font.lfHeight = -16;
        std::strcpy(font.lfFaceName, "Arial");
        CFontDialog dialog(&font, CF_SCREENFONTS, this);
        m_fontAnswer = dialog.DoModal();
        SetModified(TRUE);
    }
    BOOL OnApply() override {
        ++m_applied;
        return CPropertyPage::OnApply();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FontPage, CPropertyPage)
    ON_BN_CLICKED(kFontButton, OnFont)
END_MESSAGE_MAP()

class ScreenOnADesktop : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_manager.running()) << m_manager.error(); }

    WindowManager m_manager;
};

}  // namespace desktop_screen

using namespace desktop_screen;

TEST_F(ScreenOnADesktop, AModalDialogStaysAboveTheSheetThatOpenedItAndOkAndApplyWorkAfterAClickOnTheSheet) {
    FontPage page;
    CPropertySheet sheet("Properties");
    sheet.AddPage(&page);
    HWND font = nullptr;
    std::vector<std::unique_ptr<RunningTool>> hands;
    std::vector<ShownWindow> afterClick;
    const auto fontDialog = [&] {
        const HWND shown = screen_test::shownDialog();
        return shown && shown != sheet.m_hWnd ? shown : nullptr;
    };
    screen_test::PersonSteps steps({
        {"the sheet on the screen", [&] { return sheet.m_hWnd && screen_test::isShown(sheet.m_hWnd); },
         [&] { hands.push_back(clickOn(GetDlgItem(page.m_hWnd, kFontButton))); }},
        {"the font dialog", [&] { return (font = fontDialog()) != nullptr; },
         [&] {
             // A click on the sheet where the font dialog does not cover it.
             const POINT beside = uncoveredPoint(sheet.m_hWnd, font);
             ASSERT_GE(beside.x, 0) << "the font dialog covers all of the sheet";
             hands.push_back(clickAt(sheet.m_hWnd, beside));
         }},
        {"the click on the sheet handled and the font dialog active above it",
         [&] {
             if (!hands.back()->ended()) return false;
             afterClick = testing_support::shownWindows();
             return WindowManager::activeWindow() == screen_test::windowIdOf(font) &&
                    stackingIndex(afterClick, font) > stackingIndex(afterClick, sheet.m_hWnd);
         },
         [&] { hands.push_back(clickOn(GetDlgItem(font, IDOK))); }},
        {"the font dialog gone", [&] { return !IsWindow(font) && page.m_fontAnswer == IDOK; },
         [&] { hands.push_back(clickOn(GetDlgItem(sheet.m_hWnd, ID_APPLY_NOW))); }},
        {"Apply taken", [&] { return page.m_applied == 1; }, [&] { hands.push_back(clickOn(GetDlgItem(sheet.m_hWnd, IDOK))); }},
    });
    const INT_PTR answer = sheet.DoModal();
    EXPECT_TRUE(steps.failure().empty()) << steps.failure();
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(page.m_fontAnswer, IDOK);
    EXPECT_EQ(page.m_applied, 2) << "Apply, then OK";
    // The font dialog was owned by the sheet, and the window manager knew it.
    const auto dialogEntry = std::find_if(afterClick.begin(), afterClick.end(), [&](const ShownWindow& w) { return w.title == "Font"; });
    const auto sheetEntry = std::find_if(afterClick.begin(), afterClick.end(), [&](const ShownWindow& w) { return w.title == "Properties"; });
    ASSERT_NE(dialogEntry, afterClick.end());
    ASSERT_NE(sheetEntry, afterClick.end());
    EXPECT_EQ(dialogEntry->transientFor, sheetEntry->id);
    for (auto& hand : hands) EXPECT_EQ(hand->wait(), 0);
}

TEST_F(ScreenOnADesktop, APaletteWithoutMinimiseAndMaximiseBoxesIsNeitherMinimisedNorMaximised) {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(kWellDialog));
    SECWellButton well;
    ASSERT_TRUE(well.Attach(kWell, &dialog, RGB(0, 0, 0)));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
    std::vector<std::unique_ptr<RunningTool>> hands;
    std::vector<std::string> actions;
    std::unique_ptr<WindowManager::ClientStates> states;
    HWND palette = nullptr;
    const auto id = [&] { return screen_test::windowIdOf(palette); };
    screen_test::PersonSteps steps({
        {"the dialog on the screen", [&] { return screen_test::isShown(dialog.m_hWnd); }, [&] { hands.push_back(clickOn(well.m_hWnd)); }},
        {"the palette framed by the window manager",
         [&] {
             palette = screen_test::shownDialog();
             if (!palette || palette == dialog.m_hWnd) return false;
             actions = WindowManager::allowedActions(id());
             return !actions.empty();
         },
         [&] {
             // The window manager offers minimise on every window: the person tries it.
             states = std::make_unique<WindowManager::ClientStates>(id());
             states->askToMinimise();
         }},
        {"the palette minimised and shown again",
         [&] {
             const std::vector<long>& seen = states->seen();
             return seen.size() >= 2 && seen.back() == 1 && screen_test::isShown(palette) && !IsIconic(palette);
         },
         [&] { PostMessage(palette, WM_COMMAND, IDCANCEL, 0); }},
    });
    EXPECT_TRUE(testing_support::pumpUntil([&] { return steps.done() || !steps.failure().empty(); }, std::chrono::seconds(120)));
    EXPECT_TRUE(steps.failure().empty()) << steps.failure();
    for (auto& hand : hands) EXPECT_EQ(hand->wait(), 0);
    // Its size is fixed: nothing to maximise.
    std::string offered;
    for (const std::string& a : actions) offered += a + " ";
    SCOPED_TRACE(offered);
    EXPECT_NE(std::find(actions.begin(), actions.end(), "CLOSE"), actions.end());
    EXPECT_EQ(std::find(actions.begin(), actions.end(), "MAXIMIZE_HORZ"), actions.end());
    EXPECT_EQ(std::find(actions.begin(), actions.end(), "MAXIMIZE_VERT"), actions.end());
    dialog.DestroyWindow();
}

TEST_F(ScreenOnADesktop, AFrameShownAtTheTopLeftHasItsCaptionInsideTheWorkArea) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Placed", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    ::SetMenu(frame->m_hWnd, LoadMenu(nullptr, MAKEINTRESOURCE(kFrameMenu)));
    frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(frame->m_hWnd));
    const unsigned long id = screen_test::windowIdOf(frame->m_hWnd);
    const QRect area = WindowManager::workArea();
    QRect outer;
    screen_test::awaitStep("the frame inside the work area", [&] {
        const QMargins margins = WindowManager::frameOf(id);
        outer = testing_support::shownWindow(id).geometry.marginsAdded(margins);
        return !margins.isNull() && area.contains(outer);
    });
    // The window tree knows where it is: below the menu bar of the native window.
    RECT r{};
    screen_test::awaitStep("the window tree told", [&] {
        ::GetWindowRect(frame->m_hWnd, &r);
        const QRect client = testing_support::shownWindow(id).geometry;
        return r.left == client.x() && r.top == client.y() + win32::menuBarHeight(frame->m_hWnd);
    });
    EXPECT_EQ(r.right - r.left, 600);
    EXPECT_EQ(r.bottom - r.top, 400);
    frame->DestroyWindow();
}

TEST_F(ScreenOnADesktop, AnEmptyDisabledListShowsTheDisabledLookAndLeavesTheFocusToTheButtons) {
    class BankDialog : public CDialog {
    public:
        BankDialog() : CDialog(kBankDialog) {}
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            // No banks: nothing to choose.
            GetDlgItem(kBankList)->EnableWindow(FALSE);
            return TRUE;
        }
    } dialog;
    ASSERT_TRUE(dialog.Create(kBankDialog));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
    const HWND list = GetDlgItem(dialog.m_hWnd, kBankList);
    EXPECT_NE(GetFocus(), list);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog.m_hWnd, IDOK));
    // A click on it does nothing: it stays without the focus.
    EXPECT_EQ(clickOn(list)->wait(), 0);
    EXPECT_EQ(screen_test::waitForOwnPicture(dialog.m_hWnd, "desktop-disabled-list"), 0);
    EXPECT_NE(GetFocus(), list);
    // Its field shows the dialog's face, not the selection's colour.
    const QImage shown = testing_support::screenshot(screen_test::windowIdOf(dialog.m_hWnd));
    RECT field{};
    GetWindowRect(list, &field);
    RECT frame{};
    GetWindowRect(dialog.m_hWnd, &frame);
    int highlighted = 0;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    for (int y = field.top - frame.top + 3; y < field.bottom - frame.top - 3; ++y)
        for (int x = field.left - frame.left + 3; x < field.right - frame.left - 20; ++x)
            if (shown.pixel(x, y) == qRgb(GetRValue(highlight), GetGValue(highlight), GetBValue(highlight))) ++highlighted;
    EXPECT_EQ(highlighted, 0);
    dialog.DestroyWindow();
}

// A line's style: any style but the first is told about in a message box by the list's own handler, as a
// graph's line page does; the handler writes down each choice and every notification of the list.
class LineDialog : public CDialog {
public:
    LineDialog() : CDialog(kLineDialog) {}
    std::vector<int> chosen;
    std::vector<WORD> heard;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        for (const char* style : {"Solid", "Dashed", "Dotted", "Dash-dot", "Dash-dot-dot", "Thin", "Medium", "Thick",
                                  "Double", "Groove", "Ridge", "Inset"})
            SendDlgItemMessage(kStyleList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(style));
        SendDlgItemMessage(kStyleList, CB_SETCURSEL, 0, 0);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const WORD code = HIWORD(wParam);
        // What the list says of its choices; the focus comes and goes with the window manager's activation.
        if (LOWORD(wParam) == kStyleList && code != CBN_SETFOCUS && code != CBN_KILLFOCUS) {
            heard.push_back(code);
            if (code == CBN_SELCHANGE) {
                const int selected = static_cast<int>(SendDlgItemMessage(kStyleList, CB_GETCURSEL, 0, 0));
                chosen.push_back(selected);
                if (selected != 0) AfxMessageBox("Dashed and dotted lines are drawn one unit wide.", MB_OK);
            }
        }
        return CDialog::OnCommand(wParam, lParam);
    }
};

// The middle of item `index` of the open list, on the screen.
POINT listItemPoint(HWND combo, int index) {
    COMBOBOXINFO parts;
    GetComboBoxInfo(combo, &parts);
    const RECT item = win32::detail::showListItem(parts.hwndList, index);
    POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(parts.hwndList, &at);
    return at;
}

TEST_F(ScreenOnADesktop, AChoiceInADropDownListStaysChosenThroughTheMessageBoxItsHandlerShows) {
    // The list opens to the height its description gives it and stays open after the click on its arrow;
    // an item is chosen with the mouse, or with Down on the closed list, or with F4 and Down. The handler's
    // message box takes the focus from the list: an open list closes as cancelled, and the choice stands.
    enum class Way { Mouse, DownOnClosedList, F4ThenDown };
    struct Case {
        const char* name;
        Way way;
        std::vector<WORD> heard;
    };
    const std::vector<Case> cases = {
        {"the mouse on the arrow, then on the item", Way::Mouse, {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}},
        {"Down on the closed list", Way::DownOnClosedList, {CBN_SELENDOK, CBN_SELCHANGE}},
        {"F4, then Down in the open list", Way::F4ThenDown,
         {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDCANCEL, CBN_CLOSEUP}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineDialog dialog;
        ASSERT_TRUE(dialog.Create(kLineDialog));
        const HWND combo = GetDlgItem(dialog.m_hWnd, kStyleList);
        ASSERT_EQ(GetFocus(), combo) << "the list is the dialog's first stop";
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
        // What the description gives the list below the field, and a row of it.
        RECT described{0, 0, 0, kStyleListHeight};
        MapDialogRect(dialog.m_hWnd, &described);
        RECT field{};
        GetWindowRect(combo, &field);
        const int room = static_cast<int>(described.bottom - (field.bottom - field.top));
        const int row = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
        int openHeight = 0;
        const int choice = c.way == Way::Mouse ? 2 : 1;
        std::vector<std::unique_ptr<RunningTool>> hands;
        const auto box = [&] {
            const HWND shown = screen_test::shownDialog();
            return shown && shown != dialog.m_hWnd ? shown : nullptr;
        };
        const auto keys = [&](HWND top, const std::string& names) {
            std::vector<std::string> argv = {"xdotool", "windowfocus", "--sync", idOf(top), "key", "--clearmodifiers"};
            std::istringstream words(names);
            for (std::string word; words >> word;) argv.push_back(word);
            hands.push_back(std::make_unique<RunningTool>(argv));
        };
        std::vector<screen_test::PersonSteps::Step> todo;
        if (c.way == Way::Mouse) {
            todo.push_back({"the dialog on the screen", [&] { return screen_test::isShown(dialog.m_hWnd); },
                            [&] {
                                COMBOBOXINFO parts;
                                GetComboBoxInfo(combo, &parts);
                                POINT arrow{(parts.rcButton.left + parts.rcButton.right) / 2,
                                            (parts.rcButton.top + parts.rcButton.bottom) / 2};
                                ClientToScreen(combo, &arrow);
                                hands.push_back(clickAt(dialog.m_hWnd, arrow));
                            }});
            todo.push_back({"the list open on the screen after the click on its arrow",
                            [&] {
                                COMBOBOXINFO parts;
                                GetComboBoxInfo(combo, &parts);
                                return hands.back()->ended() && !win32::detail::comboLookOf(combo).buttonPushed &&
                                       SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) && parts.hwndList &&
                                       screen_test::isShown(parts.hwndList);
                            },
                            [&] {
                                COMBOBOXINFO parts;
                                GetComboBoxInfo(combo, &parts);
                                RECT list{};
                                GetWindowRect(parts.hwndList, &list);
                                openHeight = static_cast<int>(list.bottom - list.top);
                                hands.push_back(clickAt(dialog.m_hWnd, listItemPoint(combo, choice)));
                            }});
        } else {
            todo.push_back({"the dialog on the screen", [&] { return screen_test::isShown(dialog.m_hWnd); },
                            [&] { keys(dialog.m_hWnd, c.way == Way::F4ThenDown ? "F4 Down" : "Down"); }});
        }
        todo.push_back({"the handler's message box", [&] { return box() != nullptr && screen_test::isShown(box()); },
                        [&] { keys(box(), "Return"); }});
        todo.push_back({"the message box answered", [&] { return box() == nullptr && hands.back()->ended(); }, [] {}});
        screen_test::PersonSteps steps(todo);
        EXPECT_TRUE(testing_support::pumpUntil([&] { return steps.done() || !steps.failure().empty(); }, std::chrono::seconds(120)));
        EXPECT_TRUE(steps.failure().empty()) << steps.failure();
        for (auto& hand : hands) EXPECT_EQ(hand->wait(), 0);

        EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), choice);
        EXPECT_EQ(dialog.chosen, std::vector<int>{choice});
        EXPECT_EQ(dialog.heard, c.heard);
        EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
        if (c.way == Way::Mouse) {
            // As many whole rows as the room holds, within the list's frame.
            EXPECT_LE(openHeight, room);
            EXPECT_GT(openHeight, room - row);
        }
        dialog.DestroyWindow();
    }
}

TEST_F(ScreenOnADesktop, AFrameWhoseMenuBarGoesAndComesBackStaysWhereItIs) {
    // As a print preview takes the menu away while it shows and gives it back when it ends, again and again.
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Previewed", WS_OVERLAPPEDWINDOW, CRect(100, 150, 700, 550)));
    const HMENU menu = LoadMenu(nullptr, MAKEINTRESOURCE(kFrameMenu));
    ::SetMenu(frame->m_hWnd, menu);
    frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(frame->m_hWnd));
    const unsigned long id = screen_test::windowIdOf(frame->m_hWnd);
    QRect native;
    screen_test::awaitStep("the frame placed", [&] {
        native = testing_support::shownWindow(id).geometry;
        return !WindowManager::frameOf(id).isNull() && !native.isNull();
    });
    RECT before{};
    ::GetWindowRect(frame->m_hWnd, &before);
    const int band = win32::menuBarHeight(frame->m_hWnd);
    ASSERT_GT(band, 0);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ::SetMenu(frame->m_hWnd, nullptr);
        // The client area takes the menu bar's room; the window on the screen stays.
        RECT r{};
        screen_test::awaitStep("the menu bar gone", [&] {
            ::GetWindowRect(frame->m_hWnd, &r);
            return r.top == before.top - band && testing_support::shownWindow(id).geometry == native;
        });
        EXPECT_EQ(r.bottom, before.bottom);
        ::SetMenu(frame->m_hWnd, menu);
        screen_test::awaitStep("the menu bar back", [&] {
            ::GetWindowRect(frame->m_hWnd, &r);
            return r.top == before.top && testing_support::shownWindow(id).geometry == native;
        });
        EXPECT_EQ(r.left, before.left);
        EXPECT_EQ(r.right, before.right);
        EXPECT_EQ(r.bottom, before.bottom);
    }
    frame->DestroyWindow();
}

TEST_F(ScreenOnADesktop, TheWindowManagersMaximiseButtonMaximisesAFrameAndItsRestoreButtonRestoresIt) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Maximised", WS_OVERLAPPEDWINDOW, CRect(100, 150, 700, 550)));
    ::SetMenu(frame->m_hWnd, LoadMenu(nullptr, MAKEINTRESOURCE(kFrameMenu)));
    frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(frame->m_hWnd));
    const unsigned long id = screen_test::windowIdOf(frame->m_hWnd);
    RECT normal{};
    ::GetWindowRect(frame->m_hWnd, &normal);
    // openbox's title bar, with its standard settings: the buttons minimise, maximise and close at its right
    // end, 14 pixels wide and 2 apart, the last 3 from the frame's edge.
    const auto maximiseButton = [&] {
        QMargins margins;
        QRect client;
        screen_test::awaitStep("the frame's title bar", [&] {
            margins = WindowManager::frameOf(id);
            client = testing_support::shownWindow(id).geometry;
            return !margins.isNull() && !client.isNull();
        });
        const QRect outer = client.marginsAdded(margins);
        return QPoint(outer.right() - 3 - 14 - 2 - 7, outer.top() + margins.top() / 2);
    };
    for (const bool maximise : {true, false}) {
        SCOPED_TRACE(maximise ? "maximise" : "restore");
        const QPoint at = maximiseButton();
        EXPECT_EQ(RunningTool({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"}).wait(), 0);
        screen_test::awaitStep(maximise ? "the frame maximised" : "the frame restored",
                               [&] { return (IsZoomed(frame->m_hWnd) != FALSE) == maximise; });
    }
    // Restored, it is where it was.
    RECT r{};
    screen_test::awaitStep("the frame back in its place", [&] {
        ::GetWindowRect(frame->m_hWnd, &r);
        return r.left == normal.left && r.top == normal.top && r.right == normal.right && r.bottom == normal.bottom;
    });
    frame->DestroyWindow();
}

// A window manager that cannot take over says so as it ends, in openbox's own words, rather than waiting
// out the time limit.
TEST_F(ScreenOnADesktop, ASecondWindowManagerThatCannotTakeOverSaysWhyAtOnce) {
    const WindowManager second;
    EXPECT_FALSE(second.running());
    EXPECT_NE(second.error().find("openbox ended"), std::string::npos) << second.error();
    EXPECT_NE(second.error().find("already running"), std::string::npos) << second.error();
    // The first goes on managing the screen.
    EXPECT_FALSE(WindowManager::workArea().isNull());
}
