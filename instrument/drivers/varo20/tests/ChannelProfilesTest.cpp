// The channel profiles: the profile file, centroid wavelengths, and a measurement's values weighed by the
// profiles. Expected wavelengths are worked out by hand in the comments.

#include <gtest/gtest.h>

#include <string>

#include "ChannelProfiles.h"
#include "Varo20Fixture.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace channel_profiles_test_file {

using namespace zeltvaro20;

namespace {

// Follows channel profiles from the file text through their sums and centroids to a measurement's
// weighed values, and checks each step against results worked out by hand. Also covers how a
// measuring area selects file name and angle, and how one profile is split into commands for the
// instrument. The helpers build files in which every field is the same text, so a test can spoil a
// single spot and know that the rest is good. Taking the value as text also leaves its blanks and
// notation to the test.
std::string profileLine(const std::string& value) {
    std::string line = value;
    for (int k = 1; k < kProfilePoints; ++k)
        line += "," + value;
    return line + "\r\n";
}

std::string profileText(int lines, const std::string& value = "0.5") {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += profileLine(value);
    return text;
}

}  // namespace

TEST(Varo20ChannelProfiles, CentroidsAreTheWavelengthsOfTheProfilesCentreOfWeight) {
    // A profile need not be normalised: a constant factor cancels out of the centre of weight, so
    // 0.25 at every point still gives 580.
    Profile flat;
    flat.fill(0.25);
    Profile spike{};
    spike[10] = 3.0;
    Profile ramp{};
    for (int k = 0; k < kProfilePoints; ++k)
        ramp[static_cast<std::size_t>(k)] = k;
    struct Case {
        const char* name;
        Profile profile;
        double nm;
    };
    // The ramp comes to about 648.33: with k up to 80 its centre lies 161 / 3 = 53.67 steps of 5
    // nm above 380.
    const Case cases[] = {
        {"flat", flat, 580.0},  // the middle of 380..780
        {"spike", spike, 430.0},  // 380 + 5 * 10
        // 380 + 5 * (sum of k^2) / (sum of k) = 380 + 5 * (2 * 80 + 1) / 3
        {"ramp", ramp, 380.0 + 5.0 * 161.0 / 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto nm = centroidWavelength(c.profile);
        ASSERT_TRUE(nm.has_value());
        EXPECT_NEAR(*nm, c.nm, 1e-9);
    }
    // A profile of zeros has no weight to divide by, so the result is empty rather than some
    // wavelength.
    EXPECT_FALSE(centroidWavelength(Profile{}).has_value());
}

TEST(Varo20ChannelProfiles, TheRangeNumberScalesTheFactors) {
    // Ranges 1 to 5 give 10^(11 - range), so 3 gives 1e8. The numbers outside them, 0 and 9, get
    // the divisor of range 5.
    const std::pair<int, double> cases[] = {{1, 1e10}, {2, 1e9}, {3, 1e8}, {4, 1e7}, {5, 1e6}, {0, 1e6}, {9, 1e6}};
    for (const auto& [range, divisor] : cases) {
        SCOPED_TRACE(range);
        EXPECT_EQ(rangeDivisor(range), divisor);
    }
}

TEST(Varo20ChannelProfiles, WeighedValuesAreGivenInPercentOfTheLargest) {
    ChannelValues values{};
    ChannelValues factors;
    factors.fill(1.0);
    ChannelValues sums;
    sums.fill(2.0);
    values[0] = 2.0;   // 2 * 1 / 2 = 1
    values[1] = 8.0;   // 8 * 1 / 2 = 4, the largest
    values[2] = -5.0;  // negative: 0
    // The largest raw value: if a channel whose sum is 0 still counted, it would upset the maximum
    // and with it every percentage.
    values[3] = 99.0;
    sums[3] = 0.0;     // no profile: weighs nothing
    ChannelValues percent{};

    // The return value is the largest weighed value times 1000, here 4 * 1000. The percentages
    // refer to that same maximum: 1 / 4 gives 25.
    EXPECT_DOUBLE_EQ(relativeValues(values, factors, sums, percent), 4000.0);

    EXPECT_DOUBLE_EQ(percent[0], 25.0);
    EXPECT_DOUBLE_EQ(percent[1], 100.0);
    EXPECT_DOUBLE_EQ(percent[2], 0.0);
    EXPECT_DOUBLE_EQ(percent[3], 0.0);

    // Nothing weighs anything: no division by zero, every value 0.
    percent.fill(7.0);
    EXPECT_EQ(relativeValues(ChannelValues{}, factors, sums, percent), 0.0);
    // The 7s filled in before must be gone, which shows that the output is overwritten even when
    // there is no maximum.
    for (const double value : percent)
        EXPECT_EQ(value, 0.0);
}

TEST(Varo20ChannelProfiles, TheFileNameAndAngleFollowTheMeasuringAngle) {
    struct Case {
        int area;
        const char* file;
        int angle;
    };
    // Areas 21 and 22 each have their own file and angle; 20 and 0 share the third pair.
    const Case cases[] = {{21, "Profile01.csv", 0}, {22, "Profile02.csv", 1}, {20, "Profile10.csv", 2}, {0, "Profile10.csv", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(std::string(profileFileName(c.area).GetString()), c.file);
        EXPECT_EQ(profileAngle(c.area), c.angle);
    }
}

TEST(Varo20ChannelProfiles, OnlyFortyCompleteLinesOfFiniteNumbersMakeACompleteFile) {
    struct Case {
        const char* name;
        std::string text;
        bool complete;
    };
    std::string badValue = profileText(40);
    // Replaces just the first of the 40 * 81 values; one bad number is enough to refuse the file.
    badValue.replace(badValue.find("0.5"), 3, "nan");
    // Has forty lines, but the last holds 3 values, so counting lines alone would accept it.
    std::string shortLine = profileText(39) + "1,2,3\n";
    std::string huge = profileText(40);
    huge.replace(huge.find("0.5"), 3, "1e999");
    const Case cases[] = {
        {"forty lines", profileText(40), true},
        {"forty-one lines, the last ignored", profileText(40) + "junk\n", true},
        {"thirty-nine lines", profileText(39), false},
        {"a line short of values", shortLine, false},
        {"a value that is no number", badValue, false},
        {"a value beyond double", huge, false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelProfiles profiles;
        EXPECT_EQ(parseProfileText(c.text, profiles), c.complete);
    }
}

TEST(Varo20ChannelProfiles, AShortFileLeavesTheRowsItDoesNotHoldAtZero) {
    ChannelProfiles profiles;
    EXPECT_FALSE(parseProfileText(profileText(39, "0.75"), profiles));
    // The last value of the last line present: a refused file still leaves its good rows filled
    // in, so only the return value tells whether the set is complete.
    EXPECT_EQ(profiles.rows[38][80], 0.75);
    EXPECT_EQ(profileSum(profiles.rows[39]), 0.0);
    EXPECT_FALSE(centroidWavelength(profiles.rows[39]).has_value());
}

TEST(Varo20ChannelProfiles, ValuesReadAsCNumbersUnderADecimalCommaLocale) {
    CommaLocale comma;
    // Without an active comma locale the test would pass without proving anything.
    ASSERT_TRUE(comma.active());
    ChannelProfiles profiles;
    // The blank in front of each number must be skipped as well.
    ASSERT_TRUE(parseProfileText(profileText(40, " 1.25"), profiles));
    EXPECT_EQ(profiles.rows[0][0], 1.25);
    EXPECT_DOUBLE_EQ(profileSum(profiles.rows[0]), 81 * 1.25);
}

TEST(Varo20ChannelProfiles, AProfileIsWrittenAsOneSpsAndTwentySixCnt) {
    CommaLocale comma;
    Profile profile{};
    for (int k = 0; k < kProfilePoints; ++k)
        profile[static_cast<std::size_t>(k)] = k * 0.5;
    profile[80] = -1234.5678904;  // six decimals: -1234.567890

    // Each command carries three values, so 81 points need 27 commands: one sps and 26 cnt.
    const std::vector<std::string> commands = profileWriteCommands(1, 7, profile);

    ASSERT_EQ(commands.size(), 27u);
    // Angle digit, channel in two digits, then values 0, 0.5 and 1 sixteen wide with six decimals.
    EXPECT_EQ(commands[0], "sps,1,07,        0.000000,        0.500000,        1.000000");
    EXPECT_EQ(commands[1], "cnt,        1.500000,        2.000000,        2.500000");
    // Command n holds points 3n to 3n + 2, so the last one ends with point 80, the value set by
    // hand above.
    EXPECT_EQ(commands[26], "cnt,       39.000000,       39.500000,    -1234.567890");
}

}  // namespace channel_profiles_test_file
