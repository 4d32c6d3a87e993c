// pavex-host and the AV player's play window: a client chooses a transport stream, stops it and sets the
// window's start and stop over TCP as SCPI allows; the window never starts after it stops.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "PavexHostProcess.h"
#include "ScpiTcpClient.h"
#include "TempHome.h"

namespace {

using pavexhosttest::HostProcess;
using scpitest::ScpiTcpClient;

// The answer to a query, or the error queue's entry after a command.
std::string AnswerTo(ScpiTcpClient& client, const std::string& message) {
    const bool bQuery = message.find('?') != std::string::npos;
    if (!client.sendAll(message + (bQuery ? "\n" : ";:SYST:ERR?\n")))
        return "(the host closed the connection)";
    return client.readLine().value_or("(no answer)");
}

TEST(PavexHostPlayWindow, TheWindowNeverStartsAfterItStops) {
    testing_support::TempHome home{"pavex-host-window"};
    std::filesystem::create_directories(home / "media");
    std::filesystem::copy_file(std::filesystem::path(PAVEX_TS_FIXTURES) / "two_programs.ts", home / "media/two.ts");

    HostProcess host;
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    ScpiTcpClient client(static_cast<std::uint16_t>(std::stoi(host.Port())));
    ASSERT_TRUE(client.isConnected());
    ASSERT_EQ(AnswerTo(client, "INST:SEL AVPL"), "0,\"No error\"");
    ASSERT_EQ(AnswerTo(client, "AVPL:CONF:PLAY \"two.ts\""), "0,\"No error\"");
    // The window is set while the player stands still.
    ASSERT_EQ(AnswerTo(client, "AVPL:CONF:COMM STOP"), "0,\"No error\"");

    // tools/tsfixtures/make_fixture.sh: 379,572 bytes at a mux rate of 1,000,000 bit/s, a loop of 3.037 s.
    // A new file's window is the whole loop; it stays at least a second long.
    struct Step {
        const char* message;
        const char* answer;
    };
    const Step steps[] = {
        {"AVPL:CONF:SEEK:STAR?", "0.000"},
        {"AVPL:CONF:SEEK:STOP?", "3.037"},
        {"AVPL:CONF:SEEK:STAR? MAX", "2.037"},
        {"AVPL:CONF:SEEK:STOP? MIN", "1.000"},
        {"AVPL:CONF:SEEK:STOP? MAX", "3.037"},
        {"AVPL:CONF:SEEK:STAR 3", "-222,\"Data out of range;AVPL:CONF:SEEK:STAR\""},
        {"AVPL:CONF:SEEK:STAR?", "0.000"},
        {"AVPL:CONF:SEEK:STOP 2.2", "0,\"No error\""},
        {"AVPL:CONF:SEEK:STAR? MAX", "1.200"},
        {"AVPL:CONF:SEEK:STAR 1.5", "-222,\"Data out of range;AVPL:CONF:SEEK:STAR\""},
        {"AVPL:CONF:SEEK:STAR 1", "0,\"No error\""},
        {"AVPL:CONF:SEEK:STOP? MIN", "2.000"},
        {"AVPL:CONF:SEEK:STOP 1.8", "-222,\"Data out of range;AVPL:CONF:SEEK:STOP\""},
        {"AVPL:CONF:SEEK:STAR?", "1.000"},
        {"AVPL:CONF:SEEK:STOP?", "2.200"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.message);
        EXPECT_EQ(AnswerTo(client, step.message), step.answer);
    }
    EXPECT_EQ(host.Terminate(), 0);
}

}  // namespace
