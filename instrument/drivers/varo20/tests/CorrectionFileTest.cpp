// The lens and ND correction files: what is accepted, what is refused, and the ND file's 401 values reduced
// to the 40 sensors, read in the "C" conventions whatever the user's locale.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CorrectionFile.h"
#include "Varo20Fixture.h"

namespace {

std::string ndFile(const std::string& mark, int count, double (*value)(int)) {
    std::string text = mark + "\r\n";
    for (int i = 0; i < count; ++i) {
        char line[64];
        // Seventeen significant digits bring a double back unchanged, so the means are not blurred
        // by the file.
        std::snprintf(line, sizeof line, "%.17g\r\n", value(i));
        text += line;
    }
    return text;
}

std::string lensFile(const std::string& mark, int count) {
    std::string text = mark + "\n";
    // Gives 1.5, 2.5 and so on: every value differs, so a shift by one line would show.
    for (int i = 0; i < count; ++i)
        text += std::to_string(1 + i) + ".5\n";
    return text;
}

double sample(int i) { return 0.5 + (i % 7) / 10.0 + i / 400.0; }
double constant(int) { return 0.25; }

}  // namespace

TEST(Varo20CorrectionFile, NdValuesAreReducedToTheMeansAroundEachSensorCentre) {
    // Built before the comma locale is set, because snprintf would otherwise write decimal commas
    // into the file.
    const std::string file = ndFile("1", 401, sample);
    CommaLocale comma;
    ASSERT_TRUE(comma.active());
    const auto sensors = zeltvaro20::parseNdFile(file);
    ASSERT_TRUE(sensors.has_value());
    // From tools/varo20_corrections/nd_reduction.py (statistics.mean): sensor 0 over indexes 0 to 7, sensor 20
    // over 195 to 203, sensor 39 over 371 to 379.
    EXPECT_NEAR((*sensors)[0], 0.77125, 1e-12);
    EXPECT_NEAR((*sensors)[20], 1.2974999999999999, 1e-12);
    EXPECT_NEAR((*sensors)[39], 1.6819444444444445, 1e-12);
}

TEST(Varo20CorrectionFile, FilesAreAcceptedOrRefusedByTheirMarkAndTheirValues) {
    struct Case {
        const char* what;
        bool nd;
        std::string text;
        bool accepted;
    };
    // Any number but 0 marks an ND file, even -1; a lens mark needs only its beginning. The
    // replace positions skip the mark and its line end: 1 + 2 characters for the ND file, 12 + 1
    // for the lens file.
    const Case cases[] = {
        {"ND file", true, ndFile("3", 401, constant), true},
        {"ND file with lines after its values", true, ndFile("-1", 401, constant) + "x\n", true},
        {"ND file marked 0", true, ndFile("0", 401, constant), false},
        {"ND file without a number in line 1", true, ndFile("ND", 401, constant), false},
        {"ND file of 400 values", true, ndFile("1", 400, constant), false},
        {"ND file with a value that is not a number", true, ndFile("1", 401, constant).replace(3, 4, "nan"), false},
        {"lens file named after its lens", false, lensFile("[Varo20 LENS 12mm", 40), true},
        {"lens file", false, lensFile("[Varo20 LENS]", 41), true},
        {"lens file of another mark", false, lensFile("[Varo20 LEN", 40), false},
        {"lens file of 39 values", false, lensFile("[Varo20 LENS", 39), false},
        {"lens file with an infinite value", false, lensFile("[Varo20 LENS", 40).replace(13, 3, "1e999"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto values = c.nd ? zeltvaro20::parseNdFile(c.text) : zeltvaro20::parseLensFile(c.text);
        EXPECT_EQ(values.has_value(), c.accepted);
    }
    const auto lens = zeltvaro20::parseLensFile(lensFile("[Varo20 LENS", 40));
    ASSERT_TRUE(lens.has_value());
    EXPECT_EQ((*lens)[0], 1.5);
    EXPECT_EQ((*lens)[39], 40.5);
}
