// The text calibration records: lens and ND correction files and white reference files. They run under a
// comma-decimal locale: the files keep '.' whatever the user's locale.

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "GermanLocale.h"
#include "LensCorrData.h"
#include "NdCorrData.h"
#include "WhiteCalibrationData.h"
#include "mfc/CFileException.h"
#include "FrameworkIds.h"

namespace {

using framework_ids::kSpectrumPoints;

std::string joined(const std::vector<std::string>& lines, const char* end) {
    std::string text;
    for (const auto& line : lines)
        text += line + end;
    return text;
}

std::vector<std::string> linesOf(const std::string& first, int count, const std::string& rest) {
    std::vector<std::string> lines{first};
    lines.resize(static_cast<std::size_t>(count), rest);
    return lines;
}

// Loads the text into the record: the cause of the CFileException raised, or -1 for none.
int loadText(CObject& record, const std::string& text) {
    CMemFile file;
    archive_bytes::fill(file, archive_bytes::Bytes(text.begin(), text.end()));
    CArchive ar(&file, CArchive::load);
    try {
        record.Serialize(ar);
    } catch (CFileException* e) {
        const int cause = e->m_cause;
        e->Delete();
        ar.Abort();
        return cause;
    }
    ar.Close();
    return -1;
}

std::string storedText(CObject& record) {
    const archive_bytes::Bytes bytes = archive_bytes::stored([&record](CArchive& ar) { record.Serialize(ar); });
    return std::string(bytes.begin(), bytes.end());
}

template <class Record>
class TextCorrDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_locale.installed())
            GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup generates it)";
    }
    GermanLocale m_locale;
};

using TextRecords = ::testing::Types<LensCorrData, NdCorrData>;
TYPED_TEST_SUITE(TextCorrDataTest, TextRecords);

}  // namespace

TYPED_TEST(TextCorrDataTest, LoadsQuotedLinesAndStoresThemBackWithPointsAndCrLf) {
    // The name and the first point quoted, blanks and trailing text around numbers, LF-only line ends.
    std::vector<std::string> lines = linesOf("\"[LENS]\"", 1 + kSpectrumPoints, "1");
    lines[1] = "\"0.25\"";
    lines[2] = "  1.5";
    lines[3] = "2.5 nm";
    lines[4] = "none";
    lines[5] = "1e-3";
    lines[kSpectrumPoints] = "\"\"1024.125\"\"";
    TypeParam record;
    ASSERT_EQ(loadText(record, joined(lines, "\n")), -1);
    EXPECT_EQ(record.getName().str(), "[LENS]");
    const std::vector<float> expected{0.25f, 1.5f, 2.5f, 0.0f, 0.001f, 1.0f};
    for (int i = 0; i < static_cast<int>(expected.size()); ++i)
        EXPECT_EQ(record.getValue(i), expected[static_cast<std::size_t>(i)]) << "point " << i;
    EXPECT_EQ(record.getValue(400), 1024.125f);
    EXPECT_FALSE(record.isValid());

    // "%4.10f" of each single, '.' as the separator, every line ended by CR LF: 402 lines.
    std::vector<std::string> written = linesOf("[LENS]", 1 + kSpectrumPoints, "1.0000000000");
    written[1] = "0.2500000000";
    written[2] = "1.5000000000";
    written[3] = "2.5000000000";
    written[4] = "0.0000000000";
    written[5] = "0.0010000000";
    written[kSpectrumPoints] = "1024.1250000000";
    EXPECT_EQ(storedText(record), joined(written, "\r\n"));

    TypeParam reloaded;
    ASSERT_EQ(loadText(reloaded, storedText(record)), -1);
    for (int i = 0; i < kSpectrumPoints; ++i)
        ASSERT_EQ(reloaded.getValue(i), record.getValue(i)) << "point " << i;
}

TYPED_TEST(TextCorrDataTest, AMissingLineRaisesTheEndOfTheFile) {
    // 401 lines: the name and 400 values.
    TypeParam record;
    EXPECT_EQ(loadText(record, joined(linesOf("[ND1]", kSpectrumPoints, "0.5"), "\r\n")), CFileException::endOfFile);
    // What was read before stays; the missing point was never written.
    EXPECT_EQ(record.getName().str(), "[ND1]");
    EXPECT_EQ(record.getValue(399), 0.5f);
    EXPECT_EQ(record.getValue(400), 0.0f);

    TypeParam empty;
    EXPECT_EQ(loadText(empty, ""), CFileException::endOfFile);
}

TYPED_TEST(TextCorrDataTest, IgnoresLinesAfterThe402nd) {
    std::vector<std::string> lines = linesOf("[ND2]", 1 + kSpectrumPoints, "0.75");
    lines.push_back("9");
    TypeParam record;
    ASSERT_EQ(loadText(record, joined(lines, "\r\n")), -1);
    EXPECT_EQ(record.getValue(400), 0.75f);
}

TEST(WhiteCalibrationData, ReadsTheFirst401ValuesOfAReferenceFile) {
    GermanLocale german;
    std::vector<std::string> lines = linesOf("0.5", kSpectrumPoints + 1, "0.875");
    lines[kSpectrumPoints] = "2";  // a 402nd line
    WhiteCalibrationData white;
    ASSERT_EQ(loadText(white, joined(lines, "\r\n")), -1);
    std::vector<double> expected(kSpectrumPoints, 0.875);
    expected.front() = 0.5;
    EXPECT_EQ(white.getReference(), expected);
    // The factors are the calibration's business, not the file's.
    EXPECT_EQ(white.getFactors(), std::vector<double>(kSpectrumPoints, 1.0));
    EXPECT_FALSE(white.isValid());
}

TEST(WhiteCalibrationData, AShortReferenceFileRaisesTheEndOfTheFile) {
    WhiteCalibrationData white;
    EXPECT_EQ(loadText(white, joined(linesOf("0.5", kSpectrumPoints - 1, "0.25"), "\r\n")), CFileException::endOfFile);
    EXPECT_EQ(white.getReference()[399], 0.25);
    EXPECT_EQ(white.getReference()[400], 1.0);  // as constructed
}

TEST(WhiteCalibrationData, IsNeverWritten) {
    WhiteCalibrationData white;
    EXPECT_EQ(storedText(white), "");
}

TEST(WhiteCalibrationData, ReadsNumberLinesAsAtofInTheCLocale) {
    GermanLocale german;
    struct Case {
        const char* line;
        double value;
    };
    const Case cases[] = {
        {"0.875", 0.875},
        {"\"12.5\"", 12.5},        // quoted
        {"\t -3.25e1", -32.5},     // blanks, sign and exponent
        {"7.5;8", 7.5},            // the longest number at the start
        {"0,5", 0.0},              // a comma ends the number, whatever the locale
        {"", 0.0},
        {"x1", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CMemFile file;
        const std::string text = std::string(c.line) + "\r\n";
        archive_bytes::fill(file, archive_bytes::Bytes(text.begin(), text.end()));
        CArchive ar(&file, CArchive::load);
        WhiteCalibrationData white;
        EXPECT_EQ(white.readDoubleLine(ar), c.value);
        ar.Close();
    }
}
