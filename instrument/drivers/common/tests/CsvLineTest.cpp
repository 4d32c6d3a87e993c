#include <gtest/gtest.h>

#include <vector>

#include "CsvLine.h"

namespace {

TEST(CsvLine, SplitsRepliesIntoNumberedFields) {
    struct Case {
        const char* reply;
        int count;
        std::vector<const char*> fields;  // fields 1.. in order
    };
    const Case cases[] = {
        {"OK00", 1, {"OK00"}},
        {"OK00,3,1", 3, {"OK00", "3", "1"}},
        {"OK00,12,34\n", 3, {"OK00", "12", "34"}},       // the line feed leaves the last field
        {"OK00,12,\n", 3, {"OK00", "12", ""}},           // third field empty
        {"A,B,", 3, {"A", "B", ""}},                      // nothing after the last comma
        {"", 1, {""}},                                    // an empty reply still has one, empty, field
        {"OK00,7\r\n", 2, {"OK00", "7\r"}},              // the carriage return stays
        {",,", 3, {"", "", ""}},
        {"OK00\n\n", 1, {"OK00\n"}},                     // only one line feed is removed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.reply)));
        const CsvLine line(c.reply);
        EXPECT_EQ(line.getFieldCount(), c.count);
        for (int i = 0; i < static_cast<int>(c.fields.size()); ++i)
            EXPECT_EQ(line.getField(i + 1).str(), c.fields[static_cast<std::size_t>(i)]) << "field " << i + 1;
        EXPECT_EQ(line.getField(c.count + 1).str(), "");  // one past the last field
        EXPECT_EQ(line.getField(0).str(), "");
    }
}

TEST(CsvLine, JoinGivesTheRestOfTheReplyFromAField) {
    struct Case {
        const char* reply;
        int from;
        const char* joined;
    };
    const Case cases[] = {
        {"OK00,AB,CD,EF", 2, "AB,CD,EF"},
        {"OK00,AB,CD,EF", 1, "OK00,AB,CD,EF"},
        {"OK00,AB,CD,EF", 4, "EF"},
        {"OK00,AB,CD,EF", 5, ""},       // beyond the last field
        {"OK00,12,\n", 2, "12,"},       // the empty last field keeps its comma in front
        {"A,B,", 1, "A,B,"},
        {"OK00,AB", 0, ""},             // no field 0 to start from
        {"OK00,AB", -2147483647, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.reply)) + " from " + std::to_string(c.from));
        EXPECT_EQ(CsvLine(c.reply).getField(c.from, true).str(), c.joined);
    }
}

}  // namespace
