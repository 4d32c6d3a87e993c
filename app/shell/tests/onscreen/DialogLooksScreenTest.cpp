// The application's dialogs as the screen shows them, with the application started in this process as
// lumetra starts it and the person at the mouse and keys: the item selection's category buttons keep their
// picture and caption inside the focus frame they draw; the shortcut-key list shows whole rows; the data
// page's Bank box shows its bank; the averaging dialog names in its header column only what it holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <QRect>

#include "AppOnScreen.h"
#include "CListManager.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "CTabDataPropertyDlg.h"
#include "ItemComposite.h"
#include "ListManagerTestSupport.h"
#include "OwnWindows.h"
#include "ScreenDriver.h"
#include "grid/CGXGridWnd.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"
#include "win32/Window.h"

namespace dialog_looks_screen {

using app_on_screen::AppOnScreen;
using app_on_screen::shownWindowTitled;
using testing_support::pumpUntil;
using testing_support::runTool;
using testing_support::WhenReady;

// The commands and controls the person meets.
constexpr UINT kColourItemsCommand = 10407;
constexpr int kWavelengthsButton = 2304;
constexpr int kCategoryButtons[] = {2303, 2304, 2305, 2306, 2307, 2308, 2351, 2352};
constexpr int kShortcutCommandList = 20521;
constexpr int kAverageGrid = 1203;
constexpr int kMeasureButton = 1602;
constexpr int kPseudoColourItem = 12110;
// A category button draws its focus frame 3 pixels inside its edges.
constexpr int kFocusInset = 3;

std::string idOf(HWND top) { return std::to_string(app_on_screen::screenWindowOf(top)->winId()); }

// The client area of a control in the picture of its top-level window.
QRect inPicture(HWND top, HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    POINT origin{0, 0};
    ClientToScreen(control, &origin);
    RECT outer{};
    GetWindowRect(top, &outer);
    return QRect(origin.x - outer.left, origin.y - outer.top, client.right, client.bottom);
}

// What the screen shows of the top-level window once it has painted what it was asked to.
QImage shownPicture(HWND top, const std::string& step) {
    QImage shown;
    const std::string failed = testing_support::waitForStep("the screen to show " + step, [&] {
        if (testing_support::waitsForPaint(top)) return false;
        shown = testing_support::screenshot(std::stoul(idOf(top)));
        return !shown.isNull() && shown == testing_support::heldPicture(top);
    });
    EXPECT_EQ(failed, "");
    return failed.empty() ? shown : QImage();
}

void clickOn(HWND top, HWND control) {
    const QRect at = inPicture(top, control);
    const auto clicked = runTool({"xdotool", "mousemove", "--window", idOf(top), std::to_string(at.center().x()),
                                  std::to_string(at.center().y()), "click", "1"});
    EXPECT_EQ(clicked.status, 0) << clicked.output;
}

// The key goes to the window that has the focus, as a person's does.
void press(const std::string& key) {
    const auto pressed = testing_support::pressKeys({key});
    EXPECT_EQ(pressed.status, 0) << pressed.output;
}

int darkPixels(const QImage& picture, const QRect& area) {
    int dark = 0;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) dark += qGray(picture.pixel(x, y)) < 96 ? 1 : 0;
    return dark;
}

// The pixels of the button that are not its background and lie on or outside the focus frame's lines.
int drawnOutsideFocusFrame(const QImage& picture, const QRect& button) {
    const QRgb background = picture.pixel(button.left() + 1, button.top() + 1);
    const QRect frame = button.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    const QRect within = frame.adjusted(1, 1, -1, -1);
    int outside = 0;
    for (int y = button.top(); y <= button.bottom(); ++y)
        for (int x = button.left(); x <= button.right(); ++x)
            if (!within.contains(x, y) && picture.pixel(x, y) != background) ++outside;
    return outside;
}

class DialogLooksOnScreen : public AppOnScreen {
protected:
    // Runs `work` inside the loop of the dialog of that title once it shows, while `open` opens it; true
    // once the work has run and the dialog has gone.
    bool WorkInDialog(const std::string& title, const std::function<void()>& open, const std::function<void(HWND)>& work) {
        bool worked = false;
        WhenReady person([&] { return shownWindowTitled(title) != nullptr; },
                         [&] {
                             const HWND dialog = shownWindowTitled(title);
                             work(dialog);
                             worked = true;
                             // The person closes the dialog, whatever the work found.
                             if (IsWindow(dialog)) press("Escape");
                         });
        open();
        const std::string failed = testing_support::waitForStep(
            "the person's work in \"" + title + "\" and the dialog to close",
            [&] { return worked && shownWindowTitled(title) == nullptr; }, std::chrono::seconds(180));
        EXPECT_EQ(failed, "");
        return failed.empty();
    }
};

TEST_F(DialogLooksOnScreen, CategoryButtonsDrawTheirPictureAndCaptionInsideTheirFocusFrame) {
    ASSERT_NE(NewDocumentByKeys(), nullptr) << "File New made no document";
    // Every category button shown without the focus.
    const auto check = [](HWND dialog, const QImage& shown) {
        for (const int id : kCategoryButtons) {
            const HWND button = GetDlgItem(dialog, id);
            if (button == nullptr || !IsWindowVisible(button) || button == GetFocus()) continue;
            SCOPED_TRACE("button " + std::to_string(id));
            const QRect place = inPicture(dialog, button);
            EXPECT_EQ(drawnOutsideFocusFrame(shown, place), 0)
                << "its picture or caption reaches the focus frame's lines or beyond (button of " << place.width() << " x "
                << place.height() << " at " << place.left() << ", " << place.top() << ")";
        }
    };
    EXPECT_TRUE(WorkInDialog(
        "Select Items", [&] { main->PostMessage(WM_COMMAND, kColourItemsCommand, 0); },
        [&](HWND dialog) {
            // The Wavelengths button clicked: it is the current category, with the focus.
            const HWND wavelengths = GetDlgItem(dialog, kWavelengthsButton);
            clickOn(dialog, wavelengths);
            EXPECT_EQ(testing_support::waitForStep("the Wavelengths button to take the focus",
                                                   [&] { return GetFocus() == wavelengths; }),
                      "");
            QImage shown = shownPicture(dialog, "the focused Wavelengths button");
            shown.save(QString::fromStdString(app_on_screen::buildFolder() + "/category-buttons-focused.png"));
            check(dialog, shown);
            // Its focus frame is drawn where the others' content stops short of.
            const QRect frame = inPicture(dialog, wavelengths).adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
            EXPECT_GT(darkPixels(shown, QRect(frame.left(), frame.bottom(), frame.width(), 1)), frame.width() / 3)
                << "no focus frame along the button's bottom";
            // The focus moves on: the current category shows its own look without the frame.
            press("Tab");
            EXPECT_EQ(testing_support::waitForStep("the focus to leave the Wavelengths button",
                                                   [&] { return GetFocus() != wavelengths; }),
                      "");
            shown = shownPicture(dialog, "the current category without the focus");
            shown.save(QString::fromStdString(app_on_screen::buildFolder() + "/category-buttons-current.png"));
            check(dialog, shown);
        }));
}

TEST_F(DialogLooksOnScreen, TheShortcutKeysListShowsWholeRows) {
    ASSERT_NE(NewDocumentByKeys(), nullptr) << "File New made no document";
    EXPECT_TRUE(WorkInDialog("Keyboard Shortcuts", [&] { Press({"alt+s", "h"}); }, [&](HWND dialog) {
        const HWND list = GetDlgItem(dialog, kShortcutCommandList);
        ASSERT_NE(list, nullptr);
        const QImage shown = shownPicture(dialog, "the shortcut keys");
        shown.save(QString::fromStdString(app_on_screen::buildFolder() + "/shortcut-keys.png"));
        // How far apart the commands' lines are drawn: the tops of their dark letters below the selected first
        // command (each command starts with a capital).
        const QRect area = inPicture(dialog, list);
        std::vector<int> tops;
        bool inText = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const bool text = darkPixels(shown, QRect(area.left() + 2, y, area.width() / 2, 1)) > 0;
            if (text && !inText) tops.push_back(y);
            inText = text;
        }
        // The first band is the selected command's highlight.
        ASSERT_GE(tops.size(), 4u) << "the list shows fewer than three commands in dark letters";
        const int row = tops[2] - tops[1];
        EXPECT_EQ(tops[3] - tops[2], row);
        EXPECT_EQ(area.height() % row, 0) << "the list shows " << area.height() << " pixels of rows " << row
                                          << " apart: part of a row at its bottom";
    }));
}

TEST_F(DialogLooksOnScreen, TheDataPagesBankBoxShowsTheBankOfTheEntry) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr) << "File New made no document";
    // One sample of one bank without a bank group's name, in a document that computes no pseudo colour: the
    // entry is shown in a colour of its own.
    CListManager& lists = doc->GetListManager();
    list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, "lamp", 1, 2, 50000.0, "");
    lists.SetCurrentList(CListManager::kAllSamples, CListManager::kAllSamplesId);
    lists.SelectRows(false, {1});
    ItemComposite* entry = doc->GetAllSampleList()->front();
    entry->First();
    ItemComponent* bank = entry->CurrentItem();
    ASSERT_EQ(bank->GetItemValue(kPseudoColourItem), FLT_MAX) << "the document computes the pseudo colour";
    constexpr COLORREF kShownIn = RGB(200, 60, 40);
    bank->SetColor(kShownIn);

    CTabDataPropertyDlg dialog(doc, main);
    bool seen = false;
    WhenReady person([] { return shownWindowTitled("Data Properties") != nullptr; }, [&] {
        const HWND top = shownWindowTitled("Data Properties");
        CWnd* box = dialog.GetTabCtrl().DataPage().GetDlgItem(CTabDataPageDlg::kBankCombo);
        const QImage shown = shownPicture(top, "the data page");
        shown.save(QString::fromStdString(app_on_screen::buildFolder() + "/data-page-bank-box.png"));
        // The closed box shows its entry: a swatch in the bank's colour over a quarter of its field, its name
        // beside it.
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        EXPECT_TRUE(GetComboBoxInfo(box->m_hWnd, &parts));
        const QRect client = inPicture(top, box->m_hWnd);
        const RECT& item = parts.rcItem;
        // The swatch: a block of the bank's colour, within its frame inside the field, up to a quarter of the
        // field's width from the box's left.
        const QRgb colour = app_on_screen::rgbOf(kShownIn);
        QRect swatch;
        for (int y = client.top(); y <= client.bottom(); ++y)
            for (int x = client.left(); x <= client.right(); ++x)
                if (shown.pixel(x, y) == colour) swatch |= QRect(x, y, 1, 1);
        const int quarter = static_cast<int>(item.right - item.left) / 4;
        EXPECT_GE(swatch.height(), (item.bottom - item.top) / 2) << "no swatch of the bank's colour across the field";
        EXPECT_GE(swatch.width(), quarter / 2) << "no swatch of the bank's colour along the field";
        EXPECT_EQ(app_on_screen::pixelsOf(shown, swatch, colour), swatch.width() * swatch.height());
        const QRect name(swatch.right() + 2, client.top() + item.top, quarter, item.bottom - item.top);
        EXPECT_GT(darkPixels(shown, name), 0) << "no name beside the swatch";
        seen = true;
        press("Escape");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(seen) << "the data properties never showed";
}

TEST_F(DialogLooksOnScreen, TheHeaderColumnNamesTheAverageTheDeviationAndEachMeasurementOnly) {
    ASSERT_NE(NewDocumentByKeys(), nullptr) << "File New made no document";
    {
        app_on_screen::KeyWhenShown demo("Connection(Demo)", "Return");
        Press({"alt+i", "c"});
        ASSERT_TRUE(pumpUntil([&] { return demo.done() && app->m_bConnected; })) << "the demonstration instrument did not connect";
    }
    // The header cells of rows `from` to the last the grid shows: whether each shows text.
    const auto named = [](HWND top, CGXGridWnd& grid, const QImage& shown, ROWCOL from) {
        std::vector<bool> rows;
        for (ROWCOL row = from; row <= grid.GetLastVisibleRow(); ++row) {
            RECT cell{};
            if (!grid.GetCellRect(row, 0, cell)) break;
            const QRect area = inPicture(top, grid.m_hWnd);
            const QRect inside(area.left() + cell.left + 2, area.top() + cell.top + 2, cell.right - cell.left - 4,
                               cell.bottom - cell.top - 4);
            // A row the grid shows only in part is not looked at.
            if (area.top() + cell.bottom > area.bottom()) break;
            rows.push_back(darkPixels(shown, inside) > 0);
        }
        return rows;
    };
    EXPECT_TRUE(WorkInDialog("Manual Average Sample", [&] { Press({"alt+m", "v"}); }, [&](HWND top) {
        auto* grid = static_cast<CGXGridWnd*>(CWnd::FromHandle(GetDlgItem(top, kAverageGrid)));
        // Rows 1 and 2 are the average and the deviation; nothing is measured yet.
        QImage shown = shownPicture(top, "the averaging dialog as it opens");
        shown.save(QString::fromStdString(app_on_screen::buildFolder() + "/averaging-opened.png"));
        std::vector<bool> rows = named(top, *grid, shown, 1);
        ASSERT_GT(rows.size(), 5u);
        EXPECT_TRUE(rows[0] && rows[1]) << "the average and deviation rows are not named";
        EXPECT_EQ(std::count(rows.begin() + 2, rows.end(), true), 0) << "rows not measured are numbered";
        // Three measurements: rows 3 to 5 are named by their numbers, the rows below by nothing.
        const HWND measure = GetDlgItem(top, kMeasureButton);
        for (int n = 1; n <= 3; ++n) {
            clickOn(top, measure);
            EXPECT_EQ(testing_support::waitForStep("measurement " + std::to_string(n) + " in the grid, and Measure usable again",
                                                   [&] {
                                                       return grid->GetValueRowCol(2 + static_cast<ROWCOL>(n), 0) == std::to_string(n).c_str() &&
                                                              IsWindowEnabled(measure) != FALSE;
                                                   },
                                                   std::chrono::seconds(120)),
                      "");
        }
        shown = shownPicture(top, "the averaging dialog after three measurements");
        shown.save(QString::fromStdString(app_on_screen::buildFolder() + "/averaging-measured.png"));
        rows = named(top, *grid, shown, 1);
        ASSERT_GT(rows.size(), 5u);
        EXPECT_EQ(std::count(rows.begin(), rows.begin() + 5, true), 5) << "the measured rows are not all named";
        EXPECT_EQ(std::count(rows.begin() + 5, rows.end(), true), 0) << "rows below the measurements are numbered";
    }));
}

}  // namespace dialog_looks_screen
