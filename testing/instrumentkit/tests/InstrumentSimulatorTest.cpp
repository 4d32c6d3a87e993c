/*
 * Checks the simulator from the host's end of the pseudo-terminal, with raw opens, reads and
 * writes. Each test queues faults, sends commands, and compares the bytes received with the
 * transcript or the elapsed time. The model is declared before the simulator, so it is destroyed
 * after the serving thread has ended. Where a test waits for the command count first, the answer
 * has been written before the host collects it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "instrumentkit/InstrumentSimulator.h"

namespace {

using instrumentkit::Fault;
using instrumentkit::FunctionModel;
using instrumentkit::InstrumentSimulator;

// A counter instrument: "CNT" answers how many "INC" it has taken.
class Counter : public instrumentkit::InstrumentModel {
public:
    std::string respond(const std::string& command) override {
        if (command == "INC") {
            ++count;
            return InstrumentSimulator::line("OK00");
        }
        if (command == "CNT")
            return InstrumentSimulator::line("OK00," + std::to_string(count));
        return InstrumentSimulator::line("ER01");
    }
    // Changed on the serving thread, so a test reads it under lockModel().
    int count = 0;
};

// The host side, on plain descriptors, so that the kit is checked without the connection library.
class Host {
public:
    explicit Host(const std::string& path) : m_fd(::open(path.c_str(), O_RDWR | O_NOCTTY)) {}
    ~Host() { ::close(m_fd); }
    // Returns void because ASSERT_EQ leaves the function with a plain return.
    void send(const std::string& text) { ASSERT_EQ(::write(m_fd, text.data(), text.size()), static_cast<ssize_t>(text.size())); }
    // `count` bytes, or what came of them within two seconds.
    std::string receive(std::size_t count) {
        std::string got;
        // One deadline for the whole call, so bytes trickling in do not extend it.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        pollfd fd{m_fd, POLLIN, 0};
        while (got.size() < count) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - std::chrono::steady_clock::now());
            if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
                break;
            char chunk[256];
            // Never reads beyond `count`; what follows stays in the terminal for the next call.
            const ssize_t n = ::read(m_fd, chunk, std::min(sizeof chunk, count - got.size()));
            if (n <= 0)
                break;
            got.append(chunk, static_cast<std::size_t>(n));
        }
        return got;
    }
    // Everything that arrives until the line is quiet for 200 ms.
    std::string drain() {
        std::string got;
        pollfd fd{m_fd, POLLIN, 0};
        // Each arrival restarts the 200 ms, so surplus bytes show up in the comparison, but a
        // longer pause within an answer would end the read early.
        while (::poll(&fd, 1, 200) > 0) {
            char chunk[256];
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            if (n <= 0)
                break;
            got.append(chunk, static_cast<std::size_t>(n));
        }
        return got;
    }

private:
    int m_fd;
};

// The first INC skips the CNT fault at the front of the queue and takes its own. The second INC
// reaches the model, the first CNT gets ER02 without it, and the second CNT reads 1.
TEST(InstrumentSimulator, FaultsApplyToTheFirstMatchingCommandAndTheModelKeepsItsState) {
    Counter counter;
    InstrumentSimulator sim(counter);
    Host host(sim.devicePath());
    sim.injectFault(Fault::errorReply("ER02", "CNT"));  // waits for the first CNT
    sim.injectFault(Fault::noReply("INC"));             // the INC is lost: the model never sees it

    host.send("INC\r\nINC\r\nCNT\r\nCNT\r\n");
    // The unanswered INC counts as handled too, hence 4 and not 3.
    ASSERT_TRUE(sim.waitForCommands(4, std::chrono::seconds(2)));
    EXPECT_EQ(host.drain(), "OK00\r\nER02\r\nOK00,1\r\n");
    EXPECT_EQ(sim.transcriptLines(), (std::vector<std::string>{
                                         "> INC",
                                         "> INC",
                                         "< OK00\\r\\n",
                                         "> CNT",
                                         "< ER02\\r\\n",
                                         "> CNT",
                                         "< OK00,1\\r\\n",
                                     }));
    auto lock = sim.lockModel();
    EXPECT_EQ(counter.count, 1);
}

TEST(InstrumentSimulator, PartialAndDecoratedAnswersAndUnsolicitedBytes) {
    // Nine bytes, two of them outside printable ASCII, which the raw terminal must pass unchanged.
    FunctionModel model([](const std::string&) { return std::string("OK00,\x01\xFF\r\n", 9); });
    InstrumentSimulator sim(model);
    Host host(sim.devicePath());

    sim.injectFault(Fault::partialReply(3));
    host.send("A\r\n");
    ASSERT_TRUE(sim.waitForCommands(1, std::chrono::seconds(2)));
    EXPECT_EQ(host.drain(), "OK0");

    sim.injectFault(Fault::extraTerminators());
    host.send("B\n");  // a bare LF ends a command as well
    // The count runs on from the first command, so the second one makes it 2.
    ASSERT_TRUE(sim.waitForCommands(2, std::chrono::seconds(2)));
    // The answer's 9 bytes with a CR LF before and after make 13.
    EXPECT_EQ(host.drain(), std::string("\r\nOK00,\x01\xFF\r\n\r\n", 13));

    // Leaves the transcript empty, so that the pushed bytes must be its only entry.
    sim.clearTranscript();
    sim.push("KEY\r\n");
    EXPECT_EQ(host.drain(), "KEY\r\n");
    EXPECT_EQ(sim.transcriptLines(), (std::vector<std::string>{"< KEY\\r\\n"}));
}

TEST(InstrumentSimulator, ALateAnswerComesAfterItsDelay) {
    FunctionModel model([](const std::string&) { return InstrumentSimulator::line("OK00"); });
    InstrumentSimulator sim(model);
    Host host(sim.devicePath());
    sim.injectFault(Fault::lateReply(std::chrono::milliseconds(400)));
    // Taken before the send, so a slow machine can only lengthen the measured time and the lower
    // bound holds.
    const auto start = std::chrono::steady_clock::now();
    host.send("A\r\n");
    ASSERT_TRUE(sim.waitForCommands(1, std::chrono::seconds(2)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    EXPECT_EQ(host.drain(), "OK00\r\n");
}

TEST(InstrumentSimulator, APausedAnswerSendsItsRestAfterThePause) {
    FunctionModel model([](const std::string&) { return InstrumentSimulator::line("OK00"); });
    InstrumentSimulator sim(model);
    Host host(sim.devicePath());
    sim.injectFault(Fault::pausedReply(2, std::chrono::milliseconds(400)));
    const auto start = std::chrono::steady_clock::now();
    host.send("A\r\n");
    // Asks for just the first part; drain() would give up during the 400 ms pause.
    EXPECT_EQ(host.receive(2), "OK");
    EXPECT_EQ(host.receive(4), "00\r\n");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    // Each part is a send of its own, so the transcript holds two entries for one answer.
    EXPECT_EQ(sim.transcriptLines(), (std::vector<std::string>{"> A", "< OK", "< 00\\r\\n"}));
}

TEST(InstrumentSimulator, StopsWhileALateAnswerIsPending) {
    FunctionModel model([](const std::string&) { return InstrumentSimulator::line("OK00"); });
    const auto start = std::chrono::steady_clock::now();
    {
        InstrumentSimulator sim(model);
        Host host(sim.devicePath());
        sim.injectFault(Fault::lateReply(std::chrono::seconds(30)));
        host.send("A\r\n");
        // Gives the serving thread time to take the command and begin its delay.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The block's end destroyed the simulator; had its destructor sat out the delay, this would be
    // about 30 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(InstrumentSimulator, UnpluggingHangsUpTheHostAndRemovesTheDevice) {
    FunctionModel model([](const std::string&) { return InstrumentSimulator::line("OK00"); });
    InstrumentSimulator sim(model);
    const std::string path = sim.devicePath();
    // Non-blocking, so the read below cannot hang the test if no hang-up arrives.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    // The instrument would answer late; the cable is pulled while the host waits.
    sim.injectFault(Fault::lateReply(std::chrono::seconds(30)));
    ASSERT_EQ(::write(fd, "A\r\n", 3), 3);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The command is recorded before its fault is applied, so once it shows here the pull comes
    // before the answer. The limit keeps a lost command from looping forever.
    while (sim.commands().empty() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    sim.unplug();

    pollfd host{fd, POLLIN, 0};
    ASSERT_EQ(::poll(&host, 1, 2000), 1);
    // poll() reports POLLHUP without being asked for it.
    EXPECT_NE(host.revents & POLLHUP, 0);
    char byte = 0;
    EXPECT_LE(::read(fd, &byte, 1), 0);  // a hang-up, never the late answer
    EXPECT_TRUE(sim.isUnplugged());
    // The transcript outlives the closed terminal and still holds the unanswered command.
    EXPECT_EQ(sim.commands(), (std::vector<std::string>{"A"}));
    ::close(fd);
    // The slave's device node goes with its master.
    EXPECT_NE(::access(path.c_str(), F_OK), 0);
}

}  // namespace
