// A calibration channel read from the instrument's replies and kept in a channel file, in the "C"
// conventions whatever the user's locale.

#include <gtest/gtest.h>

#include "ChannelRecord.h"
#include "Varo20Fixture.h"

using zeltvaro20::ChannelFileResult;
using zeltvaro20::ChannelRecord;

// Takes a channel record through its two sources: the instrument's header reply, cut at fixed
// positions, and the text of a channel file, written and parsed again. Positions matter because ID
// and info fields may contain commas themselves, so splitting at commas would shift everything
// behind them.
TEST(Varo20ChannelRecord, TheHeaderReplyIsReadAtItsPositions) {
    // "OK00," channel "03", mode digit at 8, observer digit at 10, ID in 12..20, fields of 16 from 22 every 17.
    const CString reply(
        "OK00,03,2,1,  CAL, A ,"
        "field one       ,f2              ,f3              ,f4              ,f5              ,"
        "f6              ,f7              ,f8              ,      last,field");
    ChannelRecord record;
    ASSERT_TRUE(zeltvaro20::readChannelHeader(reply, record));
    EXPECT_EQ(record.modeNumber, 2);
    EXPECT_EQ(record.observerNumber, 1);
    // Only the blanks in front are removed from the ID; its trailing blank stays, and the info
    // fields keep all of theirs.
    EXPECT_EQ(record.id, "CAL, A ");
    EXPECT_EQ(record.info[0], "field one       ");
    EXPECT_EQ(record.info[8], "      last,field");

    // This reply ends at position 8, before the observer digit, and is refused.
    EXPECT_FALSE(zeltvaro20::readChannelHeader(CString("OK00,03,2"), record));
}

TEST(Varo20ChannelRecord, AFileWrittenUnderACommaLocaleReadsBackTheSame) {
    CommaLocale comma;
    ASSERT_TRUE(comma.active());
    ChannelRecord record;
    record.modeNumber = 1;
    record.observerNumber = 3;
    record.id = "ONE";
    for (auto& info : record.info)
        info = "            info";
    // These numbers lose nothing in six decimals, so the comparisons after reading back can be
    // exact.
    record.target = {0.5, 1234.25, 9.9999e10};
    record.setting = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0.125};

    const std::string text = zeltvaro20::channelFileText("4000001", record);
    EXPECT_NE(text.find("\n1234.250000\n"), std::string::npos);
    EXPECT_NE(text.find("\n99999000000.000000\n"), std::string::npos);

    ChannelRecord read;
    ASSERT_EQ(zeltvaro20::parseChannelFile(text, "4000001", read), ChannelFileResult::Ok);
    EXPECT_EQ(read.id, "ONE");
    EXPECT_EQ(read.observerNumber, 3);
    EXPECT_EQ(read.target, record.target);
    EXPECT_EQ(read.setting, record.setting);
    // The text is the same; only the expected body number differs, and that alone refuses the
    // file.
    EXPECT_EQ(zeltvaro20::parseChannelFile(text, "4000002", read), ChannelFileResult::OtherBody);
}
