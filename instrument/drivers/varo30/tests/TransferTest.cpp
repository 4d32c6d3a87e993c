// A spectrum read from the instrument as seven binary blocks or fifteen text lines.

#include <bit>
#include <cstdint>
#include <string>

#include "ArchiveBytes.h"
#include "BinaryBlockFixture.h"
#include "InstrumentState.h"
#include "Varo30Fixture.h"
#include "instrumentkit/Fault.h"
#include "FrameworkIds.h"

using instrumentkit::Fault;

namespace {

using framework_ids::kSpectrumPoints;

// The value at point i of the simulator's ramp spectrum, 0.125 × (i + 1).
double rampValue(int i) { return 0.125 * (i + 1); }

std::vector<std::string> readCommands(int ampersands) {
    std::vector<std::string> expected{"BDR,0,0,1"};
    expected.insert(expected.end(), static_cast<std::size_t>(ampersands), "&");
    return expected;
}

}  // namespace

TEST_F(Varo30Test, BinaryBlocksPackedByPythonReadBackBitExact) {
    connect();
    {
        std::string bytes;
        for (const char* block : binary_spectrum::kBlockHex) {
            const archive_bytes::Bytes blockBytes = archive_bytes::hex(block);
            bytes.append(blockBytes.begin(), blockBytes.end());
        }
        ASSERT_EQ(bytes.size(), 1604u);
        auto lock = sim().lockModel();
        sim().model().lastSpectrumBytes = bytes;
    }
    MeasuringData data;
    data.values = {1.0, 2.0};

    ASSERT_EQ(strategy().getMesBinaryData("BDR,0,0,1\r\n", data), 0);

    ASSERT_EQ(data.values.size(), static_cast<std::size_t>(kSpectrumPoints));
    for (int i = 0; i < kSpectrumPoints; ++i) {
        SCOPED_TRACE(i);
        const double expected = binary_spectrum::kKnownSingles[i];
        EXPECT_EQ(std::bit_cast<std::uint64_t>(data.values[static_cast<std::size_t>(i)]),
                  std::bit_cast<std::uint64_t>(expected));
    }
    EXPECT_EQ(commands(), readCommands(7));
    EXPECT_EQ(data.status.getWarningId(), 0);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);
}

TEST_F(Varo30Test, TheReadCommandsFlagMarksAnUnderexposedSpectrum) {
    connect();
    for (const bool underexposed : {true, false}) {
        SCOPED_TRACE(underexposed);
        {
            auto lock = sim().lockModel();
            sim().model().lastHead.underexposed = underexposed;
        }
        MeasuringData data;
        data.status.setWarning(5, "old");
        ASSERT_EQ(strategy().getMesBinaryData("BDR,0,0,1\r\n", data), 0);
        EXPECT_EQ(data.status.getWarningId(), underexposed ? 16 : 0);
        EXPECT_EQ(data.status.getWarningMessage(), "");
        ASSERT_EQ(data.values.size(), static_cast<std::size_t>(kSpectrumPoints));
        EXPECT_EQ(data.values[400], rampValue(400));
    }
}

TEST_F(Varo30Test, ABlockCutShortEndsTheTransferWithTheValuesBeforeIt) {
    setLinkTimeout(1);
    createStrategy();
    connect();
    {
        auto lock = sim().lockModel();
        sim().model().cutBlock = 4;
        sim().model().cutBlockBytes = 100;
    }
    MeasuringData data;

    EXPECT_EQ(strategy().getMesBinaryData("BDR,0,0,1\r\n", data), -10);

    // Three whole blocks of 60 values; nothing of the fourth.
    ASSERT_EQ(data.values.size(), 180u);
    EXPECT_EQ(data.values[179], rampValue(179));
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 99);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), "");
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_EQ(commands(), readCommands(4));
}

TEST_F(Varo30Test, ARefusedReadCommandReadsNoBlock) {
    connect();
    sim().kit().injectFault(Fault::errorReply("ER20", "BDR"));
    MeasuringData data;
    data.values = {7.0};
    EXPECT_EQ(strategy().getMesBinaryData("BDR,0,0,1\r\n", data), 10);
    EXPECT_EQ(data.values, std::vector<double>{7.0});
    EXPECT_EQ(commands(), readCommands(0));
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"ER20 : No Data Available"});
}

TEST_F(Varo30Test, TextLinesGiveTheSpectrumWhateverTheirLengthUnderACommaLocale) {
    connect();
    CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "de_DE.UTF-8 is not installed (scripts/setup makes it)";
    struct Case {
        int fieldsPerLine;  // on lines 2 to 15; line 16 always carries its 9
        int firstMissing;   // the first field of a line that reads 0; 28 for none
    };
    const Case cases[] = {{28, 28}, {30, 28}, {20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fieldsPerLine);
        {
            auto lock = sim().lockModel();
            sim().model().textFieldsPerLine = c.fieldsPerLine;
        }
        sim().kit().clearTranscript();
        MeasuringData data;

        ASSERT_EQ(strategy().getMesTextData("BDR,0,0,0\r\n", data), 0);

        ASSERT_EQ(data.values.size(), static_cast<std::size_t>(kSpectrumPoints));
        for (int i = 0; i < kSpectrumPoints; ++i) {
            const bool missing = i < 392 && i % 28 >= c.firstMissing;
            ASSERT_EQ(data.values[static_cast<std::size_t>(i)], missing ? 0.0 : rampValue(i)) << i;
        }
        std::vector<std::string> expected{"BDR,0,0,0"};
        expected.insert(expected.end(), 15, "&");
        EXPECT_EQ(commands(), expected);
    }
}

TEST_F(Varo30Test, AnErrorLineEndsTheTextTransfer) {
    connect();
    sim().kit().injectFault(Fault::errorReply("ER20", "&"));
    MeasuringData data;
    EXPECT_EQ(strategy().getMesTextData("BDR,0,0,0\r\n", data), 10);
    EXPECT_TRUE(data.values.empty());
    EXPECT_EQ(commands(), (std::vector<std::string>{"BDR,0,0,0", "&"}));
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);
    EXPECT_TRUE(messageBoxTexts().empty());
}
