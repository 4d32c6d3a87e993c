// The three user adapter memories: 40 values and a comment each, read with "alr" and written with "als".

#include <array>

#include "Varo20Fixture.h"

namespace {

using Values = std::array<double, 40>;

// Values whose text takes each of the three widths of decimals, and some that need no decimals.
Values sampleValues() {
    Values values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = 0.25 * static_cast<double>(i + 1);
    values[1] = 123456789.0;   // from 1e8 without decimals
    values[2] = 12345678.9;    // from 1e7 with one
    values[3] = 1234567.89;    // below with two
    values[39] = -1.0;
    return values;
}

}  // namespace

TEST_F(Varo20Test, AnAdapterMemoryIsWrittenInEightLinesOfFiveValues) {
    CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "de_DE.UTF-8 is not installed (scripts/setup makes it)";
    connectOne();
    const Values values = sampleValues();

    ASSERT_EQ(strategy().setAdapterLens(1, values.data(), "YNclose-up 12mm"), 0);

    const std::vector<std::string> sent = commands();
    ASSERT_EQ(sent.size(), 9u);
    // The comment right-aligned in 20 characters; each value ten wide, fewer decimals the larger it is.
    EXPECT_EQ(sent[0], "als,1,     YNclose-up 12mm");
    EXPECT_EQ(sent[1], "cnt,      0.25, 123456789,12345678.9,1234567.89,      1.25");
    EXPECT_EQ(sent[8], "cnt,      9.00,      9.25,      9.50,      9.75,     -1.00");
    auto lock = body().lockModel();
    const auto& memory = body().model().adapters[1];
    EXPECT_EQ(memory.comment, "     YNclose-up 12mm");
    EXPECT_EQ(memory.values[1], 123456789.0);
    EXPECT_EQ(memory.values[2], 12345678.9);
    EXPECT_EQ(memory.values[39], -1.0);
}

TEST_F(Varo20Test, AnAdapterMemoryReadsBackAsWritten) {
    CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "de_DE.UTF-8 is not installed (scripts/setup makes it)";
    connectOne();
    const Values written = sampleValues();
    ASSERT_EQ(strategy().setAdapterLens(2, written.data(), "YNlens"), 0);
    forget();

    Values read{};
    CString comment;
    ASSERT_EQ(strategy().checkAdapterLens(2, read.data(), comment), 0);

    EXPECT_EQ(commands(), (std::vector<std::string>{"alr,2", "cnt"}));
    EXPECT_EQ(comment, "YNlens");
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(read[i], written[i]);
    }
}

TEST_F(Varo20Test, ACommentThatWouldMoveTheFieldsIsRefused) {
    connectOne();
    const Values values = sampleValues();
    for (const char* comment : {"YN,two fields", "YN\r\nMAD", "YN twenty-one letters"}) {
        SCOPED_TRACE(comment);
        EXPECT_EQ(strategy().setAdapterLens(0, values.data(), comment), 10);
    }
    EXPECT_TRUE(commands().empty());
}

TEST_F(Varo20Test, ARefusedLineEndsTheWriteAndTheMemoryKeepsWhatItHeld) {
    connectOne();
    // The third line begins with value 11, 2.75.
    body().kit().injectFault(instrumentkit::Fault::errorReply("ER15", "cnt,      2.75"));
    const Values values = sampleValues();

    EXPECT_EQ(strategy().setAdapterLens(0, values.data(), "NY"), 10);

    EXPECT_EQ(commands().size(), 4u);
    auto lock = body().lockModel();
    EXPECT_EQ(body().model().adapters[0].values[0], -1.0);
}

TEST_F(Varo20Test, AnEmptyAdapterMemoryReadsFirstValueMinusOne) {
    connectOne();
    Values read{};
    CString comment;
    ASSERT_EQ(strategy().checkAdapterLens(0, read.data(), comment), 0);
    EXPECT_EQ(read[0], -1.0);
    EXPECT_EQ(read[39], -1.0);
    EXPECT_EQ(comment, "");
}
