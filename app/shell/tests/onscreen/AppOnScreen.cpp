/*
 * Drives the application on a real X display the way a person would, by keys and mouse clicks sent
 * through xdotool, and compares the pictures it shows. The fixture starts the application in SetUp
 * and keeps the X window id of the main window in window, which the mouse calls and the
 * screenshots use. Input goes out through an external program, so having sent it does not mean it
 * has been handled: the helpers that need its effect wait for a visible change before going on.
 * Screen points become window coordinates through OnMainWindow for the mouse and InPicture for
 * pictures; the two differ by the height of the menu bar. The free functions find shown windows,
 * look for text in pictures and run key sequences beside a modal loop.
 */
#include "AppOnScreen.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <tuple>

#include "CChildFrame.h"
#include "CDrawObj.h"
#include "CDrawObjToolBar.h"
#include "CLumetraView.h"
#include "CSplashWnd.h"
#include "ScreenEnvironment.h"
#include "gdi/Bitmaps.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/Pictures.h"
#include "gdi/Text.h"
#include "mfc/AfxOperator.h"
#include "ui/ScreenSession.h"
#include "ui/ScreenWindow.h"
#include "win32/Focus.h"
#include "win32/KernelLock.h"
#include "win32/Threads.h"
#include "win32/Window.h"
#include "win32/WindowObject.h"

namespace app_on_screen {

namespace {

using testing_support::runTool;

// The displays of this program's screen, one for each of its suites that CTest may run at once (the
// shell's other screen tests use 95 to 97 and 160 up).
std::vector<int> ownDisplays() {
    std::vector<int> numbers;
    // Both ends count, which gives 18 displays, none of them in the ranges that the other screen
    // tests use.
    for (int number = 140; number <= 157; ++number)
        numbers.push_back(number);
    return numbers;
}

// Registered while the program's statics are initialised, so that it is in place before the tests
// run. The test framework owns the environment; the pointer is kept just to have something to
// initialise.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(
    new testing_support::ScreenEnvironment(ownDisplays(), "LumetraShell_screen_tests"));

std::string number(LONG n) { return std::to_string(n); }

}  // namespace

std::string buildFolder() {
    // Falls back to the current folder when the variable is not set.
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    return folder ? folder : ".";
}

int pixelsOf(const QImage& picture, const QRect& area, QRgb colour) {
    int count = 0;
    // The area may reach beyond the picture; the part outside is cut off, and with nothing left
    // the count is 0. Pixels are compared exactly, alpha included, so the colour has to be opaque,
    // as rgbOf makes it.
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) count += picture.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// A COLORREF holds red in its lowest byte, a QRgb holds blue there, so the value cannot be passed
// on as it is: RGB(255, 0, 0) is 0x000000FF and becomes 0xFFFF0000.
QRgb rgbOf(COLORREF colour) { return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

namespace {

// The sum of the differences in the three channels, from 0 for equal colours to 765 between black
// and white. Alpha is left out.
int distance(QRgb a, QRgb b) { return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)); }

// The text written in the font, in the ink on the background, in a picture just as large as the text.
QImage writtenText(const std::string& text, HFONT font, QRgb ink, QRgb background) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // A bitmap of the screen's colours (one compatible with a memory device context is monochrome).
    const HDC screen = GetDC(nullptr);
    // An empty text measures 0 wide, so at least one pixel is asked for each way.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, std::max<int>(size.cx, 1), std::max<int>(size.cy, 1));
    ReleaseDC(nullptr, screen);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const RECT all{0, 0, size.cx, size.cy};
    const HBRUSH brush = CreateSolidBrush(RGB(qRed(background), qGreen(background), qBlue(background)));
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    // The background is already filled in, so the text output adds the glyphs alone.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(qRed(ink), qGreen(ink), qBlue(ink)));
    TextOut(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
    // The picture is taken while the bitmap is still selected, and in the format that showsText
    // converts its cut-outs to, because images of different formats do not compare equal.
    const QImage written = gdi::imageOfDC(dc).convertToFormat(QImage::Format_RGB32);
    // The old objects go back first: a bitmap still selected in a device context cannot be
    // deleted.
    SelectObject(dc, oldBitmap);
    SelectObject(dc, oldFont);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return written;
}

}  // namespace

// Finds the text by writing it again in the window's font with the colours found in the area, then
// sliding that picture over the area until it matches pixel for pixel. A different font, colour or
// smoothing of the glyphs is therefore no match.
bool showsText(const QImage& picture, const QRect& area, const std::string& text, HWND window) {
    const QRect inside = area & picture.rect();
    if (inside.isEmpty()) return false;
    // The commonest colour counts as the background. Alpha is set to opaque in the keys so that
    // pixels differing in alpha alone are counted together.
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000u];
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) std::tie(background, most) = std::tie(colour, count);
    // The ink is the colour farthest from the background. Smoothed glyph edges lie between the two
    // and so lose to the full ink colour.
    QRgb ink = background;
    // Two pixels on each side are left out, so that a border drawn around a control is not taken
    // for the ink.
    const QRect core = inside.adjusted(2, 2, -2, -2);
    for (int y = core.top(); y <= core.bottom(); ++y)
        for (int x = core.left(); x <= core.right(); ++x)
            if (distance(picture.pixel(x, y), background) > distance(ink, background)) ink = picture.pixel(x, y) | 0xFF000000u;
    // A window that was given no font of its own answers null.
    auto font = reinterpret_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0));
    if (font == nullptr) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const QImage written = writtenText(text, font, ink, background);
    // Both bottom and right are inclusive, hence the minus one: in rows 0 to 19, a text 13 high is
    // tried from top 0 to top 7, where its last row is 19.
    for (int top = inside.top(); top + written.height() - 1 <= inside.bottom(); ++top)
        for (int left = inside.left(); left + written.width() - 1 <= inside.right(); ++left)
            if ((picture.copy(left, top, written.width(), written.height()).convertToFormat(QImage::Format_RGB32)) == written)
                return true;
    return false;
}

// Null when there is no screen session, so callers can ask before anything is shown.
ui::detail::ScreenWindow* screenWindowOf(HWND top) {
    ui::detail::ScreenSession* session = ui::detail::ScreenSession::current();
    return session ? session->windowOf(top) : nullptr;
}

HWND shownTopLevel(const std::function<bool(HWND)>& matches) {
    std::vector<HWND> tops;
    {
        // The lock covers just the copying of the handles; the windows are asked and matches is
        // called after its release. The list holds windows of the calling thread alone.
        std::lock_guard lock(win32::detail::kernelMutex());
        tops = win32::detail::topLevelWindowsLocked(GetCurrentThreadId());
    }
    for (HWND top : tops) {
        ui::detail::ScreenWindow* shown = screenWindowOf(top);
        // Visible to the program is not enough: the window also needs a counterpart on the screen
        // that is exposed, or keys and clicks could come before it can take them.
        if (IsWindowVisible(top) && shown && shown->isExposed() && matches(top)) return top;
    }
    return nullptr;
}

HWND shownWindowTitled(const std::string& title) {
    return shownTopLevel([&](HWND top) {
        char text[128] = {};
        // Holds 127 characters and the terminating zero; a longer title is cut and does not match.
        GetWindowText(top, text, sizeof text);
        return title == text;
    });
}

HWND shownWindowOfClass(const char* windowClass) {
    return shownTopLevel([&](HWND top) {
        char name[64] = {};
        GetClassName(top, name, sizeof name);
        return std::string(name) == windowClass;
    });
}

HWND shownProgramMessage() {
    return shownTopLevel([](HWND top) {
        char name[64] = {};
        char title[128] = {};
        GetClassName(top, name, sizeof name);
        GetWindowText(top, title, sizeof title);
        // #32770 is the system's window class for dialogs, so a message box is told from other
        // dialogs by having the application's name as its title.
        return std::string(name) == "#32770" && std::string(title) == AfxGetApp()->m_pszAppName;
    });
}

KeyWhenShown::KeyWhenShown(std::string title, std::string key, std::string typed)
    : m_when([title] { return shownWindowTitled(title) != nullptr; },
             [key, typed] {
                 // The text goes first, since the key may well close the window that is to receive
                 // it.
                 if (!typed.empty()) testing_support::typeText(typed);
                 testing_support::pressKeys({key});
             }) {}

std::unique_ptr<testing_support::RunningTool> pressLater(const std::string& keys) {
    // The whole string is one stroke here, such as ctrl+n; keysToFocus splits its string into
    // several.
    return std::make_unique<testing_support::RunningTool>(testing_support::personKeys({keys}));
}

// The steps run inside the condition, which moves on a little at each call of next(); the action
// at the end has nothing left to do. The condition holds this, so the object must stay where it is
// while it is in use.
KeySteps::KeySteps(std::vector<Step> steps) : m_steps(std::move(steps)), m_when([this] { return next(); }, [] {}) {}

void KeySteps::press(const std::vector<std::string>& keys) {
    hand(std::make_unique<testing_support::RunningTool>(testing_support::personKeys(keys)));
}

// Walks the Tab order and notes the control ids in m_reached until the first one comes up again.
// With controls 10, 11 and 12, steps 0 to 2 note them and press Tab, and step 3 finds 10 and sets
// m_cycled. So presses must be at least one more than the controls, or the final step keeps
// waiting. The steps hold this, so the round has to outlive them.
std::vector<KeySteps::Step> TabRound::steps(std::function<bool()> opened, int presses,
                                            std::function<void(const std::vector<std::string>&)> press) {
    std::vector<KeySteps::Step> steps = {{std::move(opened), [] {}}};
    for (int i = 0; i < presses; ++i) {
        // After the first press, a step waits until the focus has left the control noted before,
        // or the same control would be noted twice. Once the round is closed the steps left over
        // pass at once and do nothing.
        steps.push_back({[this, i] { return i == 0 || m_cycled || GetFocus() != m_before; }, [this, press] {
                             if (m_cycled) return;
                             const int id = GetDlgCtrlID(GetFocus());
                             m_cycled = !m_reached.empty() && id == m_reached.front();
                             if (m_cycled) return;
                             m_reached.push_back(id);
                             m_before = GetFocus();
                             press({"Tab"});
                         }});
    }
    // Escape goes out just when the round is complete.
    steps.push_back({[this] { return m_cycled; }, [press] { press({"Escape"}); }});
    return steps;
}

bool KeySteps::next() {
    // Answers true when all steps are done and false while waiting. The last tool started must
    // have ended first, so that the keys of two steps do not mix.
    if (!m_hands.empty() && !m_hands.back()->ended()) return false;
    while (m_next < m_steps.size()) {
        const Step& step = m_steps[m_next];
        // A step without a condition is taken at once.
        if (step.taken && !step.taken()) return false;
        // Counted before it acts, so that the step is not taken again should its action lead back
        // here.
        ++m_next;
        step.act();
        // A step that started a tool ends this call; the next step has to wait for the tool.
        if (!m_hands.empty() && !m_hands.back()->ended()) return false;
    }
    return true;
}

std::unique_ptr<testing_support::RunningTool> keysToFocus(const std::string& keys) {
    // Strokes are parted by white space: "Tab Tab Return" gives three, sent in that order.
    std::vector<std::string> strokes;
    std::istringstream each(keys);
    for (std::string key; each >> key;) strokes.push_back(key);
    return std::make_unique<testing_support::RunningTool>(testing_support::personKeys(strokes));
}

std::unique_ptr<testing_support::RunningTool> typedToFocus(const std::string& text) {
    return std::make_unique<testing_support::RunningTool>(testing_support::personTyping(text));
}

std::unique_ptr<testing_support::RunningTool> clickOn(HWND top, HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    // A client rectangle starts at 0, 0, so half of right and bottom is the control's centre.
    POINT at{r.right / 2, r.bottom / 2};
    ClientToScreen(control, &at);
    return clickAtPoint(top, at);
}

std::unique_ptr<testing_support::RunningTool> clickAtPoint(HWND top, POINT screen) {
    RECT frame{};
    GetWindowRect(top, &frame);
    // The X window has the menu bar above the frame that GetWindowRect knows, so the band is added
    // to y. With the frame at 100, 50 and a band of 20, the screen point 130, 90 becomes 30, 60.
    // The window must already be on the screen, as its X id is needed.
    const int band = ui::detail::ScreenSession::menuBarHeight(top);
    return std::make_unique<testing_support::RunningTool>(std::vector<std::string>{
        "xdotool", "mousemove", "--window", std::to_string(screenWindowOf(top)->winId()),
        std::to_string(screen.x - frame.left), std::to_string(screen.y - frame.top + band), "click", "1"});
}

UINT Person::popupMenu(const AfxPopupMenuRequest& request) {
    std::vector<UINT> commands;
    for (const AfxPopupMenuItem& item : request.items) commands.push_back(item.id);
    // Noted before the request is passed on, so that the commands are there while the menu is
    // still open.
    menusShown.push_back(commands);
    return ui::ScreenOperator::popupMenu(request);
}

void AppOnScreen::BeforeStart() {
    // A person who chose to work without an instrument, the welcome dialog no longer shown at start.
    app->WriteProfileInt(CLumetraApp::kSection, "ConnectFlag", 0);
    app->WriteProfileInt(CLumetraApp::kSection, "WelcomeStartFlag", 1);
}

void AppOnScreen::SetUp() {
    AfxSetOperator(&person);
    app = std::make_unique<CLumetraApp>();
    app->SetRegistryKey("Lumetra");
    // The profile values are stored under the registry key set just before, and have to be there
    // when InitInstance runs.
    BeforeStart();
    app->SetArguments({});
    ASSERT_TRUE(app->InitInstance());
    main = app->GetMainFrame();
    ASSERT_NE(main, nullptr);
    // Until the window is exposed there is nothing for the mouse to hit, and without its screen
    // window there is no id to keep.
    ASSERT_TRUE(testing_support::pumpUntil(
        [&] { return screenWindowOf(main->m_hWnd) && screenWindowOf(main->m_hWnd)->isExposed(); }))
        << "the main window did not show";
    window = std::to_string(screenWindowOf(main->m_hWnd)->winId());
}

void AppOnScreen::TearDown() {
    // Also runs when SetUp stopped halfway, so the application or its main window may not exist.
    if (app) {
        app->CloseAllDocuments(TRUE);
        if (CWnd* frame = app->m_pMainWnd; frame != nullptr && ::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
        MSG msg;
        // Messages are taken out and dropped, not dispatched. One left over, a quit message for
        // instance, would otherwise meet the application of the next test in this thread.
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        app->ExitInstance();
        app.reset();
    }
    // Removed last, because closing documents and leaving the application may still ask the
    // operator.
    AfxSetOperator(nullptr);
}

CLumetraDoc* AppOnScreen::ActiveDocument() const {
    CFrameWnd* frame = main->GetActiveFrame();
    // With no child frame active, GetActiveFrame answers the main frame itself, which has no
    // document to offer here.
    return frame != main ? dynamic_cast<CLumetraDoc*>(frame->GetActiveDocument()) : nullptr;
}

CLumetraDoc* AppOnScreen::NewDocumentByKeys() {
    CLumetraDoc* before = ActiveDocument();
    Press({"ctrl+n"});
    CLumetraDoc* made = nullptr;
    EXPECT_EQ(testing_support::waitForStep("File New to make a document",
                                           [&] {
                                               made = ActiveDocument();
                                               // The document active before does not count; without
                                               // this comparison the wait would end at once when
                                               // one was already open. On failure the caller gets
                                               // null.
                                               return made != nullptr && made != before;
                                           }),
              "");
    return made != before ? made : nullptr;
}

void AppOnScreen::EmptyFirstPageByKeys(CLumetraDoc* doc) {
    CChildFrame* frame = CChildFrame::FrameOf(doc);
    CLumetraView* view = frame->GetSheetView(0);
    ASSERT_NE(view, nullptr);
    CRect client;
    view->GetClientRect(&client);
    view->ClientToScreen(&client);
    // A spot 20 pixels in from the lower right corner makes the layout the active view, which the
    // menu commands and Delete then act on.
    ClickAt(POINT{client.right - 20, client.bottom - 20});
    ASSERT_EQ(testing_support::waitForStep("the layout to be the active view",
                                           [&] { return frame->GetActiveView() == view; }),
              "");
    // Sent just outside edit mode, since the document may already be in it.
    if (!doc->GetSerializeData().IsEditMode()) Press({"alt+e", "e"});
    Press({"alt+e", "l"});
    Press({"Delete"});
    ASSERT_EQ(testing_support::waitForStep("the page to be empty", [&] { return doc->GetSheetObjects(0).IsEmpty(); }), "");
}

void AppOnScreen::OpenAndCloseAboutBox() {
    Press({"alt+h", "a"});
    // Escape has to wait for the box to be exposed, or it would go to the main window.
    ASSERT_EQ(testing_support::waitForStep("the About box",
                                           [] {
                                               CSplashWnd* about = CSplashWnd::GetSplashWnd();
                                               return about != nullptr && screenWindowOf(about->m_hWnd) != nullptr &&
                                                      screenWindowOf(about->m_hWnd)->isExposed();
                                           }),
              "");
    pressLater("Escape")->wait();
    ASSERT_EQ(testing_support::waitForStep("the About box to close", [] { return CSplashWnd::GetSplashWnd() == nullptr; }),
              "");
}

void AppOnScreen::OpenAndClosePreview(const std::vector<std::string>& keys) {
    // The preview lays its page out at the printer's resolution first, which a loaded machine makes slow.
    constexpr std::chrono::seconds kPreviewLimit{120};
    Press(keys);
    ASSERT_EQ(testing_support::waitForStep("the print preview", [&] { return main->IsPreviewMode() != FALSE; }, kPreviewLimit), "");
    // Lets the preview finish painting before it is closed; a picture that does not settle fails
    // the test here.
    SettledPicture();
    Press({"Escape"});
    ASSERT_EQ(testing_support::waitForStep("the print preview to close", [&] { return main->IsPreviewMode() == FALSE; }), "");
}

void AppOnScreen::Press(const std::vector<std::string>& keys) {
    const auto pressed = testing_support::pressKeys(keys);
    // Status 0 says that the keys were sent, not that the application has acted on them. A failed
    // assertion leaves this function alone; the caller goes on.
    ASSERT_EQ(pressed.status, 0) << pressed.output;
}

POINT AppOnScreen::OnMainWindow(POINT screen) const {
    RECT frame{};
    main->GetWindowRect(&frame);
    return POINT{screen.x - frame.left, screen.y - frame.top + ui::detail::ScreenSession::menuBarHeight(main->m_hWnd)};
}

void AppOnScreen::ClickAt(POINT screen, const char* button, int clicks) {
    const POINT at = OnMainWindow(screen);
    // Clicks of one call follow each other after 80 milliseconds, so that two of them can count as
    // a double click.
    const auto clicked = runTool({"xdotool", "mousemove", "--window", window, number(at.x), number(at.y), "click", "--repeat",
                                  std::to_string(clicks), "--delay", "80", button});
    ASSERT_EQ(clicked.status, 0) << clicked.output;
}

void AppOnScreen::MouseMoveTo(POINT screen) {
    const POINT at = OnMainWindow(screen);
    const auto moved = runTool({"xdotool", "mousemove", "--window", window, number(at.x), number(at.y)});
    ASSERT_EQ(moved.status, 0) << moved.output;
}

void AppOnScreen::MouseButton(bool down) {
    // Carries no position: the button goes down or up where the last MouseMoveTo left the pointer.
    const auto done = runTool({"xdotool", down ? "mousedown" : "mouseup", "1"});
    ASSERT_EQ(done.status, 0) << done.output;
}

CDrawObj* AppOnScreen::InsertByMouse(CLumetraView& view, int entry, const RECT& screen) {
    CLumetraDoc* doc = view.GetDocument();
    // The object toolbar is there in the layout's edit mode.
    if (!doc->GetSerializeData().IsEditMode()) Press({"alt+e", "e"});
    CDrawObjToolBar* objects = CDrawObjToolBar::GetMainToolBar();
    EXPECT_NE(objects, nullptr);
    if (objects == nullptr) return nullptr;
    EXPECT_EQ(testing_support::waitForStep("the object toolbar",
                                           [&] { return doc->GetSerializeData().IsEditMode() && objects->IsWindowVisible(); }),
              "");
    // Entries are numbered from the toolbar's first command; a negative index means that the
    // toolbar has no such button.
    const int index = objects->CommandToIndex(CDrawObjToolBar::kFirstCommand + static_cast<UINT>(entry));
    EXPECT_GE(index, 0) << "no button for entry " << entry;
    if (index < 0) return nullptr;
    CRect button = objects->GetButtonRects()[static_cast<std::size_t>(index)];
    objects->ClientToScreen(&button);
    ClickAt(button.CenterPoint());
    DrawObjList& page = doc->GetSheetObjects(view.GetPageIndex());
    // Taken after the tool is chosen and before the drag, so that exactly one more object shows
    // the drag worked.
    const INT_PTR before = page.GetCount();
    MouseMoveTo(POINT{screen.left, screen.top});
    MouseButton(true);
    // The stop halfway gives the drag a movement between press and release, as a hand would.
    MouseMoveTo(POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2});
    MouseMoveTo(POINT{screen.right, screen.bottom});
    MouseButton(false);
    const bool made = testing_support::waitForStep("the object to be inserted", [&] { return page.GetCount() == before + 1; }).empty();
    EXPECT_TRUE(made);
    // The new object is expected at the end of the page's list.
    return made ? page.GetTail() : nullptr;
}

// Waits until no window has paint outstanding and the screenshot equals the picture the program
// holds of its window, in the area if one is given. The whole picture is returned either way, or a
// null one after a failure, which callers have to check.
QImage AppOnScreen::SettledPicture(const RECT* area) {
    const HWND top = main->m_hWnd;
    const int band = ui::detail::ScreenSession::menuBarHeight(top);
    QImage shown;
    QImage held;
    bool painting = false;
    const std::string failed = testing_support::waitForStep("the screen to show what the main window painted", [&] {
        painting = testing_support::waitsForPaint(top);
        if (painting) return false;
        const QImage shot = testing_support::screenshot(std::stoul(window));
        if (shot.isNull()) return false;
        // The menu bar is cut off, so the picture starts at the frame's top left corner, as the
        // held picture does and as InPicture counts.
        shown = shot.copy(0, band, shot.width(), shot.height() - band);
        held = testing_support::heldPicture(top);
        if (area == nullptr) return shown == held;
        const QRect part = InPicture(*area);
        return shown.copy(part) == held.copy(part);
    });
    EXPECT_EQ(failed, "") << (painting ? "a window has yet to paint" : "the screen shows otherwise (see unsettled-*.png)");
    if (!failed.empty()) {
        shown.save(QString::fromStdString(buildFolder() + "/unsettled-shown.png"));
        held.save(QString::fromStdString(buildFolder() + "/unsettled-held.png"));
    }
    return failed.empty() ? shown : QImage();
}

long AppOnScreen::OwnPictureDiffers(const RECT& screenArea, const std::string& name) {
    // Compares a fresh painting of the window with what the screen shows. The answer is the number
    // of differing pixels, or -1 when the screen did not settle, so 0 is the one good result.
    const QImage shown = SettledPicture();
    if (shown.isNull()) return -1;
    const QRect crop = InPicture(screenArea);
    return testing_support::differingPixels(testing_support::freshPicture(main->m_hWnd).copy(crop), shown.copy(crop), name);
}

RECT AppOnScreen::ScreenRectOf(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return rect;
}

QRect AppOnScreen::InPicture(const RECT& screen) const {
    RECT frame{};
    main->GetWindowRect(&frame);
    // No menu bar is added, unlike for the mouse, because SettledPicture has cut it off. With the
    // frame at 100, 50, a rectangle at 130, 90 starts at 30, 40.
    return QRect(screen.left - frame.left, screen.top - frame.top, screen.right - screen.left, screen.bottom - screen.top);
}

QRect AppOnScreen::LabelInPicture(CTreeCtrl& tree, HTREEITEM item) const {
    CRect label;
    // TRUE asks for the label's text alone, not the whole row; the rectangle comes in the tree's
    // client coordinates and goes through the screen's to the picture's.
    EXPECT_TRUE(tree.GetItemRect(item, &label, TRUE));
    tree.ClientToScreen(&label);
    return InPicture(label);
}

}  // namespace app_on_screen
