// The layout's colour-difference plot of `lumetra` on a screen of the test's own, read from the screen's
// pixels: a light-source document with a target typed as Lv, x, y a little darker and redder than the
// demonstration's white lamp and a group linked to it holding one measured lamp, so that the lamp is greener
// than the target (da* about -3, dL* about +2); the Colour Difference button of the object toolbar, a frame
// dragged in the layout at the size a person first draws the plot (260 x 220 pixels), and the plot type's
// first choice. The lamp's mark lies left of the target's, well apart from it on a plane that takes the
// object's room, and each scale reads as differences: its middle label beside the target's mark, the labels
// around it the same number with and without a minus. The picture stays in the build folder as
// difference-plot.png.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>

#include "ProgramOnScreen.h"

namespace screen_difference_plot {

using program_on_screen::Band;
using program_on_screen::buildFolder;
using program_on_screen::kColourDifferenceButton;
using program_on_screen::objectButton;
using program_on_screen::panelCaption;
using program_on_screen::Program;
using program_on_screen::visibleWindows;

const std::vector<int> kDifferencePlotDisplays = {250, 251, 252};

// The target typed in the Target Input dialog (Lv in cd/m2, x, y): the demonstration's white lamp measures
// about Lv 208.5, x 0.3328, y 0.3574, each a little different every time; this target is 0.005 redder in x,
// and darker, so that the lamp's marks never cover the target's on the dL* column.
const char* const kTargetValues[] = {"200", "0.3377", "0.3571"};

// Twelve notches of the wheel over the layout bring the empty part of the template's page below its graphs
// into view; the plot's frame is dragged there, 260 x 220 pixels.
constexpr int kNotches = 12;
const QRect kPlotFrame(QPoint(650, 420), QSize(260, 220));

// What the plot draws: the target's marks in yellow, a selected sample's in white, scales and texts in
// black, all on the control's background.
constexpr QRgb kTargetMark = qRgb(255, 255, 0);
constexpr QRgb kSampleMark = qRgb(255, 255, 255);
constexpr QRgb kPlotBackground = qRgb(125, 158, 192);
bool isInk(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }

// The bounding boxes of the marks of the colour: its 4-connected areas that are a mark's size (7 pixels
// across with its outline), left to right.
std::vector<QRect> marksOf(const QImage& picture, QRgb colour) {
    std::vector<QRect> marks;
    std::vector<char> seen(static_cast<std::size_t>(picture.width() * picture.height()), 0);
    const auto at = [&](int x, int y) -> char& { return seen[static_cast<std::size_t>(y * picture.width() + x)]; };
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (at(x, y) || picture.pixel(x, y) != colour) continue;
            QRect area(x, y, 1, 1);
            std::vector<QPoint> open = {QPoint(x, y)};
            at(x, y) = 1;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                area |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (!picture.rect().contains(n) || at(n.x(), n.y()) || picture.pixel(n) != colour) continue;
                    at(n.x(), n.y()) = 1;
                    open.push_back(n);
                }
            }
            if (area.width() >= 3 && area.width() <= 9 && area.height() >= 3 && area.height() <= 9) marks.push_back(area);
        }
    std::sort(marks.begin(), marks.end(), [](const QRect& a, const QRect& b) { return a.center().x() < b.center().x(); });
    return marks;
}

// From `from` in the direction `step`, the last point before the control's background (three of its pixels
// in a row), or before the picture's edge.
QPoint edgeFrom(const QImage& picture, QPoint from, QPoint step) {
    QPoint last = from;
    int background = 0;
    for (QPoint p = from; picture.rect().contains(p) && background < 3; p += step) {
        if (picture.pixel(p) == kPlotBackground) {
            ++background;
        } else {
            background = 0;
            last = p;
        }
    }
    return last;
}

// A scale's labels: the ink beside an axis, from `from` outward (`step` one pixel away from the axis) past
// the axis's ticks and the gap after them, as far as the ink reaches before a gap of three lines; `first`
// and `last` bound the rows (for a scale below a plane) or columns (beside a column) that the labels may
// take. Each label is the box of its ink, in the order along the axis, apart from the next by three lines
// or more.
std::vector<QRect> labelsOf(const QImage& picture, int from, int step, bool below, int first, int last) {
    const auto pointAt = [below](int outward, int along) { return below ? QPoint(along, outward) : QPoint(outward, along); };
    const auto hasInk = [&](int outward, int along) {
        const QPoint p = pointAt(outward, along);
        return picture.rect().contains(p) && isInk(picture.pixel(p));
    };
    const auto lineHasInk = [&](int outward) {
        for (int along = first; along <= last; ++along)
            if (hasInk(outward, along)) return true;
        return false;
    };
    const int limit = below ? picture.height() : picture.width();
    const auto inside = [&](int outward) { return outward >= 0 && outward < limit; };
    int at = from;
    while (inside(at) && lineHasInk(at)) at += step;
    while (inside(at) && !lineHasInk(at)) at += step;
    const int start = at;
    for (int gap = 0; inside(at) && gap < 3; at += step) gap = lineHasInk(at) ? 0 : gap + 1;
    const int nearEnd = std::min(start, at), farEnd = std::max(start, at);
    std::vector<QRect> labels;
    QRect label;
    int gap = 0;
    for (int along = first; along <= last + 3; ++along) {
        bool ink = false;
        for (int outward = nearEnd; outward <= farEnd && along <= last; ++outward)
            if (hasInk(outward, along)) {
                ink = true;
                label |= QRect(pointAt(outward, along), QSize(1, 1));
            }
        gap = ink ? 0 : gap + 1;
        if (gap == 3 && !label.isNull()) {
            labels.push_back(label);
            label = QRect();
        }
    }
    return labels;
}

// A label's text as the columns of its glyphs' ink, left to right: each column the rows holding ink from
// the label's top, empty columns left out and a column like the one before it taken once, so that glyphs a
// pixel closer together or further apart read the same.
std::vector<std::vector<int>> glyphColumnsOf(const QImage& picture, const QRect& box) {
    std::vector<std::vector<int>> columns;
    for (int x = box.left(); x <= box.right(); ++x) {
        std::vector<int> rows;
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (isInk(picture.pixel(x, y))) rows.push_back(y - box.top());
        if (!rows.empty() && (columns.empty() || columns.back() != rows)) columns.push_back(rows);
    }
    return columns;
}

// A scale reads as differences from the target when its label nearest the target's mark lies beside it and
// the labels on either side of that one read the same number, the one towards the negative end with a
// minus before it (a short stroke, then the other's glyphs), as far from the target's mark. `at` is the
// mark's place along the axis; `negativeFirst` tells whether the labels' order along the axis starts at the
// negative end.
void expectDifferenceScale(const QImage& picture, const std::vector<QRect>& labels, bool alongX, int at,
                           bool negativeFirst, const char* scale) {
    SCOPED_TRACE(scale);
    const auto middleOf = [&](const QRect& box) { return alongX ? box.center().x() : box.center().y(); };
    ASSERT_GE(labels.size(), 3u) << "the scale shows no label on each side of another";
    std::size_t middle = 0;
    for (std::size_t i = 1; i < labels.size(); ++i)
        if (std::abs(middleOf(labels[i]) - at) < std::abs(middleOf(labels[middle]) - at)) middle = i;
    EXPECT_LE(std::abs(middleOf(labels[middle]) - at), 3) << "no label beside the target's mark";
    ASSERT_TRUE(middle > 0 && middle + 1 < labels.size()) << "the target's label is at the end of the scale";
    const QRect& negative = negativeFirst ? labels[middle - 1] : labels[middle + 1];
    const QRect& positive = negativeFirst ? labels[middle + 1] : labels[middle - 1];
    EXPECT_LE(std::abs(std::abs(middleOf(negative) - at) - std::abs(middleOf(positive) - at)), 3)
        << "the labels around the target's are not as far from it";
    ASSERT_EQ(negative.height(), positive.height()) << "the labels around the target's are not one number";
    const std::vector<std::vector<int>> minus = glyphColumnsOf(picture, negative);
    const std::vector<std::vector<int>> plain = glyphColumnsOf(picture, positive);
    ASSERT_GT(minus.size(), plain.size()) << "the label towards the negative end has no minus";
    const std::size_t stroke = minus.size() - plain.size();
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), minus.begin() + static_cast<std::ptrdiff_t>(stroke)))
        << "the labels around the target's are not one number";
    for (std::size_t i = 0; i < stroke; ++i)
        EXPECT_EQ(minus[i].size(), 1u) << "the label towards the negative end does not start with a minus";
}

class ScreenDifferencePlot : public program_on_screen::ProgramOnScreen {
protected:
    ScreenDifferencePlot() : ProgramOnScreen(kDifferencePlotDisplays) {}

    // A light-source document with the typed target and a group "lamps" holding one measured lamp, the
    // group current and not linked to the target.
    void measureLampBesideTarget(const std::string& frame) {
        // File, New and Instrument, Connect.
        press(frame, {"alt+f", "n"});
        waitUntilShown(frame, [](const QImage& p) { return panelCaption(p).top >= 0; }, "a document window after File New");
        ASSERT_NO_FATAL_FAILURE(connectDemonstration(frame));

        // Measurement, Input Target: the colour space offered first is Lv x y; the focus on it, Tab goes to
        // each value with its text selected, and typing replaces it.
        const std::string input = pressForWindow(frame, {"alt+m", "i"}, "Target Input");
        ASSERT_FALSE(input.empty()) << "no Target Input dialog";
        for (const char* value : kTargetValues) {
            press(input, {"Tab"});
            type(input, value);
        }
        const std::set<std::string> beforeNaming = visibleWindows();
        press(input, {"Return"});
        const std::string naming = waitForWindow("Name and Comment", beforeNaming);
        ASSERT_FALSE(naming.empty()) << "the typed target was not named";
        type(naming, "redder white");
        press(naming, {"Return"});
        ASSERT_TRUE(waitGone(naming));
        ASSERT_TRUE(waitGone(input));

        // Edit, Create Group: the new group is the current list; F4 measures the lamp into it.
        const std::string group = pressForWindow(frame, {"alt+e", "g"}, "Group Name");
        ASSERT_FALSE(group.empty()) << "Create Group asked for no name";
        type(group, "lamps");
        press(group, {"Return"});
        ASSERT_TRUE(waitGone(group));
        measureAndName(frame, "F4", "lamp", Band{});
    }
    // The wheel over the layout scrolls it to the empty part of its page; the Colour Difference button and a
    // frame dragged there insert the plot, which asks for its plot type: Return takes the first, dL* beside
    // da* - db*.
    void insertPlot(const std::string& frame) {
        const QImage before = settledPicture(frame);
        turnWheel(frame, kPlotFrame.center(), kNotches);
        waitUntilShown(frame, [&](const QImage& p) { return p.copy(kPlotFrame) != before.copy(kPlotFrame); },
                       "the layout to scroll down by the wheel");
        click(frame, objectButton(before, kColourDifferenceButton));
        settledPicture(frame);
        const std::set<std::string> beforePlotType = visibleWindows();
        drag(frame, kPlotFrame.topLeft(), kPlotFrame.bottomRight());
        const std::string plotType = waitForWindow("Set up Plot Type", beforePlotType);
        ASSERT_FALSE(plotType.empty()) << "the inserted plot asked for no plot type";
        press(plotType, {"Return"});
        ASSERT_TRUE(waitGone(plotType));
    }
    // Saved, so that File Exit asks nothing.
    void saveAndExit(const std::string& frame, Program& lumetra) {
        saveUnderName(frame, (m_home.path() / "difference.lmd").string());
        if (HasFatalFailure()) return;
        exitFrom(frame);
        EXPECT_EQ(lumetra.wait(), 0);
    }
};

TEST_F(ScreenDifferencePlot, TheGreenerLampLiesLeftOfTheTargetOnScalesOfDifferences) {
    // The demonstration instrument, so that F4 measures.
    chooseToWorkWithoutAnInstrument();
    if (HasFatalFailure()) return;
    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    // The welcome dialog's light source; the lamp measured into a group, which Edit, Select Target links to
    // the target before the plot is inserted.
    const std::string frame = startAndCloseWelcome("Return");
    ASSERT_FALSE(frame.empty()) << "no main window";
    ASSERT_NO_FATAL_FAILURE(measureLampBesideTarget(frame));
    ASSERT_NO_FATAL_FAILURE(linkToTheOnlyTarget(frame, "the grid to show the linked lamp"));
    if (HasFailure()) return;
    ASSERT_NO_FATAL_FAILURE(insertPlot(frame));
    const QImage shown = waitUntilShown(
        frame, [](const QImage& p) { return marksOf(p.copy(kPlotFrame), kTargetMark).size() == 2; },
        "the inserted plot to show the target's marks on its column and its plane");
    ASSERT_FALSE(shown.isNull());
    const QImage plot = shown.copy(kPlotFrame);
    plot.save(QString::fromStdString(buildFolder() + "/difference-plot.png"));

    // The target's marks: on the dL* column at the left, on the plane at the right. The lamp's mark on the
    // plane is the white one furthest right.
    const std::vector<QRect> targets = marksOf(plot, kTargetMark);
    const std::vector<QRect> samples = marksOf(plot, kSampleMark);
    ASSERT_EQ(targets.size(), 2u);
    ASSERT_FALSE(samples.empty()) << "no mark of the lamp";
    const QPoint onColumn = targets.front().center();
    const QPoint target = targets.back().center();
    const QPoint sample = samples.back().center();
    EXPECT_LT(sample.x(), target.x() - 12) << "the lamp's mark is not left of the target's and apart from it";

    // The plane's frame around the target, found from its mark outward past the frame's line to the
    // control's background, on each side of the mark (a tick outside the frame makes one of the two reach
    // further).
    const auto inner = [](int a, int b, bool larger) { return larger ? std::max(a, b) : std::min(a, b); };
    const int left = inner(edgeFrom(plot, target + QPoint(0, 4), QPoint(-1, 0)).x(),
                           edgeFrom(plot, target - QPoint(0, 4), QPoint(-1, 0)).x(), true);
    const int right = inner(edgeFrom(plot, target + QPoint(0, 4), QPoint(1, 0)).x(),
                            edgeFrom(plot, target - QPoint(0, 4), QPoint(1, 0)).x(), false);
    const int top = inner(edgeFrom(plot, target + QPoint(4, 0), QPoint(0, -1)).y(),
                          edgeFrom(plot, target - QPoint(4, 0), QPoint(0, -1)).y(), true);
    const int bottom = inner(edgeFrom(plot, target + QPoint(4, 0), QPoint(0, 1)).y(),
                             edgeFrom(plot, target - QPoint(4, 0), QPoint(0, 1)).y(), false);
    // The plane is square: across more than half of the frame's height.
    EXPECT_GT(right - left, kPlotFrame.height() / 2) << "a small plane in a large frame";
    EXPECT_GT(sample.x(), left);

    // The da* scale below the plane, the db* scale left of it, the dL* scale left of the column (its axis
    // through the target's mark there).
    expectDifferenceScale(plot, labelsOf(plot, bottom + 1, 1, true, left - 20, right + 20), true, target.x(), true, "da*");
    expectDifferenceScale(plot, labelsOf(plot, left - 1, -1, false, top - 6, bottom + 6), false, target.y(), false, "db*");
    const int columnTop = edgeFrom(plot, onColumn, QPoint(0, -1)).y();
    const int columnBottom = edgeFrom(plot, onColumn, QPoint(0, 1)).y();
    expectDifferenceScale(plot, labelsOf(plot, onColumn.x() - 4, -1, false, columnTop - 6, columnBottom + 6), false,
                          onColumn.y(), false, "dL*");

    saveAndExit(frame, lumetra);
}

// The plot inserted while the group has no target shows none; Edit, Select Target links the group to the
// target, and the plot shows the target's marks with no click on a row.
TEST_F(ScreenDifferencePlot, ThePlotFollowsSelectTarget) {
    chooseToWorkWithoutAnInstrument();
    if (HasFatalFailure()) return;
    Program lumetra;
    ASSERT_TRUE(lumetra.running());
    const std::string frame = startAndCloseWelcome("Return");
    ASSERT_FALSE(frame.empty()) << "no main window";
    ASSERT_NO_FATAL_FAILURE(measureLampBesideTarget(frame));
    ASSERT_NO_FATAL_FAILURE(insertPlot(frame));
    // Without a target the plot has nothing to compare: no mark at all.
    const QImage unlinked = settledPicture(frame);
    EXPECT_TRUE(marksOf(unlinked.copy(kPlotFrame), kTargetMark).empty()) << "a target's mark before the group has one";

    ASSERT_NO_FATAL_FAILURE(linkToTheOnlyTarget(frame, "the grid to show the linked lamp"));
    const QImage linked = waitUntilShown(
        frame, [](const QImage& p) { return marksOf(p.copy(kPlotFrame), kTargetMark).size() == 2; },
        "the plot to show the target's marks after Select Target");
    EXPECT_EQ(marksOf(linked.copy(kPlotFrame), kTargetMark).size(), 2u);
    EXPECT_FALSE(marksOf(linked.copy(kPlotFrame), kSampleMark).empty()) << "no mark of the lamp";
    saveAndExit(frame, lumetra);
}

}  // namespace screen_difference_plot
