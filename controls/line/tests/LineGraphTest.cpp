// The line graph driven through IDispatch by name in the layout's line object's order: its value range, its
// pictures and its stored properties. Expected ranges come from tools/line_graph/value_range.py.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineGraphClient.h"
#include "RecordingBag.h"
#include "com/Stream.h"
#include "com/ui/OleInterfaces.h"

using namespace line_test;

namespace {

// These are the colours the control draws with when nobody sets any; the picture tests rely on
// them and set no series, zone or plot colour. All are COLORREF values, red in the low byte.
constexpr COLORREF kPlotArea = 0xC0C0C0;
constexpr COLORREF kTargetGreen = 0x00FF00;
constexpr COLORREF kSampleBlue = 0xFF0000;   // COLORREF: blue in the high byte
constexpr COLORREF kInactiveGrey = 0xA0A0A0;
constexpr COLORREF kAlarmZone = 0xFFE1E1;

// Where the plot lies and where its columns' middles are, from the grey of its inside.
struct PlotGeometry {
    // All four are pixel positions of the frame itself, one step outside the grey.
    int left;
    int right;
    int top;
    int bottom;
    int columns;
    // Whole pixels per column; a remainder of the division is dropped, so computed middles can
    // drift slightly to the left in the last columns.
    int width() const { return (right - left) / columns; }
    // With left 50, right 350 and three columns, width() is 100 and column 1 has its middle at 50
    // + 100 + 50 = 200.
    int middle(int column) const { return left + column * width() + width() / 2; }
    // The row of a value on an axis from min to max, as the plot's height divides it.
    int row(float v, float min, float max) const {
        // Rows grow downwards, so larger values give smaller rows. With top 20 and bottom 319 the
        // height is 300; the value 7 on an axis from 4 to 10 lies 150 rows up, at row 169.
        return bottom - static_cast<int>((v - min) / (max - min) * static_cast<float>(bottom - top + 1) + 0.5f);
    }
};

// Works while some grey is left along each side of the plot, since bands, lines and squares inside
// it do not change the bounding box. The box's right and bottom are exclusive and already name the
// frame's pixels, so only left and top are moved by one.
PlotGeometry geometryOf(const Picture& picture, int columns) {
    const Picture::Box inside = picture.box(kPlotArea);
    // The frame lies one pixel outside the grey on every side.
    return {inside.left - 1, inside.right, inside.top - 1, inside.bottom, columns};
}

}  // namespace

// Each case pushes its series into a new control and reads the range back through the properties.
TEST(LineGraphRange, TheValueAxisFollowsTheDataByDescribeMode) {
    struct Case {
        const char* name;
        short mode;
        std::vector<Series> series;
        bool fixedMajorOf2;
        float min, max, major, minor;
    };
    // A row that lists only values makes an active sample, by the defaults of Series. The range
    // columns are minimum, maximum, major unit and minor unit. With the major unit fixed at 2, the
    // data top of 9.3 is rounded up to 10 and one more unit makes 12.
    const std::vector<Case> cases = {
        // The automatic top lies one unit above the nice scale's top of 10.
        {"data 0 to 9.3", 0, {{{0.0f, 4.0f, 9.3f}}}, false, 0.0f, 15.0f, 5.0f, 2.5f},
        // Symmetric: as if the data ran from -7 to 7.
        {"mode 1, data -3 to 7", 1, {{{-3.0f, 2.0f, 7.0f}}}, false, -15.0f, 15.0f, 5.0f, 5.0f},
        {"mode 0, data -7 to 7", 0, {{{-7.0f, 0.0f, 7.0f}}}, false, -15.0f, 15.0f, 5.0f, 5.0f},
        {"mode 2, data 2 to 7", 2, {{{2.0f, 5.0f, 7.0f}}}, false, 0.0f, 10.0f, 2.0f, 1.0f},
        {"major fixed at 2, minor automatic", 0, {{{0.0f, 4.0f, 9.3f}}}, true, 0.0f, 12.0f, 2.0f, 2.0f},
        // An inactive first sample seeds the extremes although inactive samples do not count.
        {"inactive first sample 0 to 20", 0, {{{0.0f, 20.0f, 5.0f}, true, false}, {{0.0f, 4.0f, 9.3f}}}, false, 0.0f,
         40.0f, 10.0f, 5.0f},
        // A series that has no value at all leaves the others to scale the axis.
        {"a first sample without values", 0, {{{kNoValue, kNoValue, kNoValue}}, {{0.0f, 4.0f, 9.3f}}}, false, 0.0f,
         15.0f, 5.0f, 2.5f},
        {"a target alone", 0, {{{0.0f, 4.0f, 9.3f}, false}}, false, 0.0f, 15.0f, 5.0f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineGraph graph;
        // Has to come before the push, whose closing Invalidate computes the range. The automatic
        // flag is switched off as well as the unit being set, so that the 2 is kept.
        if (c.fixedMajorOf2) {
            ASSERT_EQ(graph.set("AutoRangeMjUnit", flag(false)), S_OK);
            ASSERT_EQ(graph.set("DataRangeMjUnit", r4(2.0f)), S_OK);
        }

        graph.push(c.mode, "Y", {"B1", "B2", "B3"}, c.series);

        // By now the automatic limits and units have been written back into the properties, so
        // plain property reads show the result.
        EXPECT_FLOAT_EQ(graph.real("DataRangeMin"), c.min);
        EXPECT_FLOAT_EQ(graph.real("DataRangeMax"), c.max);
        EXPECT_FLOAT_EQ(graph.real("DataRangeMjUnit"), c.major);
        EXPECT_FLOAT_EQ(graph.real("DataRangeMiUnit"), c.minor);
    }
}

// A fresh control has a range from -1 to 1, and that is what must survive both halves of this
// test.
TEST(LineGraphRange, NothingIsComputedBeforeInvalidateAndWithoutSeries) {
    LineGraph graph;
    Series data{{0.0f, 4.0f, 9.3f}};
    ASSERT_EQ(graph.callWithText("addColumn", "B1"), S_OK);
    ASSERT_EQ(graph.addData(data), S_OK);
    // The data reaches 9.3, yet the maximum is still the initial 1 because nobody called
    // Invalidate.
    EXPECT_FLOAT_EQ(graph.real("DataRangeMax"), 1.0f);

    // Columns but no series: the range properties stay as they are.
    graph.push(0, "Y", {"B1", "B2"}, {});
    // The push cleared the earlier series first, so this Invalidate finds two columns and no
    // values.
    EXPECT_FLOAT_EQ(graph.real("DataRangeMax"), 1.0f);
    EXPECT_FLOAT_EQ(graph.real("DataRangeMin"), -1.0f);

    // setDecimalDigit keeps at most 6 decimals.
    for (const auto& [given, kept] : {std::pair<SHORT, long>{9, 6}, {7, 6}, {3, 3}}) {
        // A number above the limit is cut down, not refused: 9 is accepted with S_OK and reads
        // back as 6.
        ASSERT_EQ(graph.call("setDecimalDigit", {i2(given)}), S_OK);
        EXPECT_EQ(graph.integer("DataDecimalDigit"), kept);
    }
    // Everything so far went through methods. None of them marks the control as changed, unlike
    // setting a property.
    EXPECT_FALSE(graph.dirty());
}

// Turns values into expected pixel rows through the axis range and compares bands, squares and
// names with the drawing.
TEST(LineGraphPicture, ThreeColumnsWithAlarmBandsATargetAndASample) {
    LineGraph graph;
    // Data from 4 to 8: the axis runs from 4 to 10 (a unit of 1, one above the nice top of 9).
    graph.push(0, "Value", {"B1", "B2", "B3"},
               {{{5.0f, 6.0f, 7.0f}, false, true, {{0, 3.0f, 7.0f}, {2, 5.0f, 9.0f}, {7, 1.0f, 2.0f}}, "target"},
                {{4.0f, 8.0f, 6.0f}, true, true, {}, "sample"}});
    // Asserted, not just expected, because each row computed below assumes an axis from 4 to 10.
    ASSERT_FLOAT_EQ(graph.real("DataRangeMin"), 4.0f);
    ASSERT_FLOAT_EQ(graph.real("DataRangeMax"), 10.0f);

    const Picture picture(graph, "line-graph-three-columns");

    const PlotGeometry plot = geometryOf(picture, 3);
    // Above 40 pixels a quarter is at least 10, which leaves room for the offsets of 2 and 3
    // pixels around the band edges.
    ASSERT_GT(plot.width(), 40);
    const auto y = [&](float v) { return plot.row(v, 4.0f, 10.0f); };
    // Bands half a column wide on columns 1 and 3; the zone for column 8 does not exist.
    const int quarter = plot.width() / 4;
    // The band reaches a quarter of the column to each side of its middle. The value 5.5 lies in
    // both zones, 3 to 7 and 5 to 9, so one height serves for both. Probing 2 pixels inside an
    // edge and 3 pixels outside it pins the edge down without demanding an exact column.
    EXPECT_EQ(picture.at(plot.middle(0) - quarter + 2, y(5.5f)), kAlarmZone);
    EXPECT_EQ(picture.at(plot.middle(2) + quarter - 2, y(5.5f)), kAlarmZone);
    EXPECT_EQ(picture.at(plot.middle(0) - quarter - 3, y(5.5f)), kPlotArea);
    // The middle column has no zone, so a strip as wide as a band would be must hold none of its
    // colour.
    EXPECT_EQ(picture.count(kAlarmZone, plot.middle(1) - quarter, plot.middle(1) + quarter), 0);
    // Limited to the third column so that the first column's band does not widen the box.
    const Picture::Box band = picture.box(kAlarmZone, plot.middle(2) - quarter, plot.middle(2) + quarter);
    EXPECT_NEAR(band.top, y(9.0f), 2);
    EXPECT_NEAR(band.bottom, y(5.0f), 2);
    // Each series' squares sit on the columns' middles at their values, the sample over the target.
    const float targetValues[] = {5.0f, 6.0f, 7.0f};
    // The two series differ in every column (5 and 4, 6 and 8, 7 and 6), so the sample painted
    // later does not cover the target's square.
    const float sampleValues[] = {4.0f, 8.0f, 6.0f};
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        // The strip is 7 pixels wide, from 3 left of the middle to 3 right of it, since x1 is
        // exclusive.
        const int x0 = plot.middle(column) - 3;
        const int x1 = plot.middle(column) + 4;
        const Picture::Box green = picture.box(kTargetGreen, x0, x1);
        const Picture::Box blue = picture.box(kSampleBlue, x0, x1);
        ASSERT_FALSE(green.empty());
        ASSERT_FALSE(blue.empty());
        // Compares the middle of the coloured box with the value's row. The strip also catches
        // pieces of the joining lines, which can shift that middle, hence the tolerance.
        EXPECT_NEAR((green.top + green.bottom) / 2, y(targetValues[column]), 3);
        EXPECT_NEAR((blue.top + blue.bottom) / 2, y(sampleValues[column]), 3);
    }
    // The column names stand under the plot, one under each column.
    for (int column = 0; column < 3; ++column) {
        // Counts black pixels in a patch 20 wide and 28 high under each column, starting two rows
        // below the frame. Asking for more than 10 shows that text is there without depending on
        // the shapes of the letters.
        int ink = 0;
        for (int row = plot.bottom + 2; row < plot.bottom + 30; ++row)
            for (int x = plot.middle(column) - 10; x < plot.middle(column) + 10; ++x) ink += picture.at(x, row) == 0 ? 1 : 0;
        EXPECT_GT(ink, 10) << column;
    }
}

// Tries the combinations of target or sample, active or not, and the DisplayAllData switch.
TEST(LineGraphPicture, ASeriesIsPaintedByItsKindAndFlag) {
    struct Case {
        const char* name;
        bool sample;
        bool active;
        bool allData;
        // Black can serve as the mark for "not drawn" because none of the three series colours is
        // black.
        COLORREF drawnIn;   // 0: not drawn
    };
    // The switch brings back inactive samples only, in grey; an inactive target stays hidden even
    // when it is on.
    const Case cases[] = {
        {"active target", false, true, false, kTargetGreen},
        {"inactive target", false, false, true, 0},
        {"active sample", true, true, false, kSampleBlue},
        {"inactive sample", true, false, false, 0},
        {"inactive sample with all data", true, false, true, kInactiveGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineGraph graph;
        ASSERT_EQ(graph.set("DisplayAllData", flag(c.allData)), S_OK);
        graph.push(0, "Y", {"B1", "B2"}, {{{2.0f, 6.0f}, c.sample, c.active}});

        // The distance from the start of the array is the case's index and keeps the picture names
        // apart. It needs c to be a reference into cases, not a copy.
        const Picture picture(graph, std::string("line-graph-kind-") + std::to_string(&c - cases));

        // Adds up the three series colours. If the expected colour alone equals the sum, the
        // series was not painted partly in another one.
        const int drawn = picture.count(kTargetGreen) + picture.count(kSampleBlue) + picture.count(kInactiveGrey);
        EXPECT_EQ(drawn > 0, c.drawnIn != 0) << drawn;
        if (c.drawnIn != 0) {
            EXPECT_EQ(picture.count(c.drawnIn), drawn);
        }
    }
}

TEST(LineGraphPicture, ANoValueBreaksTheLineAndHasNoSquare) {
    LineGraph graph;
    // The middle column has no value, between two that do.
    graph.push(0, "Y", {"B1", "B2", "B3"}, {{{2.0f, kNoValue, 6.0f}}});

    const Picture picture(graph, "line-graph-gap");

    const PlotGeometry plot = geometryOf(picture, 3);
    const int quarter = plot.width() / 4;
    EXPECT_GT(picture.count(kSampleBlue, plot.middle(0) - 5, plot.middle(0) + 5), 20);
    EXPECT_GT(picture.count(kSampleBlue, plot.middle(2) - 5, plot.middle(2) + 5), 20);
    // Spans from a quarter column right of the first middle to a quarter left of the third. With
    // middles at 50, 150 and 250 and a quarter of 25 that is 75 to 225, which would catch a square
    // in the middle column as well as a line drawn across the gap.
    EXPECT_EQ(picture.count(kSampleBlue, plot.middle(0) + quarter, plot.middle(2) - quarter), 0);
}

// Either half of the data may be missing, and the plot area is painted all the same.
TEST(LineGraphPicture, ColumnsWithoutSeriesAndSeriesWithoutColumns) {
    LineGraph bands;
    bands.push(0, "Y", {"B1", "B2"}, {});
    // Sent after the push, so the picture shows that a zone needs no further Invalidate before a
    // draw. Without series the axis stays at -1 to 1, and the band from -0.5 to 0.5 falls inside
    // it.
    ASSERT_EQ(bands.call("setAlarmZone", {i4(1), r4(-0.5f), r4(0.5f)}), S_OK);
    ASSERT_EQ(bands.call("setAlarmZone", {i4(-1), r4(-0.5f), r4(0.5f)}), S_OK);   // no such column: ignored
    const Picture onlyColumns(bands, "line-graph-columns-only");
    EXPECT_GT(onlyColumns.count(kAlarmZone), 100);
    EXPECT_FALSE(onlyColumns.box(kPlotArea).empty());

    LineGraph series;
    series.push(0, "Y", {}, {{{2.0f, 6.0f}}, {{3.0f, 5.0f}, false}});
    const Picture noColumns(series, "line-graph-no-columns");
    // Without columns there is no place to put a value, so neither the sample nor the target
    // leaves a pixel.
    EXPECT_EQ(noColumns.count(kSampleBlue) + noColumns.count(kTargetGreen), 0);
    EXPECT_FALSE(noColumns.box(kPlotArea).empty());
    EXPECT_FLOAT_EQ(series.real("DataRangeMax"), 8.0f);   // the samples from 2 to 6 still scale the axis
}

TEST(LineGraphPicture, TransparencyShowsTheContainerBeneath) {
    // Differs from the control's background and from the plot grey, so each pixel tested below
    // tells who painted it.
    constexpr COLORREF kContainer = RGB(200, 0, 200);
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        LineGraph graph;
        ASSERT_EQ(graph.set("NoneFillBack", flag(transparent)), S_OK);
        ASSERT_EQ(graph.set("NoneFillPlotAreaBack", flag(transparent)), S_OK);
        graph.push(0, "Y", {"B1", "B2"}, {{{2.0f, 6.0f}}});
        gdi_test::Canvas canvas(400, 300);
        {
            // The whole canvas is filled first, so whatever the control leaves unpainted still has
            // this colour.
            gdi_test::Selected brush(canvas.dc(), CreateSolidBrush(kContainer));
            PatBlt(canvas.dc(), 0, 0, 400, 300, PATCOPY);
        }

        graph.draw(canvas, 400, 300);

        const QImage image = gdi::imageOfBitmap(canvas.bitmap());
        const QRgb corner = image.pixel(1, 1);
        // The corner lies outside the plot and shows the control's own background, or the
        // container's fill when NoneFillBack is on.
        EXPECT_EQ(RGB(qRed(corner), qGreen(corner), qBlue(corner)), transparent ? kContainer : 0xC09E7D);
        bool grey = false;
        // One grey pixel anywhere is enough to show that the plot area was filled, and the search
        // stops there.
        for (int y = 0; y < 300 && !grey; ++y)
            for (int x = 0; x < 400 && !grey; ++x) grey = image.pixel(x, y) == qRgb(0xC0, 0xC0, 0xC0);
        EXPECT_EQ(grey, !transparent);
    }
}

TEST(LineGraphPersistence, EachStoredVersionLoadsOnlyWhatItCarries) {
    struct Case {
        const char* name;
        // Major version in the high word and minor in the low one: 0x00010002 is 1.2.
        LONG version;
        // For 1.0 the expected colour is the default, although the bag holds another one.
        long alarmZoneColor;
        bool titleColourAndDigits;
        bool transparency;
    };
    const Case cases[] = {
        {"1.0", 0x00010000, 0x00FFE1E1, false, false},   // whatever it stored
        {"1.1", 0x00010001, 0x00123456, true, false},
        {"1.2", 0x00010002, 0x00123456, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test owns the first reference and gives it up with Release after loading, before the
        // assertion that could leave the test early.
        auto* bag = new com::MemoryPropertyBag;
        const auto write = [bag](const char16_t* name, VARIANT value) {
            bag->Write(name, &value);
            VariantClear(&value);
        };
        write(u"_Version", i4(c.version));
        // Every version gets the same full bag. The values differ from the defaults, so a property
        // that was read can be told from one that was skipped.
        write(u"AlarmZoneColor", i4(0x00123456));
        write(u"GridColor", i4(0x00654321));
        write(u"GraphTitleColor", i4(0x000000FF));
        write(u"DataDecimalDigit", i2(4));
        write(u"NoneFillBack", i2(1));
        write(u"NoneFillPlotAreaBack", i2(1));
        LineGraph graph;

        const HRESULT loaded = graph.loadFrom(bag);

        bag->Release();
        ASSERT_EQ(loaded, S_OK);
        // The grid colour is loaded from all three versions and shows that the bag was read at
        // all.
        EXPECT_EQ(graph.integer("GridColor"), 0x00654321);
        EXPECT_EQ(graph.integer("AlarmZoneColor"), c.alarmZoneColor);
        EXPECT_EQ(graph.integer("GraphTitleColor"), c.titleColourAndDigits ? 0xFF : 0);
        // Without a loaded value the control has 2 decimals.
        EXPECT_EQ(graph.integer("DataDecimalDigit"), c.titleColourAndDigits ? 4 : 2);
        EXPECT_EQ(graph.integer("NoneFillBack") != 0, c.transparency);
        EXPECT_EQ(graph.integer("NoneFillPlotAreaBack") != 0, c.transparency);
        EXPECT_EQ(graph.text("GraphTitle"), "");   // a stored state without a title keeps the empty default
    }
}

TEST(LineGraphPersistence, PropertiesAreStoredInTheirOrder) {
    LineGraph graph;
    // The version comes first. GraphTitleColor and DataDecimalDigit, loaded from 1.1 on, and the
    // two transparency flags, loaded from 1.2 on, stand at the end; a new property put between
    // older ones would break this order.
    const std::vector<std::string> expected = {
        "_Version",         "BkColor",          "PlotAreaColor",   "PlotAreaFrmColor", "GridColor",
        "GraphTitle",       "AlarmZoneColor",   "HasGrid",         "HasTitle",         "TargetColor",
        "SampleColor",      "NonActSampleColor", "DataRangeMax",   "DataRangeMin",     "DataRangeMjUnit",
        "DataRangeMiUnit",  "AutoRangeMax",     "AutoRangeMin",    "AutoRangeMjUnit",  "AutoRangeMiUnit",
        "DisplayAllData",   "HasTolerance",     "DataAxisColor",   "DataLabelColor",   "ColumnLabelColor",
        "TitleFont",        "TitleFontSize",    "DataLabelFont",   "DataLabelFontSize", "ColumnLabelFont",
        "ColumnLabelFontSize", "GraphTitleColor", "DataDecimalDigit", "NoneFillBack",  "NoneFillPlotAreaBack",
    };
    EXPECT_EQ(testing_support::savedPropertyNames(graph.get()), expected);
}

TEST(LineGraphPersistence, AFreshControlSavesEveryPropertyAtVersion12AndLoadsItBack) {
    LineGraph fresh;
    // A new control starts with this title, whereas one loaded from a state without a title ends
    // up with an empty one.
    EXPECT_EQ(fresh.text("GraphTitle"), "Line Graph");
    // An integer, a float and a flag are changed, so the round trip covers three kinds of value.
    // 0.25 has an exact binary form.
    ASSERT_EQ(fresh.set("TitleFontSize", i4(14)), S_OK);
    ASSERT_EQ(fresh.set("DataRangeMjUnit", r4(0.25f)), S_OK);
    ASSERT_EQ(fresh.set("HasTolerance", flag(false)), S_OK);
    com::ComPtr<IStream> stream = com::createMemoryStream();
    com::ComPtr<IPersistStreamInit> persist;
    ASSERT_EQ(fresh.get()->QueryInterface(IID_IPersistStreamInit, persist.putVoid()), S_OK);
    ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
    // The version leads the stream: 1.2 as 0x00010002, little-endian.
    const std::vector<BYTE> bytes = com::memoryStreamBytes(stream.get());
    // Guards the four-byte slice below against a stream that is too short.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 4), (std::vector<BYTE>{0x02, 0x00, 0x01, 0x00}));

    LineGraph reopened;
    com::ComPtr<IPersistStreamInit> reader;
    ASSERT_EQ(reopened.get()->QueryInterface(IID_IPersistStreamInit, reader.putVoid()), S_OK);
    // A second stream made from the saved bytes, so the load does not depend on where the first
    // stream's position was left.
    com::ComPtr<IStream> reread = com::createMemoryStream(bytes);
    ASSERT_EQ(reader->Load(reread.get()), S_OK);

    EXPECT_EQ(reopened.integer("TitleFontSize"), 14);
    EXPECT_FLOAT_EQ(reopened.real("DataRangeMjUnit"), 0.25f);
    EXPECT_EQ(reopened.integer("HasTolerance"), 0);
    // Nobody set the title or the zone colour, so these two show that untouched defaults are
    // stored and read back too.
    EXPECT_EQ(reopened.text("GraphTitle"), "Line Graph");
    EXPECT_EQ(reopened.integer("AlarmZoneColor"), 0x00FFE1E1);
}

TEST(LineGraphNotifications, GridAndToleranceSwitchesRedrawWithoutMarkingTheControlModified) {
    struct Case {
        const char* name;
        const char* method;
        const char* getter;
    };
    // Both switches go through methods and are read back through methods, which leaves the control
    // unmodified.
    for (const Case& c : {Case{"grid", "enableGrid", "getHasGrid"}, Case{"tolerance", "enableTolerance", "getHasTolerance"}}) {
        SCOPED_TRACE(c.name);
        LineGraph graph;
        ASSERT_EQ(graph.call(c.method, {flag(false)}), S_OK);
        EXPECT_EQ(graph.integer(c.getter), 0);
        EXPECT_FALSE(graph.dirty());
    }
    LineGraph graph;
    // The counterpart: turning the grid off through its property does mark the control as
    // modified.
    ASSERT_EQ(graph.set("HasGrid", flag(false)), S_OK);
    EXPECT_TRUE(graph.dirty());
}
