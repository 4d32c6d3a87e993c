// pavex-host and the limits of what one client sends and asks for, over a plain loopback socket: a block's
// bytes are data whatever they hold, however long the block and however its bytes arrive; a line longer
// than 64 KiB is refused whole; a line whose answers pass 4 MiB loses its answers but not its commands.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PavexHostProcess.h"
#include "PavexHostScpi.h"
#include "ScpiTcpClient.h"
#include "TempHome.h"

namespace {

using pavexhosttest::Ask;
using pavexhosttest::HostProcess;
using pavexhosttest::kNoError;
using pavexhosttest::kSetting;
using scpitest::ScpiTcpClient;

constexpr const char* kIdentification = "Brantel,PavexFSoft,0,02.00.00.00";
constexpr const char* kTooMuchData = "-223,\"Too much data\"";

// A definite-length block of size bytes (IEEE 488.2: '#', the count of length digits, the length, the
// bytes). Its bytes run through every byte value, quotes, '#' and digits among them, and hold a line feed
// followed by a command that sets kSetting to 77 three quarters in and again near the end.
std::string BlockHoldingACommand(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7) % 256);
    const std::string command = std::string("\n") + kSetting + " 77\n";
    bytes.replace(size * 3 / 4, command.size(), command);
    bytes.replace(size - 100, command.size(), command);
    const std::string length = std::to_string(size);
    return "#" + std::to_string(length.size()) + length + bytes;
}

// The entries of the error queue up to "no error", which is left out; at most 20.
std::vector<std::string> ErrorQueue(ScpiTcpClient& client) {
    std::vector<std::string> entries;
    for (int i = 0; i < 20; ++i) {
        if (!client.sendAll("SYST:ERR?\n"))
            break;
        const std::optional<std::string> entry = client.readLine();
        if (!entry || *entry == kNoError)
            break;
        entries.push_back(*entry);
    }
    return entries;
}

class PavexHostMessageLimits : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_host.Start(error)) << error;
        m_client.emplace(static_cast<std::uint16_t>(std::stoi(m_host.Port())));
        ASSERT_TRUE(m_client->isConnected());
    }
    void TearDown() override {
        m_client.reset();
        EXPECT_EQ(m_host.Terminate(), 0);
    }

    testing_support::TempHome m_home{"pavex-host-limits"};
    HostProcess m_host;
    std::optional<ScpiTcpClient> m_client;
};

TEST_F(PavexHostMessageLimits, ABlocksBytesNeverRunAsCommandsAndALineOver64KiBIsRefusedWhole) {
    std::string clears;
    for (int i = 0; i < 12000; ++i) clears += "*CLS;";
    struct Case {
        const char* what;
        std::string before;  // what the line holds before the EEPROM write
        std::size_t blockSize;
        std::size_t pieceSize;  // 0: the line in one send
        bool bTooLong;
    };
    const Case cases[] = {
        {"10,000 bytes whole", "", 10000, 0, false},
        {"10,000 bytes in 4 KiB pieces", "", 10000, 4096, false},
        {"10,000 bytes one by one", "", 10000, 1, false},
        {"70,000 bytes whole", "", 70000, 0, true},
        {"70,000 bytes in 4 KiB pieces", "", 70000, 4096, true},
        {"70,000 bytes one by one", "", 70000, 1, true},
        {"200,000 bytes whole", "", 200000, 0, true},
        {"200,000 bytes in 4 KiB pieces", "", 200000, 4096, true},
        {"200,000 bytes one by one", "", 200000, 1, true},
        {"10,000 bytes after 12,000 *CLS", clears, 10000, 0, true},
    };
    ScpiTcpClient& client = *m_client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Ask(client, std::string(kSetting) + " 0;" + kSetting + "?"), "0");
        const std::string block = BlockHoldingACommand(c.blockSize);
        const std::string line = c.before + "DIAG:EEPR GBB,1," + block + "\n";
        ASSERT_TRUE(c.pieceSize == 0 ? client.sendAll(line) : client.sendInPieces(line, c.pieceSize));

        EXPECT_EQ(Ask(client, std::string(kSetting) + "?"), "0");
        EXPECT_EQ(ErrorQueue(client), c.bTooLong ? std::vector<std::string>{kTooMuchData} : std::vector<std::string>{});
        if (!c.bTooLong) {
            // The board's EEPROM holds the block's bytes as they were sent.
            ASSERT_TRUE(client.sendAll("DIAG:EEPR? GBB,1\n"));
            EXPECT_EQ(client.readBytes(block.size() + 1), block + "\n");
        }
    }
    EXPECT_EQ(Ask(client, "*IDN?"), kIdentification);
}

// IEEE 488.2's deadlock: the answers are discarded and -430 queued, but the line goes on and its commands
// run; the client is served as before.
TEST_F(PavexHostMessageLimits, ALineWhoseAnswersPass4MiBRunsOnWithoutThemAndQueuesQueryDeadlocked) {
    ScpiTcpClient& client = *m_client;
    const std::string eeprom = BlockHoldingACommand(10000);  // the most the board's EEPROM takes
    ASSERT_TRUE(client.sendAll("DIAG:EEPR GBB,1," + eeprom + "\n" + kSetting + " 0\n"));
    ASSERT_EQ(ErrorQueue(client), std::vector<std::string>{});

    // 420 answers of 10,007 bytes with their separators come to 4,203,359 bytes; 4 MiB is 4,194,304.
    std::string line;
    for (int i = 0; i < 420; ++i) line += ":DIAG:EEPR? GBB,1;";
    line += std::string(kSetting) + " 9;" + kSetting + "?\n";
    ASSERT_TRUE(client.sendAll(line));

    // Nothing of that line's answers comes before the next answer.
    EXPECT_EQ(Ask(client, "*IDN?"), kIdentification);
    EXPECT_EQ(Ask(client, std::string(kSetting) + "?"), "9");
    const std::vector<std::string> errors = ErrorQueue(client);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("-430,\"Query DEADLOCKED")) << errors[0];

    // The connection goes on: a line of answers within the limit comes back whole.
    ASSERT_TRUE(client.sendAll("DIAG:EEPR? GBB,1;:DIAG:EEPR? GBB,1\n"));
    EXPECT_EQ(client.readBytes(2 * eeprom.size() + 2), eeprom + ";" + eeprom + "\n");
}

}  // namespace
