#pragma once
// What the tests of the application's own classes on a screen share: the screen of the program (Xvfb,
// started once), the application started in the test's process as lumetra starts it (its main frame,
// document windows and panels, the person as the operator), a person's keys and mouse on the main window,
// a person who acts from inside whatever loop then runs (a dialog's, a menu's), and the look at what the
// screen shows against what the main window paints afresh.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"

class CDrawObj;
class CLumetraView;
#include "OwnWindows.h"
#include "ScreenDriver.h"
#include "TempHome.h"
#include "mfc/AfxOperator.h"
#include "mfc/CTreeCtrl.h"
#include "ui/ScreenOperator.h"
#include "ui/ScreenWindow.h"
#include "win32/WinTypes.h"

namespace app_on_screen {

std::string buildFolder();

// The pixels of the picture's area in the colour (a COLORREF turned into the picture's by rgbOf).
int pixelsOf(const QImage& picture, const QRect& area, QRgb colour);
QRgb rgbOf(COLORREF colour);

// Whether the area of the picture shows the text written in the window's font (WM_GETFONT, else the default
// GUI font) somewhere in it: the text written afresh in the area's two colours, its background (the colour
// most of the area has) and its ink (the colour farthest from that, away from the area's edges, where a
// focus frame may run), equals the pixels at some place of the area.
bool showsText(const QImage& picture, const QRect& area, const std::string& text, HWND window);

ui::detail::ScreenWindow* screenWindowOf(HWND top);
// The visible top-level window of this thread that `matches` and is on the screen; null when there is none.
HWND shownTopLevel(const std::function<bool(HWND)>& matches);
// The same, known by its exact title, or by its window class (a pop-up menu's is "#32768").
HWND shownWindowTitled(const std::string& title);
HWND shownWindowOfClass(const char* windowClass);
// A message box of the program: a dialog window under the program's name.
HWND shownProgramMessage();

// A person who acts from inside a dialog's or a menu's own loop.
using testing_support::WhenReady;

// A key pressed as soon as the window of the title shows, from inside whatever loop then runs; `typed` is
// typed first (a path into a file dialog). The keys go to the window that has the focus, as a person's do.
class KeyWhenShown {
public:
    KeyWhenShown(std::string title, std::string key, std::string typed = {});
    bool done() const { return m_when.done(); }

private:
    WhenReady m_when;
};

// The person's hands at a dialog or a menu: one key (or click, or text) at a time, each once the one before
// has been taken, as the steps' own conditions say; the steps are run from the loop that then runs.
class KeySteps {
public:
    struct Step {
        std::function<bool()> taken;  // what the step before made; empty: nothing to wait for
        std::function<void()> act;
    };

    explicit KeySteps(std::vector<Step> steps);

    // Every step has acted (the last may have ended the dialog before its loop ticked again).
    bool done() const { return m_next == m_steps.size(); }
    std::size_t reached() const { return m_next; }
    void hand(std::unique_ptr<testing_support::RunningTool> hand) { m_hands.push_back(std::move(hand)); }
    // The keys pressed by a hand of the steps, to the window that has the focus.
    void press(const std::vector<std::string>& keys);

private:
    // Called at each tick of the loop: acts when the step's moment has come; true once all acted.
    bool next();

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    std::vector<std::unique_ptr<testing_support::RunningTool>> m_hands;
    WhenReady m_when;
};

// A person going round a dialog with Tab until the focus is back on the control it started on, then leaving
// it with Escape: the ids of the controls the focus reached, in order, and whether it came round.
class TabRound {
public:
    // The steps: once `opened`, Tab up to `presses` times, each once the focus has moved, by `press`.
    std::vector<KeySteps::Step> steps(std::function<bool()> opened, int presses,
                                      std::function<void(const std::vector<std::string>&)> press);
    const std::vector<int>& reached() const { return m_reached; }
    bool cycled() const { return m_cycled; }

private:
    std::vector<int> m_reached;
    bool m_cycled = false;
    HWND m_before = nullptr;
};

// Keys pressed now without waiting for them (xdotool runs beside the test): for a loop of the program's own
// (a menu's) that holds the test's thread. They go to the window that has the focus.
std::unique_ptr<testing_support::RunningTool> pressLater(const std::string& keys);

// A person's hands, each running beside the test: keys and text go where a person's go, to the window
// that has the focus (nothing puts it there first); a click lands on the middle of a window's control, or
// on a point of the screen over a top-level window.
std::unique_ptr<testing_support::RunningTool> keysToFocus(const std::string& keys);
std::unique_ptr<testing_support::RunningTool> typedToFocus(const std::string& text);
std::unique_ptr<testing_support::RunningTool> clickOn(HWND top, HWND control);
std::unique_ptr<testing_support::RunningTool> clickAtPoint(HWND top, POINT screen);

// The person at the screen, who also notes the commands of each pop-up menu shown to them.
class Person : public ui::ScreenOperator {
public:
    UINT popupMenu(const AfxPopupMenuRequest& request) override;
    std::vector<std::vector<UINT>> menusShown;
};

class AppOnScreen : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Profile values written before the start; by default a person who works without an instrument and
    // no longer sees the welcome dialog.
    virtual void BeforeStart();

    CLumetraDoc* ActiveDocument() const;
    // File New by its keys; the document made.
    CLumetraDoc* NewDocumentByKeys();
    // The objects of the document's first layout page gone as a person takes them away: a click in the
    // layout, then Edit, Select All and Del in its edit mode.
    void EmptyFirstPageByKeys(CLumetraDoc* doc);
    // Help, About by its keys, and the About box closed with Escape once it shows.
    void OpenAndCloseAboutBox();
    // The print preview opened by its keys and closed with Escape once the screen shows it.
    void OpenAndClosePreview(const std::vector<std::string>& keys = {"alt+f", "v"});

    // Keys one after the other, in one go: a loop that the first opens takes the next ones itself. They go
    // where a person's keys go, to the window that has the focus: nothing gives the main window the focus
    // first.
    void Press(const std::vector<std::string>& keys);
    // Where a point of the screen (the platform's coordinates) lies in the main window's native window.
    POINT OnMainWindow(POINT screen) const;
    // The person's mouse over the main window at a point of the screen: a click of the button ("1" left,
    // "3" right), repeated for a double click.
    void ClickAt(POINT screen, const char* button = "1", int clicks = 1);
    // The person's hand moving the mouse there, and pressing or letting go of its left button.
    void MouseMoveTo(POINT screen);
    void MouseButton(bool down);
    // In the layout's edit mode, the object toolbar's button of the component list's entry clicked and the
    // mouse dragged over the rectangle (screen coordinates) of the view: the object that made; null when
    // none was made (a failure of the calling test).
    CDrawObj* InsertByMouse(CLumetraView& view, int entry, const RECT& screen);

    // Waits until the main window has painted what it was asked to and the screen shows its picture (a
    // wait in vain fails the test), then compares the area (screen coordinates) with the window painted
    // afresh; the pictures stay in the build folder under `name`. The number of pixels that differ.
    long OwnPictureDiffers(const RECT& screenArea, const std::string& name);
    // What the screen shows of the main window below its menu bar once it has painted what it was asked to
    // and the screen shows it; only in the area (screen coordinates) when one is given, for a window over
    // the rest.
    QImage SettledPicture(const RECT* area = nullptr);
    // A window's rectangle on the screen, and the same in the main window's picture.
    static RECT ScreenRectOf(HWND hwnd);
    QRect InPicture(const RECT& screen) const;
    // Where the label of a tree's item lies in the main window's picture.
    QRect LabelInPicture(CTreeCtrl& tree, HTREEITEM item) const;

    testing_support::TempHome home{"lumetra-on-screen"};
    Person person;
    std::unique_ptr<CLumetraApp> app;
    CMainFrame* main = nullptr;
    // The main window's native window, as xdotool names it.
    std::string window;
};

}  // namespace app_on_screen
