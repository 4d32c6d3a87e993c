// The "UCPS" writing of level factors: order, formats and the stop at the first refused command.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "LevelCoefficientWriter.h"
#include "FrameworkIds.h"

namespace {

using framework_ids::kSpectrumPoints;

// Records every command; refuses the one at index m_refuseAt with code 7.
class RecordingChannel : public LevelCommandChannel {
public:
    // Indexes count from 0, so -1 matches no command and the channel accepts them all.
    explicit RecordingChannel(int refuseAt) : m_refuseAt(refuseAt) {}

    // The command is recorded before the answer is chosen, so a refused command is still the last
    // entry in the list.
    int doCommunication(const CString& command, CString& reply, int timeoutSeconds, bool statusReply) override {
        m_commands.emplace_back(command.GetString());
        m_timeouts.push_back(timeoutSeconds);
        m_checked.push_back(statusReply);
        reply = "OK00";
        // The index of the current command is the size less one: with m_refuseAt 57, the 58th
        // command makes the size 58 and gets code 7.
        return static_cast<int>(m_commands.size()) - 1 == m_refuseAt ? 7 : 0;
    }
    CString doubleToHex(double value) override {
        // Narrowed to single precision first, because the text carries the 32 bits of a float;
        // memcpy then takes those bits without converting the value.
        const float single = static_cast<float>(value);
        std::uint32_t bits = 0;
        std::memcpy(&bits, &single, sizeof bits);
        char text[16];
        std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(bits));
        return CString(text);
    }

    // The three lists grow together, so one index refers to the same command in each.
    std::vector<std::string> m_commands;
    std::vector<int> m_timeouts;
    std::vector<bool> m_checked;

private:
    int m_refuseAt;
};

TEST(LevelCoefficientWriterTest, WritesFactorsIdAndCommitInOrder) {
    std::vector<double> factors(kSpectrumPoints, 1.0);
    factors[400] = 0.5;
    RecordingChannel channel(-1);
    EXPECT_EQ(level_calibration::sendLevelCoefficients(channel, 3, " Lamp A ", factors), 0);

    // 401 factors, one id and one commit make 403 commands, with the commit at index 402. The
    // assertion stops the test before a short list is indexed.
    ASSERT_EQ(channel.m_commands.size(), static_cast<std::size_t>(kSpectrumPoints + 2));
    EXPECT_EQ(channel.m_commands[0], "UCPS,1,03,000,3F800000\r\n");     // 1.0f
    EXPECT_EQ(channel.m_commands[57], "UCPS,1,03,057,3F800000\r\n");
    EXPECT_EQ(channel.m_commands[400], "UCPS,1,03,400,3F000000\r\n");   // 0.5f
    EXPECT_EQ(channel.m_commands[401], "UCPS,2,03, Lamp A \r\n");       // the ID as stored
    EXPECT_EQ(channel.m_commands[402], "UCPS,3\r\n");
    for (std::size_t i = 0; i < channel.m_commands.size(); ++i) {
        EXPECT_EQ(channel.m_timeouts[i], 10);
        EXPECT_TRUE(channel.m_checked[i]);
    }
}

TEST(LevelCoefficientWriterTest, StopsAtTheFirstRefusalWithoutCommitting) {
    struct Case {
        const char* name;
        int refuseAt;
        std::string lastSent;
    };
    // The id follows the last factor, so its index is kSpectrumPoints, 401, and the commit comes
    // one later.
    const std::vector<Case> cases = {
        {"factor 57", 57, "UCPS,1,12,057,3F800000\r\n"},
        {"first factor", 0, "UCPS,1,12,000,3F800000\r\n"},
        {"calibration id", kSpectrumPoints, "UCPS,2,12,ID\r\n"},
        {"commit", kSpectrumPoints + 1, "UCPS,3\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingChannel channel(c.refuseAt);
        // The channel's code 7 comes back to the caller unchanged.
        EXPECT_EQ(level_calibration::sendLevelCoefficients(channel, 12, "ID", std::vector<double>(kSpectrumPoints, 1.0)), 7);
        // One more than the refused index: the refused command counts, and nothing may follow it,
        // so a refusal before the last step leaves the commit unsent.
        ASSERT_EQ(channel.m_commands.size(), static_cast<std::size_t>(c.refuseAt + 1));
        EXPECT_EQ(channel.m_commands.back(), c.lastSent);
    }
}

}  // namespace
