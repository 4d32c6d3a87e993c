// A document window of `lumetra` worked with the mouse on a screen of the test's own: File, Print Preview
// shows the pages as they are printed, page by page, zoomed out and in, printed from the preview and closed;
// the list panel dragged by its caption to the left side and sized by its bar stays there when the document
// is saved and opened again; the panel made shorter by its bar comes back as high, saved by Ctrl+S or by
// Exit and Yes, from a maximised or a restored window. The pictures compared stay in the build folder.

#include <array>
#include <cstdint>

#include "ProgramOnScreen.h"

namespace screen_document_window {

using program_on_screen::kProgramEnd;
using program_on_screen::buildFolder;
using program_on_screen::Caption;
using program_on_screen::differingAwayFromEdges;
using program_on_screen::kPageWidth;
using program_on_screen::kPreviewBarMiddle;
using program_on_screen::kPreviewCloseButton;
using program_on_screen::kPreviewNextPageButton;
using program_on_screen::kPreviewPrintButton;
using program_on_screen::kPreviewZoomInButton;
using program_on_screen::kPreviewZoomOutButton;
using program_on_screen::pageCorner;
using program_on_screen::pageWidthAt;
using program_on_screen::panelCaption;
using program_on_screen::printedPage;
using program_on_screen::Program;
using program_on_screen::shownPage;
using program_on_screen::showsPreview;
using program_on_screen::visibleWindows;
using testing_support::runTool;
using testing_support::ToolResult;

const std::vector<int> kDocumentWindowDisplays = {160, 161, 162};
const std::vector<int> kPanelHeightMaximisedDisplays = {200, 201, 202};
const std::vector<int> kPanelHeightRestoredDisplays = {203, 204, 205};
const std::vector<int> kPanelSideDisplays = {206, 207, 208};

int darkPixels(const QImage& picture) {
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 96) ++dark;
    return dark;
}

// The list panel's record in the header of a document file: after the program's version (a byte counting
// its characters), visibility and side as 16-bit values, then left, top, width, height and the splitter's
// two values as 32-bit values, little-endian.
struct PanelRecord {
    int visible = -1;
    int side = -1;
    int width = 0;
    int height = 0;
};
PanelRecord panelRecord(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    PanelRecord record;
    if (bytes.empty() || bytes[0] == 0xFF) return record;
    const std::size_t at = 1 + bytes[0];
    if (bytes.size() < at + 28) return record;
    auto value = [&](std::size_t offset, int size) {
        std::uint32_t v = 0;
        for (int i = size - 1; i >= 0; --i) v = (v << 8) | bytes[at + offset + static_cast<std::size_t>(i)];
        return size == 2 ? static_cast<int>(static_cast<std::int16_t>(v)) : static_cast<int>(static_cast<std::int32_t>(v));
    };
    record.visible = value(0, 2);
    record.side = value(2, 2);
    record.width = value(12, 4);
    record.height = value(16, 4);
    return record;
}

class ScreenDocumentWindow : public program_on_screen::ProgramOnScreen {
protected:
    explicit ScreenDocumentWindow(const std::vector<int>& displays = kDocumentWindowDisplays) : ProgramOnScreen(displays) {}

    // A document of many measured samples, made by the program's script runner with the demonstration
    // instrument, that prints its list (print mode 2) on more than one page.
    std::filesystem::path makeListDocument() {
        const std::filesystem::path document = m_home.path() / "many.lmd";
        makeMeasuredDocument(document, 120, "Print 2 => -1\n");
        return document;
    }
    // Opens the document through File, Open, typing its path.
    void open(const std::string& frame, const std::filesystem::path& document) {
        const QImage empty = settledPicture(frame);
        const std::string dialog = pressForWindow(frame, {"alt+f", "o"}, "Open");
        ASSERT_FALSE(dialog.empty()) << "File Open showed no dialog";
        type(dialog, document.string());
        press(dialog, {"Return"});
        ASSERT_TRUE(waitGone(dialog));
        waitUntilShown(frame, [&](const QImage& p) { return p != empty && panelCaption(p).top >= 0; }, "opening the document");
    }
};

TEST_F(ScreenDocumentWindow, PrintPreviewShowsThePrintedPagesPageByPageAndCloses) {
    const std::filesystem::path document = makeListDocument();
    if (HasFatalFailure()) return;
    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Escape");
    ASSERT_FALSE(frame.empty()) << "no main window";
    open(frame, document);
    if (HasFatalFailure()) return;
    const QImage beforePreview = settledPicture(frame);

    // File, Print Preview: the main window shows the first page, fully zoomed in (pixel for pixel).
    press(frame, {"alt+f", "v"});
    const QImage first = waitUntilShown(frame, showsPreview, "File Print Preview");
    first.save(QString::fromStdString(buildFolder() + "/document-window-preview-page1.png"));
    QPoint corner;
    const QImage pageOne = shownPage(first, corner);
    ASSERT_FALSE(pageOne.isNull()) << "no page in the preview";
    EXPECT_EQ(pageWidthAt(first, corner), kPageWidth) << "the page is not shown pixel for pixel";
    EXPECT_GT(darkPixels(pageOne), 500) << "the page shows no list";

    // Zoom Out shows the page smaller; Zoom In shows it as it was.
    click(frame, QPoint(kPreviewZoomOutButton, kPreviewBarMiddle));
    auto pageWidth = [](const QImage& p) { return showsPreview(p) ? pageWidthAt(p, pageCorner(p)) : 0; };
    const QImage smaller =
        waitUntilShown(frame, [&](const QImage& p) { return pageWidth(p) > 0 && pageWidth(p) < kPageWidth; }, "Zoom Out");
    QPoint smallerCorner = pageCorner(smaller);
    ASSERT_GE(smallerCorner.x(), 0);
    EXPECT_LT(pageWidthAt(smaller, smallerCorner), kPageWidth);
    click(frame, QPoint(kPreviewZoomInButton, kPreviewBarMiddle));
    const QImage again = waitUntilShown(frame, [&](const QImage& p) { return pageWidth(p) == kPageWidth; }, "Zoom In");
    EXPECT_EQ(again, first) << "Zoom In did not show the page as before";

    // Next Page: the second page.
    click(frame, QPoint(kPreviewNextPageButton, kPreviewBarMiddle));
    const QImage second = waitUntilShown(
        frame,
        [&](const QImage& p) {
            QPoint at;
            const QImage page = shownPage(p, at);
            return !page.isNull() && page != pageOne;
        },
        "Next Page");
    second.save(QString::fromStdString(buildFolder() + "/document-window-preview-page2.png"));
    QPoint secondCorner;
    const QImage pageTwo = shownPage(second, secondCorner);
    ASSERT_FALSE(pageTwo.isNull());
    EXPECT_NE(pageTwo, pageOne);

    // Print: the preview closes and the print dialog asks for the file.
    const std::set<std::string> before = visibleWindows();
    click(frame, QPoint(kPreviewPrintButton, kPreviewBarMiddle));
    const std::string printDialog = waitForWindow("Lumetra PDF Printer", before);
    ASSERT_FALSE(printDialog.empty()) << "Print on the preview showed no print dialog";
    const std::string pdf = (m_home.path() / "printed.pdf").string();
    printToFile(printDialog, pdf);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(showsPreview(settledPicture(frame))) << "the preview did not close for the print";

    // Each page shown equals the printed page.
    const std::array<QImage, 2> shown = {pageOne, pageTwo};
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QImage printed = printedPage(pdf, page, "document-window-printed-page" + std::to_string(page));
        ASSERT_FALSE(printed.isNull());
        const QImage& seen = shown[static_cast<std::size_t>(page - 1)];
        EXPECT_EQ(differingAwayFromEdges(printed.copy(0, 0, seen.width(), seen.height()), seen,
                                         "document-window-page" + std::to_string(page)),
                  0);
    }

    // Opened again: the Close button and Escape give the document window back.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Close");
        const QImage document = settledPicture(frame);
        press(frame, {"alt+f", "v"});
        waitUntilShown(frame, showsPreview, "File Print Preview");
        if (escape) {
            press(frame, {"Escape"});
        } else {
            click(frame, QPoint(kPreviewCloseButton, kPreviewBarMiddle));
        }
        const QImage closed = waitUntilShown(frame, [](const QImage& p) { return !showsPreview(p); }, escape ? "Escape" : "Close");
        // The document window, from its list panel's caption down. Left out: the caption's first rows where
        // the documents' area and the bars above it overlap; which of the two shows there depends on which
        // painted last.
        const int top = std::max(panelCaption(document).top, panelCaption(closed).top);
        ASSERT_GE(panelCaption(document).top, 0) << "no list panel before the preview";
        const QRect window(0, top, document.width(), document.height() - top);
        if (closed.size() != document.size() || closed.copy(window) != document.copy(window)) {
            const std::string name = buildFolder() + "/document-window-after-" + (escape ? "escape" : "close");
            document.save(QString::fromStdString(name + "-expected.png"));
            closed.save(QString::fromStdString(name + "-shown.png"));
            ADD_FAILURE() << "the document window looks otherwise after the preview: " << name << "-*.png";
        }
    }
    exitFrom(frame);
    EXPECT_EQ(lumetra.wait(), 0);
}

// A suite of its own, so that it runs beside the preview's rather than after it.
class ScreenPanelSide : public ScreenDocumentWindow {
protected:
    ScreenPanelSide() : ScreenDocumentWindow(kPanelSideDisplays) {}
};

TEST_F(ScreenPanelSide, TheListPanelDraggedToTheLeftStaysThereWhenTheDocumentIsOpenedAgain) {
    const std::filesystem::path document = m_home.path() / "left.lmd";
    Caption docked;
    {
        Program lumetra;
        ASSERT_TRUE(lumetra.running());
        const std::string frame = startAndCloseWelcome("Return");
        ASSERT_FALSE(frame.empty()) << "no main window";
        press(frame, {"alt+f", "n"});
        // The new document's panel lies along the top of its window, its caption across the whole width: a
        // picture of the window still on its way shows only part of it.
        const QImage made = waitUntilShown(
            frame, [](const QImage& p) { return panelCaption(p).top >= 0 && panelCaption(p).width > p.width() / 2; },
            "File New");
        const Caption top = panelCaption(made);
        ASSERT_GE(top.top, 0) << "no panel caption";
        // Its caption dragged to the left side of the document window.
        drag(frame, QPoint(top.left + 60, top.top + 8), QPoint(top.left + 6, top.top + 300));
        const QImage left = waitUntilShown(
            frame, [&](const QImage& p) { return panelCaption(p).top >= 0 && panelCaption(p).width < top.width / 2; },
            "dragging the caption");
        left.save(QString::fromStdString(buildFolder() + "/document-window-panel-left.png"));
        docked = panelCaption(left);
        ASSERT_GE(docked.top, 0) << "the panel's caption went";
        EXPECT_EQ(docked.left, top.left);
        EXPECT_LT(docked.width, top.width / 2) << "the panel is not along the left side";
        // The bar right of the panel dragged 60 pixels further: the panel grows.
        const int bar = docked.left + docked.width + 2;
        drag(frame, QPoint(bar, docked.top + 200), QPoint(bar + 60, docked.top + 200));
        const QImage wider = waitUntilShown(
            frame, [&](const QImage& p) { return panelCaption(p).top >= 0 && panelCaption(p).width != docked.width; },
            "dragging the panel's bar");
        EXPECT_EQ(panelCaption(wider).width, docked.width + 60);
        docked = panelCaption(wider);

        saveUnderName(frame, document.string());
        if (HasFatalFailure()) return;
        exitFrom(frame);
        EXPECT_EQ(lumetra.wait(), 0);
    }
    // The file keeps the panel at the left (side 2) as wide as the person made it, shown.
    const PanelRecord stored = panelRecord(document);
    EXPECT_EQ(stored.visible, 1);
    EXPECT_EQ(stored.side, 2);
    EXPECT_EQ(stored.width, docked.width);
    {
        Program lumetra;
        ASSERT_TRUE(lumetra.running());
        const std::string frame = startAndCloseWelcome("Escape");
        ASSERT_FALSE(frame.empty()) << "no main window on the second start";
        press(frame, {"alt+f", "1"});
        waitUntilShown(frame, [](const QImage& p) { return panelCaption(p).top >= 0; }, "opening the recent file");
        // Looked at once the window is still: on a loaded machine a picture on its way shows part of the panel.
        const QImage reopened = settledPicture(frame);
        reopened.save(QString::fromStdString(buildFolder() + "/document-window-panel-reopened.png"));
        const Caption again = panelCaption(reopened);
        EXPECT_EQ(again.left, docked.left);
        EXPECT_EQ(again.width, docked.width) << "the panel did not come back at the left as wide as it was";
        exitFrom(frame);
        EXPECT_EQ(lumetra.wait(), 0);
    }
}

// The first row below the panel's caption (16 pixels high) where the layout shows at the panel's left end:
// the layout view begins below the panel and its sizing bar. -1 when the layout does not show there.
int layoutTop(const QImage& picture, const Caption& panel) {
    for (int y = panel.top + 16; y < picture.height(); ++y)
        for (int x = panel.left; x < panel.left + 40 && x < picture.width(); ++x)
            if (picture.pixel(x, y) == qRgb(0x7D, 0x9E, 0xC0)) return y;
    return -1;
}

// From the top of the panel's caption to the layout below it.
int panelHeight(const QImage& picture) {
    const Caption panel = panelCaption(picture);
    return panel.top >= 0 && layoutTop(picture, panel) >= 0 ? layoutTop(picture, panel) - panel.top : -1;
}

// The panel made 60 pixels shorter by its bar in a new document, the document window then restored or left
// maximised, saved by Ctrl+S before File › Exit and by File › Exit and Yes; each document opened again
// (maximised, as a document window opens) shows its panel as high as the person made it. A suite for each
// window state, so that the two run side by side.
class ScreenPanelHeight : public ScreenDocumentWindow {
protected:
    explicit ScreenPanelHeight(const std::vector<int>& displays) : ScreenDocumentWindow(displays) {}

    void SavedAndOpenedAgain(bool restored) {
        std::vector<std::filesystem::path> documents;
        std::vector<int> heights;
        for (const bool byExit : {false, true}) {
            SCOPED_TRACE(byExit ? "File Exit and Yes" : "Ctrl+S");
            documents.push_back(m_home.path() / ("height" + std::to_string(documents.size() + 1) + ".lmd"));
            const std::filesystem::path& document = documents.back();
            Program lumetra;
            ASSERT_TRUE(lumetra.running());
            const std::string frame = startAndCloseWelcome("Return");
            ASSERT_FALSE(frame.empty()) << "no main window";
            press(frame, {"alt+f", "n"});
            // The Normal template's panel, 325 pixels high below its caption and above its bar, across the
            // window.
            const QImage made = waitUntilShown(
                frame,
                [](const QImage& p) { return panelHeight(p) == 16 + 325 + 4 && panelCaption(p).width > p.width() / 2; },
                "File New");
            const Caption panel = panelCaption(made);
            const int top = layoutTop(made, panel);
            // The bar between the panel and the layout dragged 60 pixels up.
            drag(frame, QPoint(panel.left + 100, top - 4), QPoint(panel.left + 100, top - 64));
            waitUntilShown(frame, [&](const QImage& p) { return panelHeight(p) == top - 60 - panel.top; },
                           "dragging the panel's bar");
            heights.push_back(top - 60 - panel.top);
            if (restored) {
                // The restore button at the menu bar's right end, left of the close button.
                click(frame, QPoint(made.width() - 2 - 18 - 2 - 9, 9));
                const QImage shown = waitUntilShown(
                    frame, [&](const QImage& p) { return panelHeight(p) > 0 && panelCaption(p).left != panel.left; },
                    "restoring the document");
                EXPECT_NE(panelHeight(shown), heights.back()) << "the restored window shows the panel as high";
            }
            // View, Zoom List In: a change to save.
            press(frame, {"alt+v", "i"});
            settledPicture(frame);
            if (byExit) {
                const std::set<std::string> windows = visibleWindows(true);
                press(frame, {"alt+f", "x"});
                const std::string question = waitForShown(
                    "the question whether to save",
                    [](const testing_support::ShownWindow& w) { return w.role == program_on_screen::kDialogRole; },
                    windows, std::chrono::seconds(90));
                ASSERT_FALSE(question.empty());
                const std::string saveAs = pressForWindow(question, {"Return"}, "Save As");
                ASSERT_FALSE(saveAs.empty()) << "Yes asked for no name";
                type(saveAs, document.string());
                press(saveAs, {"Return"});
                EXPECT_TRUE(waitGone(frame, kProgramEnd)) << "File Exit did not end the program";
            } else {
                saveUnderName(frame, document.string());
                if (HasFatalFailure()) return;
                exitFrom(frame);
            }
            EXPECT_EQ(lumetra.wait(), 0);
            ASSERT_TRUE(std::filesystem::exists(document));
        }
        Program lumetra;
        ASSERT_TRUE(lumetra.running());
        const std::string frame = startAndCloseWelcome("Escape");
        ASSERT_FALSE(frame.empty()) << "no main window on the last start";
        for (std::size_t i = 0; i < documents.size(); ++i) {
            SCOPED_TRACE(i == 0 ? "Ctrl+S" : "File Exit and Yes");
            // The file holds the panel window's height: without its caption and its bar.
            EXPECT_EQ(panelRecord(documents[i]).height, heights[i] - 16 - 4);
            open(frame, documents[i]);
            if (HasFatalFailure()) return;
            const QImage reopened = waitUntilShown(
                frame, [&](const QImage& p) { return panelHeight(p) == heights[i]; }, "the panel as high as it was made");
            reopened.save(QString::fromStdString(buildFolder() + "/panel-height-" + (restored ? "restored" : "maximised") +
                                                 "-reopened-" + std::to_string(i + 1) + ".png"));
            // File, Close.
            press(frame, {"alt+f", "c"});
            waitUntilShown(frame, [](const QImage& p) { return panelCaption(p).top < 0; }, "File Close");
        }
        exitFrom(frame);
        EXPECT_EQ(lumetra.wait(), 0);
    }
};

class ScreenPanelHeightMaximised : public ScreenPanelHeight {
protected:
    ScreenPanelHeightMaximised() : ScreenPanelHeight(kPanelHeightMaximisedDisplays) {}
};

class ScreenPanelHeightRestored : public ScreenPanelHeight {
protected:
    ScreenPanelHeightRestored() : ScreenPanelHeight(kPanelHeightRestoredDisplays) {}
};

TEST_F(ScreenPanelHeightMaximised, ThePanelComesBackAsHighAsThePersonMadeIt) { SavedAndOpenedAgain(false); }

// A restored window shows the panel as its share of a smaller client area when it is saved.
TEST_F(ScreenPanelHeightRestored, ThePanelComesBackAsHighAsThePersonMadeIt) { SavedAndOpenedAgain(true); }

}  // namespace screen_document_window
