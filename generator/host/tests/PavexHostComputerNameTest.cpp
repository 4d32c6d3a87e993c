// pavex-host and the simulated computer's name: the name query answers the name kept in the registry under
// PAVEX_HOME, and the default name set through SCPI is the name the query answers next.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "PavexHostProcess.h"
#include "ScopedVariable.h"
#include "ScpiTcpClient.h"
#include "TempFolder.h"
#include "TempHome.h"

namespace {

using pavexhosttest::HostProcess;
using scpitest::ScpiTcpClient;

constexpr const char* kNameQuery = "SYST:COMM:NETW:COMP?\n";

// Asks the query until its answer is one `done` takes, a minute at most (the setup task reads the network
// values every 10 seconds); the last answer.
std::string AskUntil(ScpiTcpClient& client, const char* pszQuery, const std::function<bool(const std::string&)>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::string answer;
    while (std::chrono::steady_clock::now() < end) {
        if (!client.sendAll(pszQuery))
            return "(the host closed the connection)";
        answer = client.readLine().value_or("(no answer)");
        if (done(answer))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return answer;
}

std::string WaitForName(ScpiTcpClient& client, const std::string& expected) {
    return AskUntil(client, kNameQuery, [&expected](const std::string& answer) { return answer == expected; });
}

// The error queue's first entry once there is one.
std::string WaitForError(ScpiTcpClient& client) {
    return AskUntil(client, "SYST:ERR?\n", [](const std::string& answer) { return answer.rfind("0,", 0) != 0; });
}

std::string ErrorLogText(const std::filesystem::path& home) {
    std::ifstream file(home / "ErrorLog.txt");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(PavexHostComputerName, TheQueryAnswersTheSimulatedComputersNameAndTheDefaultNameOnceSet) {
    testing_support::TempHome home{"pavex-host-name"};
    // The application family's folder apart, so that what lands there shows.
    testing_support::TempFolder lumetraHome("pavex-host-name-lumetra");
    testing_support::ScopedVariable lumetra("LUMETRA_HOME", lumetraHome.path().string());
    // The simulated computer as it was left, and the instrument's serial number.
    std::ofstream(home / "HKEY_LOCAL_MACHINE.reg") << "REGEDIT4\n\n"
                                                      "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\"
                                                      "Parameters]\n\"Hostname\"=\"PAVEX-LAB-7\"\n";
    std::ofstream(home / "Settings.ini") << "[Brantel]\nHardware\\SerialNo=123456\n";

    HostProcess host;
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    ScpiTcpClient client(static_cast<std::uint16_t>(std::stoi(host.Port())));
    ASSERT_TRUE(client.isConnected());
    EXPECT_EQ(WaitForName(client, "\"PAVEX-LAB-7\""), "\"PAVEX-LAB-7\"");

    // "BT", the device name, a hyphen and the serial number; the device name is PAVEX unless set.
    ASSERT_TRUE(client.sendAll("SYST:COMM:NETW:SET:COMP\nSYST:ERR?\n"));
    EXPECT_EQ(client.readLine(), "0,\"No error\"");
    EXPECT_EQ(WaitForName(client, "\"BTPAVEX-123456\""), "\"BTPAVEX-123456\"");
    EXPECT_EQ(host.Terminate(), 0);

    EXPECT_TRUE(std::filesystem::is_empty(lumetraHome.path()));
}

TEST(PavexHostComputerName, ADefaultNameTheComputerDoesNotTakeIsAnErrorTheClientReads) {
    testing_support::TempHome home{"pavex-host-name-refused"};
    std::ofstream(home / "HKEY_LOCAL_MACHINE.reg") << "REGEDIT4\n\n"
                                                      "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\"
                                                      "Parameters]\n\"Hostname\"=\"PAVEX-LAB-7\"\n";
    // "BTPAVEX-1234567890": 18 characters, where a computer name has 15 at most.
    std::ofstream(home / "Settings.ini") << "[Brantel]\nHardware\\SerialNo=1234567890\n";

    HostProcess host;
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    ScpiTcpClient client(static_cast<std::uint16_t>(std::stoi(host.Port())));
    ASSERT_TRUE(client.isConnected());
    EXPECT_EQ(WaitForName(client, "\"PAVEX-LAB-7\""), "\"PAVEX-LAB-7\"");

    ASSERT_TRUE(client.sendAll("SYST:COMM:NETW:SET:COMP\n"));
    EXPECT_EQ(WaitForError(client), "-200,\"Execution error;303547 the computer did not take the default name\"");
    ASSERT_TRUE(client.sendAll(kNameQuery));
    EXPECT_EQ(client.readLine(), "\"PAVEX-LAB-7\"");
    EXPECT_EQ(host.Terminate(), 0);

    // The log tells of the refusal and of no rename.
    const std::string log = ErrorLogText(home.path());
    EXPECT_NE(log.find("303547"), std::string::npos) << log;
    EXPECT_EQ(log.find("303545"), std::string::npos) << log;
    EXPECT_EQ(log.find("303753"), std::string::npos) << log;
}

}  // namespace
