// Two documents of `lumetra` on a screen of the test's own, worked as a person works them: the second opened
// by Ctrl+O over the first, both maximised as the program opens them; the restore button on the menu bar
// gives both their captions, each with its document's title; a click on the one behind brings it forward,
// Ctrl+F6 goes to the other and Window › 1, chosen by the mouse, brings the first forward again. And the
// layout view of a document scrolls by the wheel over it and by its vertical scroll bar's lower arrow and
// trough, and Ctrl+Home scrolls it back. The pictures stay in the build folder.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ProgramOnScreen.h"

namespace screen_two_documents {

using program_on_screen::buildFolder;
using program_on_screen::menuItemMiddle;
using program_on_screen::Program;
using program_on_screen::visibleWindows;

const std::vector<int> kTwoDocumentsDisplays = {185, 186, 187};

// The menu bar: its middle row, and the Window title with the documents restored (File, Edit, View,
// Instrument, Measurement, Settings, Window, Help).
constexpr int kBarMiddle = 9;
constexpr int kWindowTitle = 357;
// A maximised document's buttons at the bar's right end, 18 pixels wide: close 2 pixels from the end,
// restore 2 pixels left of close.
int restoreButtonMiddle(int frameWidth) { return frameWidth - 2 - 18 - 2 - 9; }
// The Window menu: Cascade, Tile, a separator, then the documents in the order they were opened.

// The active document window's caption: a band of the active caption's colour (navy) that begins with the
// system menu box, a white square inside it. The first such band from the top; a grid's selected row, of the
// same colour, has no box.
struct Caption {
    int top = -1;
    int left = 0;
    int width = 0;
    int height = 0;
};
bool isNavy(QRgb p) { return p == qRgb(0, 0, 128); }

Caption activeCaption(const QImage& picture) {
    constexpr int kLongest = 300;
    for (int y = 0; y < picture.height(); ++y) {
        int x = 0;
        while (x < picture.width()) {
            if (!isNavy(picture.pixel(x, y))) {
                ++x;
                continue;
            }
            int end = x;
            while (end < picture.width() && isNavy(picture.pixel(end, y))) ++end;
            if (end - x >= kLongest) {
                // The box's white square crosses the band's middle near its left end.
                int bottom = y;
                while (bottom + 1 < picture.height() && isNavy(picture.pixel(x, bottom + 1))) ++bottom;
                const int middle = (y + bottom) / 2;
                int white = 0;
                for (int i = x; i < x + 16 && i < picture.width(); ++i) white += picture.pixel(i, middle) == qRgb(255, 255, 255) ? 1 : 0;
                if (white >= 8) return Caption{y, x, end - x, bottom + 1 - y};
            }
            x = end;
        }
    }
    return Caption{};
}

// The caption's title as drawn: for each column of the text, which of its rows hold the text's white, from
// the first such column to the last. The text starts right of the system box (16 pixels) and ends left of
// the three buttons.
std::vector<std::uint32_t> titleInk(const QImage& picture, const Caption& caption) {
    std::vector<std::uint32_t> columns;
    for (int x = caption.left + 16; x < caption.left + caption.width - 3 * 16 - 4; ++x) {
        std::uint32_t column = 0;
        for (int row = 0; row < caption.height && row < 32; ++row)
            if (picture.pixel(x, caption.top + row) == qRgb(255, 255, 255)) column |= 1U << row;
        columns.push_back(column);
    }
    while (!columns.empty() && columns.back() == 0) columns.pop_back();
    return columns;
}

// The layout view's area: the box of the pixels of its background colour. Empty when none shows.
bool isLayoutBackground(QRgb p) { return p == qRgb(0x7D, 0x9E, 0xC0); }

QRect layoutArea(const QImage& picture) {
    QRect area;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (isLayoutBackground(picture.pixel(x, y))) area |= QRect(x, y, 1, 1);
    return area;
}

// How far the second picture shows the first moved up: the least shift at which nine in ten of its rows
// equal the first picture's rows that far below, eight rows at least. 0 when they are equal, -1 when no
// shift fits.
int scrolledUp(const QImage& before, const QImage& after) {
    if (before.size() != after.size()) return -1;
    if (before == after) return 0;
    const int height = before.height();
    for (int shift = 1; shift + 8 <= height; ++shift) {
        int equal = 0;
        for (int y = 0; y + shift < height; ++y)
            equal += std::equal(after.constScanLine(y), after.constScanLine(y) + after.bytesPerLine(),
                                before.constScanLine(y + shift))
                         ? 1
                         : 0;
        if (equal * 10 >= (height - shift) * 9) return shift;
    }
    return -1;
}

class ScreenTwoDocuments : public program_on_screen::ProgramOnScreen {
protected:
    ScreenTwoDocuments() : ProgramOnScreen(kTwoDocumentsDisplays) {}

    void SetUp() override {
        ProgramOnScreen::SetUp();
        if (HasFatalFailure()) return;
        // Three samples measured on the demonstration instrument and saved by the script runner; the second
        // document is a copy under a longer name.
        ASSERT_TRUE(makeMeasuredDocument(m_first, 3));
        std::filesystem::copy_file(m_first, m_second);
    }

    // Starts the program on the first document; its main window once the welcome dialog is closed by
    // Escape, which leaves the document open.
    std::string startOnFirst(std::unique_ptr<Program>& program) {
        const std::set<std::string> before = visibleWindows();
        program = std::make_unique<Program>(std::vector<std::string>{m_first.string()});
        EXPECT_TRUE(program->running());
        const std::string welcome = waitForWelcome(before);
        EXPECT_FALSE(welcome.empty()) << "no welcome dialog";
        if (welcome.empty()) return {};
        press(welcome, {"Escape"});
        EXPECT_TRUE(waitGone(welcome));
        return waitForWindow("Lumetra - [one.lmd]", before);
    }

    std::filesystem::path m_first = m_home.path() / "one.lmd";
    std::filesystem::path m_second = m_home.path() / "second.lmd";
};

TEST_F(ScreenTwoDocuments, EachCaptionShowsItsTitleAndAClickWindowOneAndCtrlF6BringADocumentForward) {
    std::unique_ptr<Program> lumetra;
    const std::string frame = startOnFirst(lumetra);
    ASSERT_FALSE(frame.empty()) << "no main window with the first document maximised";

    // Ctrl+O, the second document's path typed: it opens maximised over the first, its name in the frame's
    // caption.
    const std::string open = pressForWindow(frame, {"ctrl+o"}, "Open");
    ASSERT_FALSE(open.empty()) << "Ctrl+O showed no Open dialog";
    type(open, m_second.string());
    press(open, {"Return"});
    ASSERT_TRUE(waitGone(open));
    ASSERT_EQ(testing_support::waitForStep("the frame's caption to name the second document",
                                           [&] { return program_on_screen::nameOf(frame) == "Lumetra - [second.lmd]"; }),
              "");

    // The restore button on the menu bar: both documents get their own captions, the second one's active.
    const QImage maximised = settledPicture(frame);
    ASSERT_FALSE(maximised.isNull());
    click(frame, QPoint(restoreButtonMiddle(maximised.width()), kBarMiddle));
    const QImage restored = waitUntilShown(frame, [](const QImage& p) { return activeCaption(p).top >= 0; }, "restoring");
    restored.save(QString::fromStdString(buildFolder() + "/two-documents-restored.png"));
    // Restored, the active document is named after the program, without brackets.
    EXPECT_EQ(program_on_screen::nameOf(frame), "Lumetra - second.lmd");
    const Caption second = activeCaption(restored);
    ASSERT_GE(second.top, 0) << "no active caption";
    const std::vector<std::uint32_t> secondTitle = titleInk(restored, second);
    EXPECT_GT(secondTitle.size(), 20U) << "the caption shows no title";

    // The first document lies behind, cascaded up and to the left, its caption above the second's. A click
    // on it there brings it forward: its caption is the active one, above and left of the second's, and it
    // covers the second's caption, which is nowhere drawn active.
    // The two captions are painted one after the other: the step is done once both are.
    const auto navyOnSecondsCaption = [&](const QImage& p) {
        int navy = 0;
        for (int x = 0; x < p.width(); ++x) navy += isNavy(p.pixel(x, second.top + second.height / 2)) ? 1 : 0;
        return navy;
    };
    click(frame, QPoint(second.left + 100, second.top - 11));
    const QImage firstForward = waitUntilShown(
        frame,
        [&](const QImage& p) {
            return activeCaption(p).top >= 0 && activeCaption(p).top < second.top && navyOnSecondsCaption(p) == 0;
        },
        "the click on the first, the second's caption drawn inactive");
    firstForward.save(QString::fromStdString(buildFolder() + "/two-documents-first-clicked.png"));
    const Caption first = activeCaption(firstForward);
    EXPECT_LT(first.left, second.left);

    // Each caption shows its own title: "one.lmd" shorter than "second.lmd", both ending alike.
    const std::vector<std::uint32_t> firstTitle = titleInk(firstForward, first);
    EXPECT_NE(firstTitle, secondTitle);
    EXPECT_LT(firstTitle.size() + 10, secondTitle.size()) << "the titles are not as long as the documents' names";
    constexpr std::size_t kEnding = 12;  // ".lmd" drawn in the caption's font
    ASSERT_GE(firstTitle.size(), kEnding);
    EXPECT_TRUE(std::equal(firstTitle.end() - kEnding, firstTitle.end(), secondTitle.end() - kEnding)) << "the titles end otherwise";
    // The active caption tells which document is in front: its title and its place.
    auto inFront = [&](const QImage& p, const Caption& expected, const std::vector<std::uint32_t>& title) {
        const Caption now = activeCaption(p);
        return now.top == expected.top && now.left == expected.left && titleInk(p, now) == title;
    };
    // Ctrl+F6: the second.
    press(frame, {"ctrl+F6"});
    waitUntilShown(frame, [&](const QImage& p) { return inFront(p, second, secondTitle); }, "Ctrl+F6 to the second");

    // Window, 1 (the first document), by the mouse: the first again.
    const std::set<std::string> withoutMenu = visibleWindows(true);
    click(frame, QPoint(kWindowTitle, kBarMiddle));
    const std::string menu = waitForMenu(withoutMenu);
    ASSERT_FALSE(menu.empty()) << "the Window menu did not open";
    const QImage windowMenu = settledPicture(menu);
    windowMenu.save(QString::fromStdString(buildFolder() + "/two-documents-window-menu.png"));
    click(menu, QPoint(40, menuItemMiddle(2, 1)));
    EXPECT_TRUE(waitGone(menu));
    waitUntilShown(frame, [&](const QImage& p) { return inFront(p, first, firstTitle); }, "Window 1 to the first");

    // Ctrl+F6 once more: the second.
    press(frame, {"ctrl+F6"});
    waitUntilShown(frame, [&](const QImage& p) { return inFront(p, second, secondTitle); }, "Ctrl+F6 to the second again");

    // File, Exit: nothing was changed, so nothing is asked.
    exitFrom(frame);
    EXPECT_EQ(lumetra->wait(), 0);
}

TEST_F(ScreenTwoDocuments, TheLayoutViewScrollsByTheWheelAndItsScrollBarAndBackByCtrlHome) {
    std::unique_ptr<Program> lumetra;
    const std::string frame = startOnFirst(lumetra);
    ASSERT_FALSE(frame.empty()) << "no main window with the document maximised";

    // The document's layout view below its list: its area and its top as the document opens.
    // The view is shown once two settled pictures, one after the other, agree: the document's window and its
    // bars have found their places and the graphs are drawn.
    QImage previous;
    const QImage opened = waitUntilShown(
        frame,
        [&](const QImage& p) {
            const bool same = p == previous;
            previous = p;
            return same && layoutArea(p).height() > 100;
        },
        "the layout view");
    const QRect area = layoutArea(opened);
    ASSERT_GT(area.height(), 100) << "no layout view";
    SCOPED_TRACE("the layout view's area: " + std::to_string(area.x()) + "," + std::to_string(area.y()) + " " +
                 std::to_string(area.width()) + "x" + std::to_string(area.height()));
    const QImage top = opened.copy(area);
    top.save(QString::fromStdString(buildFolder() + "/two-documents-layout-top.png"));
    auto shown = [&](const QImage& p) { return p.copy(area); };

    // Three notches of the wheel over the view: the picture moves up.
    turnWheel(frame, area.center(), 3);
    waitUntilShown(frame, [&](const QImage& p) { return scrolledUp(top, shown(p)) > 0; }, "the wheel to scroll the layout");
    const QImage wheeled = settledPicture(frame);
    const int byWheel = scrolledUp(top, shown(wheeled));
    EXPECT_GT(byWheel, 0) << "the wheel did not scroll the layout";

    // The vertical scroll bar lies along the view's right side, 16 pixels wide: its lower arrow scrolls a
    // little further, its trough above that arrow (below the thumb) further still.
    const int bar = area.right() + 1 + 8;
    const QImage afterWheel = shown(wheeled);
    click(frame, QPoint(bar, area.bottom() - 8));
    waitUntilShown(frame, [&](const QImage& p) { return scrolledUp(afterWheel, shown(p)) > 0; },
                   "the lower arrow to scroll the layout");
    // Measured once the view is still: a press held long on a loaded machine repeats the arrow.
    const QImage arrowed = settledPicture(frame);
    const int byArrow = scrolledUp(afterWheel, shown(arrowed));
    EXPECT_GT(byArrow, 0) << "the lower arrow did not scroll the layout";
    const QImage afterArrow = shown(arrowed);
    click(frame, QPoint(bar, area.bottom() - 16 - 6));
    waitUntilShown(frame, [&](const QImage& p) { return scrolledUp(afterArrow, shown(p)) > 0; },
                   "the trough to scroll the layout");
    const QImage paged = settledPicture(frame);
    EXPECT_GT(scrolledUp(afterArrow, shown(paged)), byArrow) << "the trough scrolled no further than the arrow";
    paged.save(QString::fromStdString(buildFolder() + "/two-documents-layout-paged.png"));

    // A click on the view's background gives it the keys; Ctrl+Home shows its top again.
    QPoint background(-1, -1);
    for (int y = area.top() + 5; y < area.bottom() - 5 && background.x() < 0; ++y)
        for (int x = area.left() + 5; x < area.left() + 60 && background.x() < 0; ++x) {
            bool plain = true;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) plain = plain && isLayoutBackground(paged.pixel(x + dx, y + dy));
            if (plain) background = QPoint(x, y);
        }
    ASSERT_GE(background.x(), 0) << "no plain background to click in the layout";
    click(frame, background);
    settledPicture(frame);
    press(frame, {"ctrl+Home"});
    waitUntilShown(frame, [&](const QImage& p) { return shown(p) == top; }, "Ctrl+Home to show the layout's top");

    exitFrom(frame);
    EXPECT_EQ(lumetra->wait(), 0);
}

}  // namespace screen_two_documents
