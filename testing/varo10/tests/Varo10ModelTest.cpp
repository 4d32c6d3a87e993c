// The simulated meter on its own: its answers to command lines, without a driver.

#include <gtest/gtest.h>

#include <string>

#include "varo10/Varo10Model.h"

namespace {

using varo10sim::Varo10Model;

// Returns the reply without its CR LF. EXPECT_TRUE does not stop the test, and for a reply shorter
// than two characters the count in substr wraps to a huge value, so the text comes back whole.
std::string ask(Varo10Model& model, const std::string& command) {
    std::string answer = model.respond(command);
    EXPECT_TRUE(answer.size() >= 2 && answer.compare(answer.size() - 2, 2, "\r\n") == 0) << answer;
    return answer.substr(0, answer.size() - 2);
}

}  // namespace

TEST(Varo10Model, AnswersEachCommandAndKeepsTheSettings) {
    Varo10Model model;
    struct Case {
        const char* command;
        const char* answer;
        int speed;         // afterwards
        int calibration;
    };
    // The rows run in order on one model, so each expects what the rows before it left: "MDS,01"
    // still shows speed 7 from the row above. Moving a row changes the expected values after it.
    const Case cases[] = {
        {"IDR", "OK00,110", -1, -1},
        {"MDS,07", "OK00", 7, -1},
        {"MDS,01", "OK00", 7, 1},
        {"MDS,06", "OK00", 6, 1},
        {"MDS,00", "OK00", 6, 0},
        {"MDS,05", "ER01", 6, 0},    // no such setting: nothing changes
        {"MDS,", "ER01", 6, 0},
        {"IDR,1", "ER00", 6, 0},     // unknown command
        {"", "ER00", 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(ask(model, c.command), c.answer);
        EXPECT_EQ(model.speedParameter, c.speed);
        EXPECT_EQ(model.calibrationParameter, c.calibration);
    }
}

TEST(Varo10Model, MeasuresTheSceneUnlessTheBatteryIsFlat) {
    Varo10Model model;
    model.lv = 50.0;
    model.x = 0.3127;
    model.y = 0.329;
    EXPECT_EQ(ask(model, "MES"), "OK00,50,0.3127,0.329");
    // The status changes only the number after "OK"; the values still follow and the measurement
    // still counts.
    model.measurementStatus = 13;
    model.lv = 0.25;
    EXPECT_EQ(ask(model, "MES"), "OK13,0.25,0.3127,0.329");
    EXPECT_EQ(model.measurements, 2);

    // A refused measurement must not raise the count, which stays at 2.
    model.lowBattery = true;
    EXPECT_EQ(ask(model, "MES"), "ER30");
    EXPECT_EQ(model.measurements, 2);
}
