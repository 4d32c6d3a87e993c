// The SCPI TCP server over real loopback sockets: pipelined queries, blocks, bounds, clients that vanish or
// stop reading, clients taking turns beside a flooding one, the connection limit under churn, remote and
// local state, failures of the socket layer, and PyVISA as a real client.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ScpiTcpClient.h"
#include "ScpiTestInstrument.h"
#include "ScpiTurnRecorder.h"
#include "TempHome.h"
#include "generator/BtLogSink.h"
#include "generator/CBtString.h"
#include "generator/scpi/CScpiFileDescriptor.h"
#include "generator/scpi/ScpiTcpServer.h"

namespace scpitest {
namespace {

constexpr const char* kIdentification = "Brantel,PAVEX,0,02.00.00.00";
constexpr ULONG kVoltageQuery = 60;  // MEAS:VOLT?
constexpr ULONG kLabelSetting = 2;   // SOUR:LAB
constexpr ULONG kEepromQuery = 68;   // DIAG:EEPR?
constexpr ULONG kEepromSetting = 5;  // DIAG:EEPR
constexpr std::size_t kVoltageAnswerBytes = 256 * 1024;

// Three little-endian float32 values as a definite-length block: 1.5 (3FC00000), -2.25 (C0100000) and
// 10.000009536743164 (4120000A: 8 * (1 + 0x20000A / 2^23)), whose first byte is a line feed.
const std::string kFloatBlock = std::string("#212") + std::string("\x00\x00\xC0\x3F", 4) +
                                std::string("\x00\x00\x10\xC0", 4) + std::string("\x0A\x00\x20\x41", 4);

class ScpiTcpServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_instrument.Start(), S_OK);
        const CBtString identification(kIdentification);
        m_instrument.m_service->SetIdentification(identification);
        m_instrument.m_component->m_answers[kVoltageQuery] = std::string(kVoltageAnswerBytes, 'v');
        m_instrument.m_component->m_answers[kEepromQuery] = kFloatBlock;
        startServer();
    }
    void TearDown() override {
        m_server.reset();
        EXPECT_EQ(m_instrument.Stop(), S_OK);
        BtErrorLog().UseFile();
        BtTraceLog().UseFile();
    }

    void startServer() {
        m_server = std::make_unique<ScpiTcpServer>(m_instrument.m_service);
        ASSERT_EQ(m_server->start({ScpiTcpServer::kDefaultBindAddress, 0}), S_OK) << m_server->getLastError();
        m_port = m_server->getPort();
        ASSERT_NE(m_port, 0);
    }
    // What the component saw can be read once the server thread has ended.
    ScpiTestComponent& stoppedComponent() {
        m_server->stop();
        return *m_instrument.m_component;
    }
    std::vector<std::string> errorLog() const { return BtErrorLog().GetLines(); }

    testing_support::TempHome m_home{"pavex-scpi-tcp-test"};
    ScpiTestInstrument m_instrument;
    std::unique_ptr<ScpiTcpServer> m_server;
    std::uint16_t m_port = 0;
};

// Waits, looking again every millisecond, until the state is reached; false when it was not within a
// minute.
template <class Check>
bool waitUntil(Check&& reached) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!reached()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool containsText(const std::vector<std::string>& lines, std::string_view text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST_F(ScpiTcpServerTest, PipelinedQueriesInOneWriteComeBackAsLinesInOrder) {
    ScpiTcpClient client(m_port);
    ASSERT_TRUE(client.isConnected());
    std::string queries;
    for (int i = 0; i < 1000; ++i) queries += "*IDN?\n";
    ASSERT_TRUE(client.sendAll(queries));
    const std::vector<std::string> lines = client.readLines(1000);
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kIdentification), 1000);

    // Answers that differ show the order: each message sets the event enable register and reads it back.
    std::string numbered;
    for (int i = 0; i < 1000; ++i) numbered += "*ESE " + std::to_string(i % 256) + ";*ESE?\r\n";
    ASSERT_TRUE(client.sendAll(numbered));
    const std::vector<std::string> answers = client.readLines(1000);
    ASSERT_EQ(answers.size(), 1000u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(answers[i], std::to_string(i % 256)) << "message " << i;
}

TEST_F(ScpiTcpServerTest, ABlockHoldingLineFeedsIsOneParameter) {
    ScpiTcpClient client(m_port);
    // The block "a\nb\nc" (5 bytes) ends the first message; the second message asks for the error queue.
    ASSERT_TRUE(client.sendAll("DIAG:EEPR GBB,1,#15a\nb\nc\nSYST:ERR?\n"));
    EXPECT_EQ(client.readLine(), "0,\"No error\"");
    // A block answer with a line feed in it passes unchanged, followed by the response's own line feed.
    ASSERT_TRUE(client.sendAll("DIAG:EEPR?\n"));
    EXPECT_EQ(client.readLine(), "#212" + std::string("\x00\x00\xC0\x3F\x00\x00\x10\xC0", 8));
    EXPECT_EQ(client.readLine(), std::string("\x00\x20\x41", 3));

    const ScpiTestComponent& component = stoppedComponent();
    ASSERT_EQ(component.m_calls.size(), 2u);
    EXPECT_EQ(component.m_calls[0].commandId, kEepromSetting);
    ASSERT_EQ(component.m_calls[0].parameters.size(), 3u);
    EXPECT_EQ(component.m_calls[0].parameters[2].block, "a\nb\nc");
}

TEST_F(ScpiTcpServerTest, AnOversizedMessageGivesTooMuchDataAndTheConnectionKeepsWorking) {
    ScpiTcpClient client(m_port);
    ASSERT_TRUE(client.sendAll("SOUR:LAB '" + std::string(100000, 'x') + "'\n*IDN?\nSYST:ERR?\nSYST:ERR?\n"));
    EXPECT_EQ(client.readLines(3), (std::vector<std::string>{kIdentification, "-223,\"Too much data\"",
                                                              "0,\"No error\""}));
    EXPECT_TRUE(stoppedComponent().m_calls.empty());
}

TEST_F(ScpiTcpServerTest, AClientThatVanishesDoesNotDisturbAnother) {
    enum class Leaving { Close, Reset, CloseWithAnswersUnread };
    struct Case {
        const char* what;
        const char* sent;
        Leaving leaving;
    };
    const Case cases[] = {
        {"closes in the middle of a string", "SOUR:LAB 'half", Leaving::Close},
        {"resets in the middle of a block", "DIAG:EEPR GBB,1,#9000000100abc", Leaving::Reset},
        {"closes with answers unread", "MEAS:VOLT?\nMEAS:VOLT?\nSOUR:LAB 'x", Leaving::CloseWithAnswersUnread},
    };
    ScpiTcpClient steady(m_port);
    ASSERT_TRUE(steady.sendAll("*IDN?\n"));
    ASSERT_EQ(steady.readLine(), kIdentification);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            ScpiTcpClient leaving(m_port);
            ASSERT_TRUE(leaving.sendAll(c.sent));
            if (c.leaving == Leaving::Reset) leaving.reset();
        }
        ASSERT_TRUE(steady.sendAll("*IDN?;*ESR?\nSYST:ERR?\n"));
        EXPECT_EQ(steady.readLines(2), (std::vector<std::string>{std::string(kIdentification) + ";0", "0,\"No error\""}));
    }
    ScpiTcpClient later(m_port);
    ASSERT_TRUE(later.sendAll("*IDN?\n"));
    EXPECT_EQ(later.readLine(), kIdentification);

    // Only the complete queries executed; the parts of messages never reached the component.
    for (const RecordedCall& call : stoppedComponent().m_calls) EXPECT_EQ(call.commandId, kVoltageQuery);
}

TEST_F(ScpiTcpServerTest, AClientThatStopsReadingIsDroppedPastOneMebibyte) {
    // A small receive window, so that the answers pile up at the server rather than in this socket.
    ScpiTcpClient lazy(m_port, 4096);
    ScpiTcpClient other(m_port);
    std::string queries;
    for (int i = 0; i < 64; ++i) queries += "MEAS:VOLT?\n";
    // Each batch asks for 16 MiB; the other client's answer shows that the server went on serving it.
    int batches = 0;
    while (batches < 50 && lazy.sendAll(queries)) {
        ++batches;
        ASSERT_TRUE(other.sendAll("*IDN?\n"));
        ASSERT_EQ(other.readLine(), kIdentification);
    }
    EXPECT_LT(batches, 50);
    bool bClosed = false;
    lazy.readUntilClosed(&bClosed);
    EXPECT_TRUE(bClosed);
    ASSERT_TRUE(other.sendAll("*IDN?\n"));
    EXPECT_EQ(other.readLine(), kIdentification);
    m_server->stop();
    EXPECT_TRUE(containsText(errorLog(), "more than 1 MiB of responses unread"));
}

// One client sends lines without pause and reads nothing back, another asks once. The recorder in front
// of the service counts the flooding client's lines that run between the server taking the other
// client's line and running it: the clients take turns, so the asking client waits for the one line that
// runs at most, whatever the flooding one has queued and however long its lines are.
TEST_F(ScpiTcpServerTest, AClientsLineWaitsForOneLineOfAFloodingClientAtMost) {
    std::string longLine = "*ESE 0";  // a line of 1,000 commands
    for (int i = 1; i < 1000; ++i) longLine += ";*ESE 0";
    longLine += '\n';
    std::string completionQueries;
    for (int i = 0; i < 1000; ++i) completionQueries += "*OPC?\n";
    struct Case {
        const char* what;
        std::string flood;  // sent again and again
    };
    const Case cases[] = {
        {"thousands of *OPC? lines whose answers stay unread", completionQueries},
        {"lines of 1,000 commands", longLine},
    };
    const std::string question = "*IDN?\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSmartPtr<ScpiTurnRecorder> recorder;
        recorder.Attach(ScpiTurnRecorder::Create(m_instrument.m_service));
        ScpiTcpServer server(recorder);
        ASSERT_EQ(server.start({ScpiTcpServer::kDefaultBindAddress, 0}), S_OK) << server.getLastError();
        ScpiTcpClient flooding(server.getPort());
        std::atomic<bool> bStop{false};
        std::thread flood([&] {
            while (!bStop && flooding.sendAll(c.flood)) {
            }
        });
        constexpr int kFlooder = 0;  // the first client context the server made
        ASSERT_TRUE(waitUntil([&] { return recorder->CountExecuted(kFlooder) > 0; })) << "the flood never ran";

        ScpiTcpClient asking(server.getPort());
        ASSERT_TRUE(asking.sendAll(question));
        EXPECT_EQ(asking.readLine(), kIdentification);
        // The flood goes on after the answer: it still had lines to run when the question ran.
        const std::size_t floodedBeforeAnswer = recorder->CountExecuted(kFlooder);
        EXPECT_TRUE(waitUntil([&] { return recorder->CountExecuted(kFlooder) > floodedBeforeAnswer; }));
        bStop = true;
        flooding.shutdownSending();  // ends a send the server holds back
        flood.join();
        server.stop();

        const std::vector<ScpiTurn> turns = recorder->GetTurns();
        EXPECT_NE(recorder->FindClient(question), kFlooder);
        const int linesOfOthers = LinesOfOthersWhileWaiting(turns, question);
        EXPECT_GE(linesOfOthers, 0) << "the question was not taken and run in turns";
        EXPECT_LE(linesOfOthers, 1);
    }
}

TEST_F(ScpiTcpServerTest, AClientThatClosesItsSendingSideStillGetsItsAnswers) {
    ScpiTcpClient client(m_port);
    ASSERT_TRUE(client.sendAll("*IDN?\nMEAS:VOLT?\n"));
    client.shutdownSending();
    EXPECT_EQ(client.readLine(), kIdentification);
    EXPECT_EQ(client.readLine(), std::string(kVoltageAnswerBytes, 'v'));
    bool bClosed = false;
    EXPECT_EQ(client.readUntilClosed(&bClosed), 0u);
    EXPECT_TRUE(bClosed);
}

TEST_F(ScpiTcpServerTest, ANinthClientIsToldItIsRefusedAndClosedWhileEightAreServed) {
    std::vector<std::unique_ptr<ScpiTcpClient>> clients;
    for (std::size_t i = 0; i < ScpiTcpServer::kMaxConnections; ++i) {
        clients.push_back(std::make_unique<ScpiTcpClient>(m_port));
        ASSERT_TRUE(clients.back()->sendAll("*IDN?\n"));
        ASSERT_EQ(clients.back()->readLine(), kIdentification) << "client " << i;
    }
    // Asking at once, as a client that does not expect a refusal does: its query may reach the server
    // before or after the refusal leaves.
    ScpiTcpClient ninth(m_port);
    ASSERT_TRUE(ninth.isConnected());  // the system takes the connection; the server refuses it
    ASSERT_TRUE(ninth.sendAll("*IDN?\n"));
    EXPECT_EQ(ninth.readLine(), "-310,\"System error;refused: 8 clients are connected\"");
    bool bClosed = false;
    EXPECT_EQ(ninth.readUntilClosed(&bClosed), 0u);
    EXPECT_TRUE(bClosed);
    for (auto& client : clients) {
        ASSERT_TRUE(client->sendAll("*IDN?\n"));
        EXPECT_EQ(client->readLine(), kIdentification);
    }
    m_server->stop();
    EXPECT_TRUE(containsText(errorLog(), "refused: 8 clients are connected"));
}

// Processes that connect to the port and close at once, in a loop, as fast as they can, until they are
// stopped. Each counts its connections in memory shared with this process. The children make system calls
// only, as a child of a program with threads may.
class ChurningProcesses {
public:
    ChurningProcesses(std::size_t count, std::uint16_t port) {
        void* shared = ::mmap(nullptr, sizeof(Counts) * count, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) return;
        m_pCounts = new (shared) Counts[count];
        m_countsSize = count;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (std::size_t i = 0; i < count; ++i) {
            const pid_t child = ::fork();
            if (child == 0) churn(address, m_pCounts[i]);
            if (child > 0) m_children.push_back(child);
        }
    }
    ~ChurningProcesses() {
        stop();
        if (m_pCounts != nullptr) ::munmap(m_pCounts, sizeof(Counts) * m_countsSize);
    }

    std::size_t count() const { return m_children.size(); }
    // Stops the processes: the connections each made, -1 for one whose connect failed.
    std::vector<long> stop() {
        std::vector<long> made;
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            ::kill(m_children[i], SIGKILL);  // at once, also in the middle of a connect the system retries
            ::waitpid(m_children[i], nullptr, 0);
            made.push_back(m_pCounts[i].failed.load() ? -1 : m_pCounts[i].made.load());
        }
        m_children.clear();
        return made;
    }

private:
    struct Counts {
        std::atomic<long> made{0};
        std::atomic<bool> failed{false};
    };

    [[noreturn]] static void churn(const sockaddr_in& address, Counts& counts) {
        for (;;) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                ++counts.made;
            else
                counts.failed = true;
            ::close(socket);
        }
    }

    Counts* m_pCounts = nullptr;
    std::size_t m_countsSize = 0;
    std::vector<pid_t> m_children;
};

// Sessions held open, clients that connect and close in loops as fast as they can (threads of this
// program, or processes of their own) and one more that connects
// for each query: never more than eight at once, so none may be refused. Closed clients, also those still
// waiting in the backlog when the next one is taken, leave their places to it. Bounded by counts, not by
// time: the loops go on until the querying client has asked all its queries and each loop has made its
// share.
TEST_F(ScpiTcpServerTest, ClientsThatCloseAreNotCountedAndOnlyANinthAtOnceIsRefused) {
    enum class Churners { Threads, Processes };
    struct Case {
        const char* what;
        Churners churners;
        std::size_t count;
        int queries;
    };
    // Processes churn faster than the server takes connections under the sanitizers: new connections then
    // wait in the system's queue, the querying client's among them, so they ask fewer queries.
    const Case cases[] = {
        {"two threads", Churners::Threads, 2, 3000},
        {"three processes", Churners::Processes, 3, 1000},
    };
    constexpr int kConnectionsPerThread = 5000;
    const auto served = [](ScpiTcpClient& client) {
        return client.sendAll("*IDN?\n") && client.readLine() == kIdentification;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startServer();
        BtErrorLog().Clear();
        const std::size_t heldDuringChurn = ScpiTcpServer::kMaxConnections - c.count - 1;
        std::vector<std::unique_ptr<ScpiTcpClient>> held;
        for (std::size_t i = 0; i < heldDuringChurn; ++i) {
            held.push_back(std::make_unique<ScpiTcpClient>(m_port));
            ASSERT_TRUE(served(*held.back())) << "held client " << i;
        }

        std::atomic<int> failedConnects{0};
        std::atomic<bool> bQueriesDone{false};
        std::vector<std::thread> threads;
        std::optional<ChurningProcesses> processes;
        if (c.churners == Churners::Threads) {
            for (std::size_t i = 0; i < c.count; ++i) {
                threads.emplace_back([&] {
                    for (int n = 0; n < kConnectionsPerThread || !bQueriesDone; ++n) {
                        ScpiTcpClient client(m_port);
                        if (!client.isConnected()) ++failedConnects;
                    }
                });
            }
        } else {
            processes.emplace(c.count, m_port);
            ASSERT_EQ(processes->count(), c.count);
        }
        int answered = 0;
        std::optional<std::string> firstWrongAnswer;
        for (int n = 0; n < c.queries; ++n) {
            ScpiTcpClient client(m_port);
            client.sendAll("*IDN?\n");
            const std::optional<std::string> answer = client.readLine();
            if (answer == kIdentification) {
                ++answered;
            } else if (!firstWrongAnswer) {
                firstWrongAnswer = answer.value_or("(connection closed)");
            }
        }
        bQueriesDone = true;
        for (std::thread& thread : threads) thread.join();
        if (processes) {
            for (const long made : processes->stop()) EXPECT_GT(made, 0) << "a churning process failed to connect";
        }
        EXPECT_EQ(failedConnects, 0);
        EXPECT_EQ(answered, c.queries) << "first other answer: " << firstWrongAnswer.value_or("");

        // Eight held at once are served, and a ninth beside them is still refused.
        while (held.size() < ScpiTcpServer::kMaxConnections) {
            held.push_back(std::make_unique<ScpiTcpClient>(m_port));
            ASSERT_TRUE(served(*held.back())) << "held client " << held.size();
        }
        ScpiTcpClient ninth(m_port);
        EXPECT_EQ(ninth.readLine(), "-310,\"System error;refused: 8 clients are connected\"");
        for (auto& client : held) EXPECT_TRUE(served(*client));
        m_server->stop();
        const std::vector<std::string> log = errorLog();
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& line) { return line.find(" refused: ") != std::string::npos; }),
                  1)
            << "only the ninth client is refused";
    }
}

// A client that sends a run of lines and closes at once: its lines still run, in their turns, but it holds
// no place meanwhile, although the server does not read its socket while its lines wait: beside seven held
// clients an eighth is served, and only a ninth open at the same time is refused.
TEST_F(ScpiTcpServerTest, AClientWhoseLinesWaitAfterItClosedHoldsNoPlace) {
    const auto served = [](ScpiTcpClient& client) {
        return client.sendAll("*IDN?\n") && client.readLine() == kIdentification;
    };
    std::vector<std::unique_ptr<ScpiTcpClient>> held;
    for (std::size_t i = 0; i + 1 < ScpiTcpServer::kMaxConnections; ++i) {
        held.push_back(std::make_unique<ScpiTcpClient>(m_port));
        ASSERT_TRUE(served(*held.back())) << "held client " << i;
    }
    // Lines of 100 commands, which the system takes whole with the close behind them, so that the server
    // hears the close at once; they take a while to run. The last line shows when all have run.
    std::string line = "*ESE 0";
    for (int i = 1; i < 100; ++i) line += ";*ESE 0";
    std::string lines;
    for (int i = 0; i < 50; ++i) lines += line + '\n';
    lines += "*ESE 7\n";
    {
        ScpiTcpClient leaving(m_port);
        ASSERT_TRUE(leaving.sendAll(lines));
    }
    ScpiTcpClient eighth(m_port);
    EXPECT_TRUE(served(eighth));
    ScpiTcpClient ninth(m_port);
    EXPECT_EQ(ninth.readLine(), "-310,\"System error;refused: 8 clients are connected\"");
    ASSERT_TRUE(waitUntil([&] { return eighth.sendAll("*ESE?\n") && eighth.readLine() == "7"; }))
        << "the lines of the client that closed did not all run";
}

TEST_F(ScpiTcpServerTest, IdleSessionsAreClosedAndFreeTheirPlaces) {
    // Long beside the busy client's pauses, so that a loaded machine that holds the test back for a while
    // does not make the busy client idle.
    constexpr auto kIdleTimeout = std::chrono::milliseconds(3000);
    m_server->stop();
    ASSERT_EQ(m_server->start({ScpiTcpServer::kDefaultBindAddress, 0, kIdleTimeout}), S_OK) << m_server->getLastError();
    m_port = m_server->getPort();
    // Seven clients that fall silent after one query, and one that keeps asking.
    ScpiTcpClient busy(m_port);
    const auto ask = [](ScpiTcpClient& client) {
        return client.sendAll("*IDN?\n") && client.readLine() == kIdentification;
    };
    std::vector<std::unique_ptr<ScpiTcpClient>> silent;
    for (std::size_t i = 1; i < ScpiTcpServer::kMaxConnections; ++i) {
        silent.push_back(std::make_unique<ScpiTcpClient>(m_port));
        ASSERT_TRUE(ask(*silent.back())) << "client " << i;
        ASSERT_TRUE(ask(busy));
    }
    const auto start = std::chrono::steady_clock::now();
    ScpiTcpClient refused(m_port);
    EXPECT_EQ(refused.readLine(), "-310,\"System error;refused: 8 clients are connected\"");
    // The busy client is served all along, also past the time-out of the others.
    while (std::chrono::steady_clock::now() - start < 3 * kIdleTimeout / 2) {
        ASSERT_TRUE(ask(busy));
        std::this_thread::sleep_for(kIdleTimeout / 10);
    }
    for (auto& client : silent) {
        bool bClosed = false;
        client->readUntilClosed(&bClosed);
        EXPECT_TRUE(bClosed);
    }
    // Their places are free again.
    ScpiTcpClient later(m_port);
    EXPECT_TRUE(ask(later));
    m_server->stop();
    EXPECT_TRUE(containsText(errorLog(), "closed: idle for 3 s"));
}

TEST_F(ScpiTcpServerTest, TheFirstMessageGoesRemoteAndTheLastClientLeavingGoesLocal) {
    struct Case {
        const char* what;
        int clients;
        const char* sent;
        std::vector<std::string> deviceCalls;
    };
    const Case cases[] = {
        {"one client", 1, "*IDN?\n", {"GotoRemote", "GotoLocal"}},
        {"two clients: local once, when both have gone", 2, "*IDN?\n", {"GotoRemote", "GotoRemote", "GotoLocal"}},
        {"a client that sends no whole message", 1, "*IDN", {}},
        {"a client that sends nothing", 1, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_instrument.m_component->m_deviceCalls.clear();
        startServer();
        {
            std::vector<std::unique_ptr<ScpiTcpClient>> clients;
            for (int i = 0; i < c.clients; ++i) {
                clients.push_back(std::make_unique<ScpiTcpClient>(m_port));
                ASSERT_TRUE(clients.back()->sendAll(c.sent));
                if (std::string_view(c.sent).ends_with('\n')) {
                    EXPECT_EQ(clients.back()->readLine(), kIdentification);
                }
            }
        }
        EXPECT_EQ(stoppedComponent().m_deviceCalls, c.deviceCalls);
    }
}

TEST_F(ScpiTcpServerTest, StopClosesEveryConnectionAndThePortCanBeTakenAgain) {
    ScpiTcpClient client(m_port);
    ASSERT_TRUE(client.sendAll("*IDN?\n"));
    ASSERT_EQ(client.readLine(), kIdentification);
    m_server->stop();
    EXPECT_FALSE(m_server->isRunning());
    EXPECT_EQ(m_server->getPort(), 0);
    bool bClosed = false;
    client.readUntilClosed(&bClosed);
    EXPECT_TRUE(bClosed);
    // The server closed first, so its side of the connection waits out TIME_WAIT on the port.
    ASSERT_EQ(m_server->start({ScpiTcpServer::kDefaultBindAddress, m_port}), S_OK) << m_server->getLastError();
    ScpiTcpClient again(m_port);
    ASSERT_TRUE(again.sendAll("*IDN?\n"));
    EXPECT_EQ(again.readLine(), kIdentification);
}

TEST_F(ScpiTcpServerTest, FailuresToListenAreReportedInWords) {
    // A port some other program listens on.
    CScpiFileDescriptor other(::socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(other.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(other.get(), 1), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(other.get(), reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::uint16_t takenPort = ntohs(address.sin_port);

    struct Case {
        const char* what;
        ScpiTcpServer::Settings settings;
        HRESULT result;
        const char* text;
    };
    const Case cases[] = {
        {"a port another program listens on", {"127.0.0.1", takenPort}, kScpiTcpAddressInUse, "the port is in use"},
        {"the port of the running server", {"127.0.0.1", m_port}, kScpiTcpAddressInUse, "the port is in use"},
        {"a host name", {"localhost", 0}, E_INVALIDARG, "is not an IPv4 address"},
        {"an address of no interface here (TEST-NET-1)", {"192.0.2.1", 0}, kScpiTcpAddressNotAvailable, "192.0.2.1:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScpiTcpServer server(m_instrument.m_service);
        EXPECT_EQ(server.start(c.settings), c.result);
        EXPECT_NE(server.getLastError().find(c.text), std::string::npos) << server.getLastError();
        EXPECT_FALSE(server.isRunning());
    }
    EXPECT_EQ(m_server->start({ScpiTcpServer::kDefaultBindAddress, 0}), E_UNEXPECTED);
    EXPECT_TRUE(m_server->isRunning());
}

TEST_F(ScpiTcpServerTest, AnAddressBeyondLoopbackIsLoggedAtStart) {
    ScpiTcpServer loopback(m_instrument.m_service);
    ASSERT_EQ(loopback.start({"127.0.0.2", 0}), S_OK);
    EXPECT_FALSE(containsText(errorLog(), "asks for no login"));
    ScpiTcpServer everywhere(m_instrument.m_service);
    ASSERT_EQ(everywhere.start({"0.0.0.0", 0}), S_OK);
    EXPECT_TRUE(containsText(errorLog(), "0.0.0.0:" + std::to_string(everywhere.getPort())));
    EXPECT_TRUE(containsText(errorLog(), "asks for no login"));
}

// PyVISA with its pure-Python backend over a socket resource: tests/scpi_pyvisa_check.py.
TEST_F(ScpiTcpServerTest, PyVisaTalksToTheServer) {
    const char* sourceDir = std::getenv("LUMETRA_TEST_SOURCE_DIR");
    ASSERT_NE(sourceDir, nullptr);
    const std::string command = "/usr/bin/python3 '" + std::string(sourceDir) + "/tests/scpi_pyvisa_check.py' " +
                                std::to_string(m_port) + " '" + kIdentification + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char chunk[4096];
    std::size_t read;
    while ((read = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, read);
    EXPECT_EQ(::pclose(pipe), 0) << output;

    const ScpiTestComponent& component = stoppedComponent();
    const auto label = std::find_if(component.m_calls.begin(), component.m_calls.end(),
                                    [](const RecordedCall& call) { return call.commandId == kLabelSetting; });
    ASSERT_NE(label, component.m_calls.end());
    ASSERT_EQ(label->parameters.size(), 1u);
    EXPECT_EQ(label->parameters[0].text, "say \"hi\"");
}

}  // namespace
}  // namespace scpitest
