/*
 * Checks the tolerance file's text format through Save, Parse and Load: the exact bytes written,
 * hand-written variants that must be accepted, and damaged text that must be refused without
 * touching the caller's content. kPoints, kFlags and kGolden describe the same zone in two forms,
 * so a change to one needs the same change in the others. The damaged cases are cut from kGolden
 * too, so they follow its layout. Tests that go through the disk work inside a TempHome folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DialogTestSupport.h"
#include "OptionalToleranceFile.h"
#include "TempHome.h"

namespace {

namespace otr = OptionalToleranceFile;

// Two free points and a locus point at 550 nm, for groups 501 and 503.
const std::vector<OptionalTolerancePoint> kPoints = {{0.3333, 0.3333, 0}, {0.25, 0.4, 0}, {0.3015, 0.6923, 550}};
const std::array<int, 5> kFlags = {1, 0, 1, 0, 0};

const char kGolden[] =
    "[Opt-Tolerance]\r\n"
    "Zone A\r\n"
    "3\r\n"                               // the point count
    "  0.333300   0.333300     0\r\n"     // x in columns 0-9, y in 11-20, wavelength in 22-26
    "  0.250000   0.400000     0\r\n"
    "  0.301500   0.692300   550\r\n"
    "[Group]\r\n"
    "10100\r\n";                          // groups 501 .. 505

std::string readAll(const std::filesystem::path& path) {
    // Binary mode keeps each \r\n as it is on disk; text mode on Windows would turn it into \n and
    // the comparison with kGolden would fail.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void expectPoints(const std::vector<OptionalTolerancePoint>& actual, const std::vector<OptionalTolerancePoint>& expected) {
    // A failed ASSERT leaves only this helper, which is enough to keep the loop from indexing past
    // a shorter vector; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(actual[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(actual[i].y, expected[i].y) << i;
        EXPECT_EQ(actual[i].wavelength, expected[i].wavelength) << i;
    }
}

}  // namespace

TEST(OptionalToleranceFile, WritesGoldenBytesUnderAGermanUserAndReadsThemBack) {
    // With a decimal comma in force the file must still hold "0.333300" with a point, both when
    // written and when read back.
    dialog_test::GermanUser german;
    testing_support::TempHome home("otr");
    const auto path = home / "zone.otr";
    ASSERT_TRUE(otr::Save(path.string(), "Zone A", kPoints, kFlags));
    EXPECT_EQ(readAll(path), kGolden);
    // Counts the entries in the folder: zone.otr alone gives 1.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1) << "no temporary left";

    OptionalToleranceFileContent read;
    ASSERT_TRUE(otr::Load(path.string(), read));
    EXPECT_STREQ(read.name, "Zone A");
    EXPECT_EQ(read.pointCount, 3);
    EXPECT_EQ(read.groupFlags, kFlags);
    // Exact equality holds because the points have at most four decimals and the file keeps six,
    // so 0.3015 comes back from "0.301500" as the same double.
    expectPoints(read.points, kPoints);
}

TEST(OptionalToleranceFile, AcceptsLineEndsCountsAndFlagsAsWrittenByHand) {
    struct Case { const char* name; std::string text; int count; std::array<int, 5> flags; std::size_t points; };
    // Only counts and flags are compared below, not coordinates. In the short point line, "0.1"
    // and eight spaces put "0.2" at column 11, where y starts, and the wavelength columns are
    // absent.
    const std::vector<Case> cases = {
        {"LF line ends", "[Opt-Tolerance]\nA\n1\n  0.500000   0.400000   600\n[Group]\n01010", 1, {0, 1, 0, 1, 0}, 1},
        {"no points", "[Opt-Tolerance]\nA\n0\n[Group]\n11111\r\n", 0, {1, 1, 1, 1, 1}, 0},
        {"a negative count loads none", "[Opt-Tolerance]\nA\n-4\n[Group]\n1\n", 0, {1, 0, 0, 0, 0}, 0},
        {"missing and non-digit flags are 0", "[Opt-Tolerance]\nA\n0\n[Group]\n1x\n", 0, {1, 0, 0, 0, 0}, 0},
        {"an empty flag line", "[Opt-Tolerance]\nA\n0\n[Group]\n\n", 0, {0, 0, 0, 0, 0}, 0},
        {"a short point line of free point", "[Opt-Tolerance]\nA\n1\n0.1        0.2\n[Group]\n1\n", 1, {1, 0, 0, 0, 0}, 1},
        {"500 points", "[Opt-Tolerance]\nA\n500\n" + [] {
             // 500 is the largest count accepted; the next test shows 501 refused.
             std::string lines;
             for (int i = 0; i < 500; ++i) lines += "  0.300000   0.300000     0\n";
             return lines;
         }() + "[Group]\n1\n", 500, {1, 0, 0, 0, 0}, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionalToleranceFileContent read;
        ASSERT_TRUE(otr::Parse(c.text, read));
        EXPECT_EQ(read.pointCount, c.count);
        EXPECT_EQ(read.groupFlags, c.flags);
        EXPECT_EQ(read.points.size(), c.points);
    }
}

TEST(OptionalToleranceFile, RefusesDamagedFilesAndLeavesTheContentAsItWas) {
    const std::string good = kGolden;
    // The searched text must occur in kGolden, otherwise find gives npos and replace throws.
    // Number replacements keep the old length, so the columns after them do not move and only the
    // value is wrong.
    auto replace = [&](const std::string& what, const std::string& with) {
        std::string text = good;
        text.replace(text.find(what), what.size(), with);
        return text;
    };
    // The count and the number of lines agree, so only the limit can cause the refusal.
    std::string manyPoints = "[Opt-Tolerance]\r\nA\r\n501\r\n";
    for (int i = 0; i < 501; ++i) manyPoints += "  0.300000   0.300000     0\r\n";
    manyPoints += "[Group]\r\n11111\r\n";
    struct Case { const char* name; std::string text; };
    // Dropping one point line leaves a count of 3 with two points, so "[Group]" stands where the
    // third is due. The last 7 characters are "10100\r\n"; without them the text ends after the
    // "[Group]" line, unlike the accepted case with an empty flag line.
    const std::vector<Case> cases = {
        {"wrong header", replace("[Opt-Tolerance]", "[Opt-Tolerances]")},
        {"a missing point line", replace("  0.250000   0.400000     0\r\n", "")},
        {"x 0.00005", replace("  0.250000", "  0.000050")},
        {"y above 1", replace("  0.400000", "  1.000100")},
        {"x not a number", replace("  0.250000", "       nan")},
        {"wavelength 379", replace("  550", "  379")},
        {"wavelength 781", replace("  550", "  781")},
        {"no [Group]", replace("[Group]\r\n", "")},
        {"no flag line", good.substr(0, good.size() - 7)},
        {"501 points", manyPoints},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionalToleranceFileContent content;
        // Every field gets a value that differs from kGolden, so a Parse that filled the content
        // before reaching the damage would be noticed.
        content.name = "Before";
        content.pointCount = 1;
        content.groupFlags = {0, 1, 1, 0, 1};
        content.points = {{0.2, 0.2, 0}};
        EXPECT_FALSE(otr::Parse(c.text, content));
        EXPECT_STREQ(content.name, "Before");
        EXPECT_EQ(content.pointCount, 1);
        EXPECT_EQ(content.groupFlags, (std::array<int, 5>{0, 1, 1, 0, 1}));
        expectPoints(content.points, {{0.2, 0.2, 0}});
    }
}

TEST(OptionalToleranceFile, LoadRefusesMissingAndOversizedFiles) {
    testing_support::TempHome home("otr");
    OptionalToleranceFileContent content;
    EXPECT_FALSE(otr::Load((home / "none.otr").string(), content));
    const auto big = home / "big.otr";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it. The size exceeds the limit by the length of kGolden.
    std::ofstream(big, std::ios::binary) << std::string(kGolden) + std::string(otr::kMaxFileSize, ' ');
    EXPECT_FALSE(otr::Load(big.string(), content));
    EXPECT_EQ(content.pointCount, 0);
}

TEST(OptionalToleranceFile, SaveIntoAMissingFolderFailsAndLeavesNothing) {
    testing_support::TempHome home("otr");
    // Save must not create the parent folder; the next line checks that it is still absent.
    EXPECT_FALSE(otr::Save((home / "absent" / "zone.otr").string(), "Zone A", kPoints, kFlags));
    EXPECT_FALSE(std::filesystem::exists(home / "absent"));
}
