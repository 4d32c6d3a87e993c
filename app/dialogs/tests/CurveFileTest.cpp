// The target spectrum files: what the reader takes and refuses, and the bytes the writer gives.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "CurveFile.h"
#include "CurveFileChecks.h"
#include "TempHome.h"
#include "mfc/CFileException.h"

namespace {

using spectrum_file_test::FileText;
using spectrum_file_test::ReadWithPython;

// The line end is added after the last line too; cases that need an unfinished last line append it
// themselves.
std::string Lines(const std::string& line, int count, const char* end = "\r\n") {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + end;
    return text;
}

}  // namespace

TEST(CurveFile, ReadsTheDecimalNumberAtTheStartOfALine) {
    struct Case {
        const char* line;
        double value;
    };
    const Case cases[] = {
        {"0.50000", 0.5},
        {"  \t1.5e3xyz", 1500.0},     // blanks skipped, stops at the first foreign character
        {"1.000e-003", 0.001},        // the three-digit exponent the writer gives
        {"1.000e-3", 0.001},
        {"+2.5", 2.5},
        {"-1e", -1.0},                // an exponent letter without digits is not part of the number
        {".5", 0.5},
        {"7.", 7.0},
        {"abc", 0.0},                 // no number
        {"", 0.0},
        {"inf", 0.0},                 // no decimal number either
        {"nan", 0.0},
        {"0x1p3", 0.0},               // the "0" before the foreign "x"
        {"1,5", 1.0},                 // the "C" notation, whatever the user's
    };
    // Lives until the end of the test, so every case is read while it is in place.
    dialog_test::GermanUser german;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Exact comparison is meant here: the reader has to arrive at the same double as the
        // compiler does for the literal.
        EXPECT_EQ(CurveFile::ReadNumber(c.line), c.value);
    }
}

TEST(CurveFile, AcceptsAndRefusesWholeFiles) {
    struct Case {
        const char* name;
        std::string text;
        bool reflectance;
        bool accepted;
        double first;
        double last;
    };
    // The odd line is number 201 of 401, so its value has index 200. The two texts differ just in
    // that line and test the upper limit from both sides.
    std::string mixed = Lines("0.5", 200) + "2.00001\r\n" + Lines("0.5", 200);
    std::string two = Lines("0.5", 200) + "2.0\r\n" + Lines("0.5", 200);
    // Reflectances are loaded as percent, so 0.5 in the file is expected as 50, whereas light
    // quantities keep their value. For refused texts the last two numbers are not looked at.
    const std::vector<Case> cases = {
        {"401 reflectance lines, CR LF", Lines("0.50000", 401), true, true, 50.0, 50.0},
        {"LF only", Lines("0.25", 401, "\n"), true, true, 25.0, 25.0},
        {"CR CR LF", Lines("0.25", 401, "\r\r\n"), true, true, 25.0, 25.0},
        {"400 lines", Lines("1.000e-003", 400), false, false, 0, 0},
        {"402 lines: the 402nd is not read", Lines("1.000e-003", 401) + "not a number\r\n", false, true, 0.001, 0.001},
        {"the last line without its end", Lines("0.5", 400) + "0.75", true, true, 50.0, 75.0},
        {"a reflectance above 2", mixed, true, false, 0, 0},
        {"a reflectance of 2", two, true, true, 50.0, 50.0},
        {"a reflectance of 0", "0\r\n" + Lines("0.5", 400), true, false, 0, 0},
        {"a light-source line without a number loads 0", "dark\r\n" + Lines("2.5e+002", 400), false, true, 0.0, 250.0},
        {"a reflectance line without a number", "dark\r\n" + Lines("0.5", 400), true, false, 0, 0},
        {"an overflowing light quantity", "1e999\r\n" + Lines("1", 400), false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A value that no case expects, so that a refused text which still wrote to the vector
        // would be noticed.
        std::vector<double> values{-1.0};
        EXPECT_EQ(CurveFile::Parse(c.text, c.reflectance, values), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(values, std::vector<double>{-1.0});  // untouched
            continue;
        }
        // Has to stop the test, because front and back need a vector that is not empty.
        ASSERT_EQ(values.size(), 401u);
        EXPECT_DOUBLE_EQ(values.front(), c.first);
        EXPECT_DOUBLE_EQ(values.back(), c.last);
    }
    std::vector<double> two401;
    ASSERT_TRUE(CurveFile::Parse(two, true, two401));
    EXPECT_DOUBLE_EQ(two401[200], 200.0);
}

TEST(CurveFile, WritesFiveDecimalsOrAThreeDigitExponentWithCrLf) {
    // The writer takes reflectance in percent and divides by 100, so 50.0 becomes "0.50000". Light
    // quantities are written as they are.
    EXPECT_EQ(CurveFile::Format(std::vector<double>(401, 50.0), true), Lines("0.50000", 401));
    EXPECT_EQ(CurveFile::Format(std::vector<double>(401, 0.001), false), Lines("1.000e-003", 401));
    struct Case {
        double value;
        const char* line;
    };
    // Three decimals remain in the mantissa, so 12345.678 rounds to 1.235e+004. Shorter exponents
    // are padded to three digits, and 1e-100 already has them.
    const Case cases[] = {
        {12345.678, "1.235e+004\r\n"}, {0.0, "0.000e+000\r\n"}, {1e-100, "1.000e-100\r\n"}, {-2.5, "-2.500e+000\r\n"},
    };
    dialog_test::GermanUser german;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CurveFile::Format({c.value}, false), c.line);
    }
    // 12.345678 percent is 0.12345678, which rounds to five decimals as 0.12346.
    EXPECT_EQ(CurveFile::Format({12.345678}, true), "0.12346\r\n");
}

TEST(CurveFile, SavedFilesReadBackByAnotherReader) {
    testing_support::TempHome home("spectrum-file");
    struct Case {
        const char* name;
        bool reflectance;
        std::vector<double> values;
    };
    std::vector<double> ramp;
    // The ramp stays above 0 and below 2, the limits for reflectance, so that the file can be
    // loaded again further down.
    for (int i = 0; i < 401; ++i) ramp.push_back(0.25 + i * 0.004);  // 0.25 .. 1.85
    std::vector<double> light;
    for (int i = 0; i < 401; ++i) light.push_back(0.001 * (i + 1));
    const std::vector<Case> cases = {
        {"reflectance.wcb", true, ramp},
        {"light.lrv", false, light},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (home / c.name).string();
        std::vector<double> percent = c.values;
        // Save expects percent, so the scaled copy goes in and the file should hold c.values
        // again.
        if (c.reflectance)
            for (double& v : percent) v *= 100.0;
        CurveFile::Save(path, percent, c.reflectance);
        const std::vector<double> read = ReadWithPython(path);
        // ReadWithPython returns an empty vector when the script fails, so this also catches a
        // failed run before the loop.
        ASSERT_EQ(read.size(), 401u);
        // The tolerance is relative: rounding a mantissa of at least 1 to three decimals changes
        // the value by at most 5e-4 of itself.
        for (std::size_t i = 0; i < read.size(); ++i) EXPECT_NEAR(read[i], c.values[i], c.values[i] * 5e-4) << i;
        std::vector<double> again;
        CurveFile::LoadResult result = CurveFile::LoadResult::Invalid;
        ASSERT_TRUE(CurveFile::Load(path, c.reflectance, again, result));
        // Writing the loaded values once more has to give the same bytes, so a load and save cycle
        // does not let the numbers drift.
        EXPECT_EQ(CurveFile::Format(again, c.reflectance), FileText(path));
    }
    std::vector<double> none;
    // Starts as Loaded, so the CannotOpen expected below must have been set by the failing call.
    CurveFile::LoadResult result = CurveFile::LoadResult::Loaded;
    EXPECT_FALSE(CurveFile::Load((home / "missing.lrv").string(), false, none, result));
    EXPECT_EQ(result, CurveFile::LoadResult::CannotOpen);
    bool refused = false;
    try {
        CurveFile::Save((home / "no/such/folder.lrv").string(), light, false);
    } catch (CFileException* error) {
        refused = true;
        // MFC exceptions are caught by pointer, and the handler releases them with Delete.
        error->Delete();
    }
    EXPECT_TRUE(refused);
    // A failed save must not leave behind the folders that were missing from the path.
    EXPECT_FALSE(std::filesystem::exists(home / "no"));
}
