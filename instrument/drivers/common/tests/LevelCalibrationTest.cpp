// The level factors of both instrument families and the reference spectrum files ("lrv").

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GermanLocale.h"
#include "LevelCoefficients.h"
#include "LevelReferenceFile.h"
#include "TempHome.h"
#include "mfc/CFileException.h"
#include "FrameworkIds.h"

namespace {

using framework_ids::kSpectrumPoints;
constexpr int kProbe = 7;   // the index a case changes; every other index has the ratio 1

// Binary mode keeps CR and LF as they are in the file, so the line ends can be compared too. A
// file that cannot be opened gives an empty string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opening for output empties an existing file, so each case replaces the text of the one before;
// the stream closes on return and the bytes are there for the reader.
void writeBytes(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Every line gets CR LF, the last one included.
std::string lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\r\n";
    return text;
}

TEST(LevelCoefficientsTest, BothFamiliesApplyTheirOwnLimits) {
    struct Case {
        const char* name;
        double reference;
        double measured;
        bool ok40;
        double factor40;
        bool ok30;
        double factor30;
    };
    // The Varo-40 accepts ratios from 0.001 to 1000, both ends included; outside them it returns
    // false and stores a limit, as 1000.0001 gives 1000. A zero measurement gives the lower limit,
    // not the upper. The Varo-30 accepts ratios from 0 to 1e7 and stores them unchanged, takes a
    // zero measurement as factor 0, and fails on a negative ratio or one above 1e7.
    const std::vector<Case> cases = {
        {"zero measurement", 1.0, 0.0, false, 0.001, true, 0.0},
        {"ratio exactly 0.001", 0.001, 1.0, true, 0.001, true, 0.001},
        {"ratio exactly 1000", 1000.0, 1.0, true, 1000.0, true, 1000.0},
        {"ratio 1000.0001", 1000.0001, 1.0, false, 1000.0, true, 1000.0001},
        {"reference 0", 0.0, 2.0, false, 0.001, true, 0.0},
        {"ratio 1e7", 1e7, 1.0, false, 1000.0, true, 1e7},
        {"negative ratio", 1.0, -4.0, false, 0.001, false, 0.0},
        {"ratio above 1e7", 2e7, 1.0, false, 1000.0, false, 0.0},
        {"ordinary ratio", 3.0, 4.0, true, 0.75, true, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Equal values everywhere give the ratio 2.0 / 2.0 = 1, so any other factor can come only
        // from the probe index.
        std::vector<double> reference(kSpectrumPoints, 2.0);
        std::vector<double> measured(kSpectrumPoints, 2.0);
        reference[kProbe] = c.reference;
        measured[kProbe] = c.measured;

        std::vector<double> factors;
        EXPECT_EQ(level_calibration::calcLevelCoefficientsVaro40(reference, measured, factors), c.ok40);
        ASSERT_EQ(factors.size(), static_cast<std::size_t>(kSpectrumPoints));
        EXPECT_DOUBLE_EQ(factors[kProbe], c.factor40);
        // The Varo-40 computes every index even after a failure.
        EXPECT_DOUBLE_EQ(factors[kProbe + 1], 1.0);
        EXPECT_DOUBLE_EQ(factors[kSpectrumPoints - 1], 1.0);

        // The same vector is passed again, still full of the Varo-40 factors. The 0.0 expected
        // behind a failing index therefore also shows that old contents are cleared.
        EXPECT_EQ(level_calibration::calcLevelCoefficientsVaro30(reference, measured, factors), c.ok30);
        ASSERT_EQ(factors.size(), static_cast<std::size_t>(kSpectrumPoints));
        if (c.ok30) {
            EXPECT_DOUBLE_EQ(factors[kProbe], c.factor30);
            EXPECT_DOUBLE_EQ(factors[kSpectrumPoints - 1], 1.0);
        } else {
            // The Varo-30 stops at the failing index.
            EXPECT_DOUBLE_EQ(factors[kProbe - 1], 1.0);
            EXPECT_DOUBLE_EQ(factors[kProbe + 1], 0.0);
        }
    }
}

// The measurement has one value too few, 400 instead of 401. The last call turns this round with a
// full measurement and an empty reference.
TEST(LevelCoefficientsTest, ShortMeasurementFailsInBothFamilies) {
    const std::vector<double> reference(kSpectrumPoints, 1.0);
    const std::vector<double> measured(kSpectrumPoints - 1, 1.0);
    std::vector<double> factors;
    EXPECT_FALSE(level_calibration::calcLevelCoefficientsVaro40(reference, measured, factors));
    EXPECT_FALSE(level_calibration::calcLevelCoefficientsVaro30(reference, measured, factors));
    EXPECT_FALSE(level_calibration::calcLevelCoefficientsVaro30({}, std::vector<double>(kSpectrumPoints, 1.0), factors));
}

TEST(LevelCoefficientsTest, UntouchedGridAgainstATypicalSpectrumStaysInLimits) {
    const std::vector<double> reference(kSpectrumPoints, 0.001);
    std::vector<double> measured(kSpectrumPoints);
    // The measurement rises in a straight line from 0.000002 at index 0 to 1.0 at index 400.
    // Against the constant reference 0.001 the factors fall from 0.001 / 0.000002 = 500 to 0.001,
    // which is the lower limit and still accepted.
    for (int i = 0; i < kSpectrumPoints; ++i)
        measured[i] = 0.000002 + (1.0 - 0.000002) * i / (kSpectrumPoints - 1);
    std::vector<double> factors;
    EXPECT_TRUE(level_calibration::calcLevelCoefficientsVaro40(reference, measured, factors));
    EXPECT_DOUBLE_EQ(factors[0], 500.0);
    EXPECT_DOUBLE_EQ(factors[kSpectrumPoints - 1], 0.001);
}

TEST(LevelReferenceFileTest, WritesThreeDigitExponentsWithPointAndCrLf) {
    // Must be in force before the file is written: the test is about a point being written
    // although the locale uses a comma. Without that locale it would show nothing, hence the skip.
    GermanLocale german;
    if (!german.installed())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    testing_support::TempHome home("lrv");
    const std::string path = (home / "ref.lrv").string();
    // The first five values cover the formats; the other 396 lines repeat 0.001.
    std::vector<double> values(kSpectrumPoints, 0.001);
    values[1] = 12345.678;
    values[2] = -0.5;
    values[3] = 0.0;
    values[4] = 1e-100;
    level_reference::writeLevelFile(CString(path.c_str()), values);

    const std::string expected = "1.000e-003\r\n"     // 380 nm
                                 "1.235e+004\r\n"     // rounded to four digits
                                 "-5.000e-001\r\n"    // negative
                                 "0.000e+000\r\n"     // zero
                                 "1.000e-100\r\n"     // a three-digit exponent as it is
                                 + lines(kSpectrumPoints - 5, "1.000e-003");
    EXPECT_EQ(readBytes(path), expected);

    std::vector<double> back;
    ASSERT_TRUE(level_reference::readLevelFile(CString(path.c_str()), back));
    ASSERT_EQ(back.size(), static_cast<std::size_t>(kSpectrumPoints));
    EXPECT_DOUBLE_EQ(back[0], 0.001);
    // The file keeps four significant digits, so 12345.678 comes back as 1.235e4.
    EXPECT_DOUBLE_EQ(back[1], 12350.0);
    EXPECT_DOUBLE_EQ(back[2], -0.5);
    EXPECT_DOUBLE_EQ(back[4], 1e-100);
}

TEST(LevelReferenceFileTest, ReadsLikeAtofAndNeeds401Lines) {
    // There is no skip here: the cases hold in the plain locale as well, and the comma locale,
    // where installed, makes them stricter.
    GermanLocale german;
    testing_support::TempHome home("lrv");
    const std::string path = (home / "ref.lrv").string();
    std::vector<double> values;

    struct Case {
        const char* name;
        std::string text;
        bool ok;
        double first;
        double last;
    };
    // A number ends at the first character that does not belong to it: "1,5" gives 1.0 even under
    // the comma locale, "7.5abc" gives 7.5 and "x" gives 0.0. The 402nd line with its 9 is
    // ignored, so the last value stays 0.0025.
    const std::vector<Case> cases = {
        {"400 lines", lines(kSpectrumPoints - 1, "1.0"), false, 0.0, 0.0},
        {"402 lines use the first 401", lines(kSpectrumPoints, "2.5e-3") + "9\r\n", true, 0.0025, 0.0025},
        {"LF only, leading blanks and trailing text", "  7.5abc\n" + lines(kSpectrumPoints - 1, "1,5"), true, 7.5, 1.0},
        {"line without a number", "x\r\n" + lines(kSpectrumPoints - 1, "3e+0004"), true, 0.0, 30000.0},
        {"empty file", "", false, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, c.text);
        EXPECT_EQ(level_reference::readLevelFile(CString(path.c_str()), values), c.ok);
        // The vector has its full size after a failed read too, though its contents are compared
        // only when the read succeeds.
        ASSERT_EQ(values.size(), static_cast<std::size_t>(kSpectrumPoints));
        if (c.ok) {
            EXPECT_DOUBLE_EQ(values[0], c.first);
            EXPECT_DOUBLE_EQ(values[kSpectrumPoints - 1], c.last);
        }
    }
}

TEST(LevelReferenceFileTest, MissingFileRaisesTheFileException) {
    testing_support::TempHome home("lrv");
    std::vector<double> values;
    // Starts at a value that is no cause of a file exception, so the test also fails if nothing is
    // thrown.
    int cause = -1;
    try {
        level_reference::readLevelFile(CString((home / "absent.lrv").string().c_str()), values);
    } catch (CFileException* e) {
        // Copied before Delete, which frees the exception object; MFC throws these by pointer and
        // the catcher has to release them.
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CFileException::fileNotFound);
}

}  // namespace
