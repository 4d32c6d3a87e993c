// pavex-host and several clients at once, over plain loopback sockets: one instrument with one error queue
// and one set of status registers that every client reads and changes, and what becomes of the lines a
// client sent before it closed (run, up to a bound; the rest dropped and written to the error log).

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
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

constexpr const char* kUndefinedHeader = "-113,\"Undefined header;NOSUCH:COMMAND\"";

class PavexHostClients : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_host.Start(error)) << error;
        m_port = static_cast<std::uint16_t>(std::stoi(m_host.Port()));
    }
    void TearDown() override { EXPECT_EQ(m_host.Terminate(), 0); }

    // The error log's lines that name the text.
    std::vector<std::string> LoggedLines(const std::string& text) const {
        std::ifstream log(m_home / "ErrorLog.txt");
        std::vector<std::string> found;
        for (std::string line; std::getline(log, line);) {
            if (line.find(text) != std::string::npos)
                found.push_back(line);
        }
        return found;
    }

    testing_support::TempHome m_home{"pavex-host-clients"};
    HostProcess m_host;
    std::uint16_t m_port = 0;
};

// IEEE 488.2 gives a device one status structure; the generator is one device, whichever connection asks.
TEST_F(PavexHostClients, EveryClientReadsAndChangesTheOneErrorQueueAndStatusOfTheInstrument) {
    ScpiTcpClient first(m_port);
    ScpiTcpClient second(m_port);
    ASSERT_TRUE(first.isConnected() && second.isConnected());

    // An error one client caused is read by the other, once.
    ASSERT_TRUE(first.sendAll("NOSUCH:COMMAND\n"));
    EXPECT_EQ(Ask(first, "*ESR?"), "32");  // command error (bit 5); reading empties the register
    EXPECT_EQ(Ask(second, "SYST:ERR?"), kUndefinedHeader);
    EXPECT_EQ(Ask(first, "SYST:ERR?"), kNoError);

    // The enable registers are the instrument's: what one client sets, the other reads. (Each client's line
    // has run once a query behind it on the same connection has its answer.)
    ASSERT_TRUE(second.sendAll("*ESE 32;*SRE 16\n"));
    EXPECT_EQ(Ask(second, "*OPC?"), "1");
    EXPECT_EQ(Ask(first, "*ESE?"), "32");
    EXPECT_EQ(Ask(first, "*SRE?"), "16");

    // An event one client caused shows in the other's status byte; the other's *CLS clears it for both.
    ASSERT_TRUE(first.sendAll("NOSUCH:COMMAND\n"));
    EXPECT_EQ(Ask(first, "*OPC?"), "1");
    // Error queue not empty (bit 2) and an enabled standard event (bit 5); message available (bit 4, the
    // one enabled for a request) is not set before the answer is made, so no request (bit 6).
    EXPECT_EQ(Ask(second, "*STB?"), "36");
    ASSERT_TRUE(second.sendAll("*CLS\n"));
    EXPECT_EQ(Ask(second, "*OPC?"), "1");
    EXPECT_EQ(Ask(first, "*STB?"), "0");
    EXPECT_EQ(Ask(first, "SYST:ERR?"), kNoError);
}

// Lines sent just before closing run, as a client that sends its settings and leaves expects.
TEST_F(PavexHostClients, AClientThatSendsItsLinesAndClosesAtOnceHasThemAllRun) {
    // 60 KiB of lines, the setting last.
    std::string lines;
    while (lines.size() < 60 * 1024)
        lines += "*ESE 1;*SRE 1\n";
    lines += std::string(kSetting) + " 42\n";
    {
        ScpiTcpClient leaving(m_port);
        ASSERT_TRUE(leaving.sendAll(lines));
    }
    ScpiTcpClient asking(m_port);
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::optional<std::string> value;
    while ((value = Ask(asking, std::string(kSetting) + "?")) != "42" && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(value, "42") << "the last line of the client that closed did not run";
    EXPECT_EQ(LoggedLines("were not run"), std::vector<std::string>{});
}

// A client that floods the instrument with settings and then closes stops setting it soon: once its close
// has reached the host, at most 64 KiB more of what it sent is read and run; the rest is dropped, and the
// error log says so. (Whether anything is left to drop depends on how much the host's system took in
// before the close came; the exact bound is ScpiTcpConnectionTest's. The close comes behind all that the
// client's system had taken to send: the flooder's send buffer is kept small here, as the system would
// let it grow to megabytes that reach the host first.)
TEST_F(PavexHostClients, AClosedFloodersLinesRunUpTo64KiBPastItsClose) {
    // Line n sets *ESE to n mod 256 and *SRE to the next seven bits of n, bit 6 (which *SRE keeps clear)
    // left out: the pair read back tells how many lines have run, modulo 32,768.
    constexpr int kCount = 256 * 128;
    const auto lineOf = [](int n) {
        const int high = (n / 256) % 128;
        return "*ESE " + std::to_string(n % 256) + ";*SRE " + std::to_string((high & 63) | ((high & 64) << 1)) + "\n";
    };
    const auto countOf = [](const std::string& ese, const std::string& sre) {
        const int enable = std::stoi(sre);
        return std::stoi(ese) + 256 * ((enable & 63) | ((enable & 128) >> 1));
    };
    ScpiTcpClient asking(m_port);
    const auto linesRun = [&] {
        const std::optional<std::string> ese = Ask(asking, "*ESE?");
        const std::optional<std::string> sre = Ask(asking, "*SRE?");
        return ese && sre ? countOf(*ese, *sre) : -1;
    };
    ASSERT_EQ(linesRun(), 0);

    constexpr int kSendBuffer = 128 * 1024;
    ScpiTcpClient flooding(m_port, 0, kSendBuffer);
    std::atomic<bool> bStop{false};
    std::thread flood([&] {
        std::string chunk;
        for (int n = 1; !bStop; n = n % (kCount - 1) + 1) {
            chunk += lineOf(n);
            if (chunk.size() >= 16 * 1024) {
                if (!flooding.sendAll(chunk))
                    return;
                chunk.clear();
            }
        }
    });
    // The host runs the lines slower than they come: within a second what its system takes is full.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    bStop = true;
    flooding.shutdownSending();  // the close; it also ends a send the host holds back
    flood.join();
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (flooding.unacknowledgedBytes() > 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(flooding.unacknowledgedBytes(), 0u) << "the close did not reach the host";
    const int atTheClose = linesRun();
    ASSERT_GE(atTheClose, 0);
    flooding.close();

    // The host runs thousands of such lines a second: a count that stays for a second is the last.
    int atTheEnd = atTheClose;
    for (int previous = -1; atTheEnd != previous && std::chrono::steady_clock::now() < end;) {
        previous = atTheEnd;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        atTheEnd = linesRun();
    }
    // Past the close: the host's last read before it (64 KiB at most) and 64 KiB after it, in the shortest
    // lines, and the line of the flood that the question for the count waited for.
    const int runAfterTheClose = (atTheEnd - atTheClose + kCount) % kCount;
    const int shortestLine = static_cast<int>(lineOf(1).size());
    EXPECT_LE(runAfterTheClose, 2 * 64 * 1024 / shortestLine + 1);
    EXPECT_EQ(Ask(asking, "SYST:ERR?"), kNoError);
}

}  // namespace
