// The instrument status window: its five groups, and the lines the instrument's name, state list and
// properties give. State lists are written as the instrument control reports them: entries 1 and 2 the
// black and white calibration states, 4 the state message, 5 the error code and message, 6 the
// connection kind, 7 to 11 the port settings.

#include <string>
#include <vector>

#include "CDockingWnd.h"
#include "Devolux.h"
#include "DocumentTestSupport.h"

namespace {

using document_test::DocumentTest;

// The tests feed the docking status window with instrument names, state lists and properties, and
// compare the text and image number of its tree lines. Line holds such a pair, States builds a
// state list with the calibration, message, error and connection entries a case needs, and the
// fixture's At reads a line back by group and position, position 0 being the group's heading. Most
// expected texts come from the string table by number, so they follow its wording. Lines keep
// their content between calls, so the order of the Show calls within a test matters.
struct Line {
    std::string text;
    int image;
    bool operator==(const Line& o) const { return text == o.text && image == o.image; }
};

// Lets a failed comparison print the text and image instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Line& line) { return out << '"' << line.text << "\" image " << line.image; }

std::vector<ItemMap> States(int black, int white, const char* message, int error, const char* errorText, int kind = 1,
                            const char* kindText = "USB") {
    // Entry n of the list sits at index n - 1: the message, entry 4, is states[3], and the port
    // settings, entries 7 to 11, are indexes 6 to 10. Entry 3 keeps its defaults.
    std::vector<ItemMap> states(11);
    states[0].id = black;
    states[1].id = white;
    states[3].name = message;
    states[4].id = error;
    states[4].name = errorText;
    states[5].id = kind;
    states[5].name = kindText;
    const char* ports[] = {"COM1", "9600", "8", "1", "None"};
    for (int i = 0; i < 5; ++i) states[static_cast<std::size_t>(6 + i)].name = ports[i];
    return states;
}

class StatusWindowTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ASSERT_TRUE(bar.Create(main, "Status", WS_CHILD | WS_VISIBLE, 0, 0));
    }
    // The bar is a child of the main window, so it is taken down before the base class ends its
    // own set-up.
    void TearDown() override {
        bar.DestroyWindow();
        DocumentTest::TearDown();
    }
    Line At(int group, int line) const { return {bar.GetLineText(group, line).GetString(), bar.GetLineImage(group, line)}; }
    static std::string Str(UINT id) { return text(id).GetString(); }

    CDockingWnd bar;
};

TEST_F(StatusWindowTest, FiveGroupsWithTheirFirstTexts) {
    const std::vector<Line> roots = {{Str(12000), 1}, {Str(12001), 2}, {Str(12002), 4}, {Str(12003), 5}, {Str(12004), 6}};
    for (int group = 0; group < CDockingWnd::kGroupCount; ++group) EXPECT_EQ(At(group, 0), roots[static_cast<std::size_t>(group)]);
    EXPECT_EQ(At(CDockingWnd::kConnection, 3), (Line{Str(12040), 0}));
    EXPECT_EQ(At(CDockingWnd::kSettings, 4), (Line{Str(12050), 0}));
    EXPECT_EQ(At(CDockingWnd::kCommunication, 1), (Line{Str(12002), 0}));
    EXPECT_EQ(At(CDockingWnd::kCommunication, 6), (Line{Str(12104), 0}));
    EXPECT_EQ(At(CDockingWnd::kMeasurement, 2), (Line{Str(12113), 0}));
    EXPECT_EQ(At(CDockingWnd::kProperties, 13), (Line{"", 0}));
    EXPECT_EQ(bar.GetLine(CDockingWnd::kProperties, 14), nullptr);
    EXPECT_EQ(bar.GetTabWindow().GetTabCount(), 1);
}

TEST_F(StatusWindowTest, ConnectionGroup) {
    struct Case {
        const char* what;
        const char* name;
        std::vector<ItemMap> states;
        const char* text;
        Line first;
        Line second;
        Line third;
    };
    // The cases fix which state wins. A black calibration state of 2 hides a white one of 2, and a
    // busy text replaces the instrument's own "Idle". The third line names an error only above
    // 200: 200 leaves the default text, 201 shows E201.
    const Case cases[] = {
        {"no instrument", "NONE", States(0, 0, "", 0, ""), "", {Str(12013), 19}, {Str(12024), 0}, {Str(12040), 0}},
        {"black before white", "VARO-40", States(2, 2, "Idle", 0, ""), "", {Str(12011), 7}, {"Idle", 19}, {Str(12040), 0}},
        {"white calibration due", "VARO-40", States(0, 2, "", 0, ""), "", {Str(12012), 8}, {Str(12024), 0}, {Str(12040), 0}},
        {"error 200", "VARO-40", States(0, 0, "", 200, "E200"), "", {Str(12010), 9}, {Str(12024), 0}, {Str(12040), 0}},
        {"error 201", "VARO-40", States(0, 0, "", 201, "E201"), "", {Str(12010), 9}, {Str(12024), 0}, {"E201", 11}},
        {"busy", "VARO-40", States(0, 0, "Idle", 0, ""), "Measuring now", {Str(12010), 9}, {"Measuring now", 10}, {Str(12040), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar.ShowConnectionLines(c.name, c.states, c.text, false);
        EXPECT_EQ(At(CDockingWnd::kConnection, 1), c.first);
        EXPECT_EQ(At(CDockingWnd::kConnection, 2), c.second);
        EXPECT_EQ(At(CDockingWnd::kConnection, 3), c.third);
    }
    // Connection only: the first line alone.
    bar.ShowConnectionLines("VARO-40", States(2, 0, "Changed", 300, "E300"), "", true);
    // The states carry error 300, yet the third line still has the text the last case left there:
    // with the final argument true it is not touched.
    EXPECT_EQ(At(CDockingWnd::kConnection, 1), (Line{Str(12011), 7}));
    EXPECT_EQ(At(CDockingWnd::kConnection, 3), (Line{Str(12040), 0}));
}

TEST_F(StatusWindowTest, MeasurementGroup) {
    struct Case {
        const char* what;
        const char* name;
        int error;
        bool busy;
        const char* text;
        bool lost;
        Line first;
        Line second;
    };
    // Errors below 200 stop measuring, so 0 and 199 both show the error text, while 200 does not.
    // Being busy comes before the error check, as the busy case has error 0 too, and the name NONE
    // comes before the ready text that error 200 would give. A lost connection changes only the
    // second line.
    const Case cases[] = {
        {"error 199", "VARO-40", 199, false, "", false, {Str(12112), 20}, {"E", 18}},
        {"error 0", "VARO-40", 0, false, "", false, {Str(12112), 20}, {"E", 18}},
        {"error 200", "VARO-40", 200, false, "", false, {Str(12111), 17}, {Str(12113), 0}},
        {"busy", "VARO-40", 0, true, "Measuring now", false, {Str(12110), 10}, {"", 0}},
        {"lost", "VARO-40", 200, false, "", true, {Str(12111), 17}, {Str(11205), 18}},
        {"no instrument", "NONE", 200, false, "", false, {Str(12013), 16}, {Str(12113), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar.ShowMeasurementLines(c.name, States(0, 0, "", c.error, "E"), c.busy, c.text, c.lost);
        EXPECT_EQ(At(CDockingWnd::kMeasurement, 1), c.first);
        EXPECT_EQ(At(CDockingWnd::kMeasurement, 2), c.second);
    }
}

TEST_F(StatusWindowTest, SettingsLines) {
    struct Case {
        int count;
        Line line;
    };
    // Zero shows the bare label, one adds the number, and only a count above one brings image 12.
    const Case averages[] = {{0, {Str(12054), 0}}, {1, {Str(12054) + " : 1", 0}}, {3, {Str(12054) + " : 3", 12}}};
    for (const Case& c : averages) {
        SCOPED_TRACE(c.count);
        bar.ShowAverageItem(c.count);
        EXPECT_EQ(At(CDockingWnd::kSettings, CDockingWnd::kAverageLine), c.line);
    }
    bar.ShowIntervalItem(true, 5, 1, 2, 3);
    // Hours, minutes and seconds are padded to two digits: 1, 2, 3 becomes 01:02:03.
    EXPECT_EQ(At(CDockingWnd::kSettings, CDockingWnd::kIntervalLine), (Line{Str(12055) + " : 5" + Str(12053) + " / 01:02:03", 12}));
    bar.ShowIntervalItem(false, 5, 1, 2, 3);
    // Switched off, the line falls back to its label although the same numbers are passed.
    EXPECT_EQ(At(CDockingWnd::kSettings, CDockingWnd::kIntervalLine), (Line{Str(12055), 0}));
    const int count = 7;
    // The count is passed by address, so it needs a variable of its own.
    bar.ShowCountItem(true, &count);
    EXPECT_EQ(At(CDockingWnd::kSettings, CDockingWnd::kCountLine), (Line{Str(12051) + " : 7" + Str(12053), 12}));

    // Remote measurement: none without an instrument, even when active; the command's text after its
    // newline while active.
    bar.ShowRemoteLine("NONE", true, true, 10308);
    EXPECT_EQ(At(CDockingWnd::kSettings, CDockingWnd::kRemoteLine), (Line{Str(12050), 0}));
    bar.ShowRemoteLine("VARO-40", true, false, 10308);
    EXPECT_EQ(At(CDockingWnd::kSettings, CDockingWnd::kRemoteLine), (Line{Str(12026), 0}));
    bar.ShowRemoteLine("VARO-40", true, true, 10308);
    const std::string command = Str(10308);
    // The command string has two parts split by a newline, and the line shows the second. Were
    // there no newline, find would give npos, and npos + 1 wraps to 0, so the whole string would
    // be expected.
    EXPECT_EQ(At(CDockingWnd::kSettings, CDockingWnd::kRemoteLine), (Line{command.substr(command.find('\n') + 1), 12}));
}

TEST_F(StatusWindowTest, TheSettingsLinesSayWhatTheyCount) {
    // The first line counts the document's measuring points, the third the measurements averaged into one.
    bar.ShowAverageItem(5);
    const int averaged = 2;
    bar.ShowCountItem(true, &averaged);
    // The words are written out here, not loaded by number, so that a label exchanged in the
    // string table is noticed; the checks by number would follow the exchange.
    EXPECT_EQ(At(CDockingWnd::kSettings, CDockingWnd::kAverageLine).text, "Measuring points : 5");
    EXPECT_EQ(At(CDockingWnd::kSettings, CDockingWnd::kCountLine).text, "Averaging : 2x");
}

TEST_F(StatusWindowTest, DemonstrationRemovesThePortLinesAndTheNextRefreshAddsThemCollapsed) {
    // Connection kind 2 is the serial one, for which the port settings appear with their values.
    bar.ShowPortLines(false, States(0, 0, "", 0, "", 2, "RS-232C"));
    EXPECT_EQ(At(CDockingWnd::kCommunication, 1), (Line{"RS-232C", 0}));
    EXPECT_EQ(At(CDockingWnd::kCommunication, 2), (Line{Str(12100) + " : COM1", 0}));
    EXPECT_EQ(At(CDockingWnd::kCommunication, 6), (Line{Str(12104) + " : None", 0}));

    // A demonstration needs no states, so an empty list has to be accepted.
    bar.ShowPortLines(true, {});
    EXPECT_EQ(At(CDockingWnd::kCommunication, 1), (Line{Str(12105), 0}));
    EXPECT_EQ(bar.GetLine(CDockingWnd::kCommunication, 2), nullptr) << "the port lines are gone";

    // The list still holds COM1, 9600 and the rest, but with kind 1 the lines that come back show
    // a dash instead.
    bar.ShowPortLines(false, States(0, 0, "", 0, "", 1, "USB"));
    EXPECT_EQ(At(CDockingWnd::kCommunication, 1), (Line{"USB", 0}));
    for (int line = 2; line <= 6; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(At(CDockingWnd::kCommunication, line), (Line{Str(12100 + static_cast<UINT>(line) - 2) + " : -", 0}));
    }
    const HTREEITEM portLine = bar.GetLine(CDockingWnd::kCommunication, 1);
    // Only the expanded bit counts, so other state bits are masked out.
    EXPECT_EQ(bar.GetTree().GetItemState(portLine, TVIS_EXPANDED) & TVIS_EXPANDED, 0u) << "collapsed";
}

TEST_F(StatusWindowTest, PropertiesInTheirOrderWithMissingOnesEmpty) {
    std::vector<PropertyMap> properties(3);
    properties[0].id = 2003;
    properties[0].caption = "Firmware";
    properties[0].text = "1.02";
    properties[1].id = 2000;
    properties[1].caption = "Instrument";
    properties[1].text = "VARO-40";
    properties[2].id = 2037;
    properties[2].caption = "Built-in ND";
    bar.ShowPropertyLines(properties);
    EXPECT_EQ(At(CDockingWnd::kProperties, 1).text, "Instrument : VARO-40");
    EXPECT_EQ(At(CDockingWnd::kProperties, 2).text, "") << "no serial number";
    EXPECT_EQ(At(CDockingWnd::kProperties, 3).text, "Firmware : 1.02");
    EXPECT_EQ(At(CDockingWnd::kProperties, 13).text, "Built-in ND : -");
}

TEST_F(StatusWindowTest, TheDemonstrationInstrumentRefreshesEveryGroup) {
    Devolux control;
    // Demonstration mode is set before connecting, so the test can run with no instrument
    // attached.
    control.setDemoMode(true);
    ASSERT_EQ(control.connect(), 0);
    bar.RefreshAll(&control, "", true, false, false);
    EXPECT_EQ(At(CDockingWnd::kCommunication, 1), (Line{Str(12105), 0}));
    EXPECT_EQ(bar.GetLine(CDockingWnd::kCommunication, 2), nullptr);
    std::vector<PropertyMap> properties;
    control.getInstrumentProperty(properties);
    // The instrument's name is looked up by its id, so the test does not depend on the order in
    // which the control lists its properties.
    for (const PropertyMap& property : properties) {
        if (property.id == 2000) {
            EXPECT_EQ(At(CDockingWnd::kProperties, 1).text, (property.caption + " : " + property.text).GetString());
        }
    }
    // Image 10 is the one the busy cases above expect.
    EXPECT_NE(At(CDockingWnd::kMeasurement, 1).image, 10) << "a demonstration is never busy";
    control.disconnect();
}

}  // namespace
