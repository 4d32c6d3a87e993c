#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "PortTestSupport.h"
#include "portavel/SerialPort.h"

namespace {

using instrumentkit::Fault;
using instrumentkit::FunctionModel;
using instrumentkit::InstrumentSimulator;
using porttest::secondsSince;

class SerialPortExchange : public ::testing::Test {
protected:
    SerialPortExchange() {
        port.setPortName(sim.devicePath().c_str());
        port.setTimeout(1);
        port.open();
    }

    std::string exchange(const std::string& command) {
        const std::string line = command + "\r\n";
        port.sendString(line.c_str(), static_cast<int>(line.size()));
        CString reply;
        port.recvString(reply);
        return reply.str();
    }

    porttest::TemporaryHome home;
    FunctionModel model{porttest::answer};
    InstrumentSimulator sim{model};
    SerialPort port{false, false};
};

TEST_F(SerialPortExchange, CommandAndReplyOverThePseudoTerminal) {
    CString reply;
    port.sendString("IDDR\r\n", 6);
    EXPECT_EQ(port.recvString(reply), 15);
    EXPECT_EQ(reply.str(), "OK00,Varo-T,123");  // delivered without its CR LF
    EXPECT_EQ(sim.transcriptLines(), (std::vector<std::string>{"> IDDR", "< OK00,Varo-T,123\\r\\n"}));
}

TEST_F(SerialPortExchange, WhatFollowsALineStaysForTheNextReceive) {
    EXPECT_EQ(exchange("TWO"), "OK00");
    CString second;
    port.recvString(second);
    EXPECT_EQ(second.str(), "OK01");
}

TEST_F(SerialPortExchange, FaultsOfTheInstrument) {
    struct Case {
        const char* what;
        Fault fault;
        const char* reply;  // nullptr: the receive throws
    };
    const Case cases[] = {
        {"error reply", Fault::errorReply("ER10"), "ER10"},
        {"empty lines around the reply are skipped", Fault::extraTerminators(), "OK00,a"},
        {"silence", Fault::noReply(), nullptr},
        {"a reply cut before its line end", Fault::partialReply(5), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim.injectFault(c.fault);
        if (c.reply != nullptr)
            EXPECT_EQ(exchange("ECHO,a"), c.reply);
        else
            EXPECT_THROW(exchange("ECHO,a"), SerialPortException);
        // Whatever the fault left behind is not taken for the next reply.
        EXPECT_EQ(exchange("ECHO,next"), "OK00,next");
    }
}

TEST_F(SerialPortExchange, ALateReplyIsNotTakenForTheReplyToTheNextCommand) {
    // The instrument answers "ECHO,first" only after the time-out; by then the driver has moved on.
    sim.injectFault(Fault::lateReply(std::chrono::milliseconds(1200), "ECHO,first"));
    EXPECT_THROW(exchange("ECHO,first"), SerialPortException);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the late "OK00,first" is on the line now
    EXPECT_EQ(exchange("ECHO,second"), "OK00,second");
}

TEST_F(SerialPortExchange, ATimeOutThrowsWithinItsDeadline) {
    sim.injectFault(Fault::noReply());
    port.sendString("IDDR\r\n", 6);
    CString reply;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(port.recvString(reply), SerialPortException);
    const double waited = secondsSince(start);
    EXPECT_GE(waited, 0.95);
    EXPECT_LT(waited, 1.5);
}

TEST_F(SerialPortExchange, TheDeadlineCoversTheWholeLineNotEachByte) {
    // Half a reply at once, the rest never: the time-out counts from the start of the receive.
    sim.injectFault(Fault::partialReply(4));
    port.sendString("IDDR\r\n", 6);
    CString reply;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(port.recvString(reply), SerialPortException);
    EXPECT_LT(secondsSince(start), 1.5);
}

TEST_F(SerialPortExchange, CancelFromAnotherThreadWakesABlockedReceive) {
    port.setTimeout(10);
    sim.injectFault(Fault::noReply());
    port.sendString("IDDR\r\n", 6);

    std::atomic<std::chrono::steady_clock::time_point::rep> cancelledAt{0};
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancelledAt = std::chrono::steady_clock::now().time_since_epoch().count();
        port.cancel();
    });
    CString reply;
    EXPECT_THROW(port.recvString(reply), SerialPortException);
    const auto wokeAt = std::chrono::steady_clock::now().time_since_epoch().count();
    canceller.join();
    const double wakeSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::duration(wokeAt - cancelledAt.load())).count();
    EXPECT_LT(wakeSeconds, 0.050);
    EXPECT_TRUE(port.isCanceled());

    // Cancelled stays cancelled for receives, until the next command starts a new exchange.
    EXPECT_THROW(port.recvString(reply), SerialPortException);
    EXPECT_TRUE(port.isCanceled());
    EXPECT_EQ(exchange("ECHO,again"), "OK00,again");
    EXPECT_FALSE(port.isCanceled());
}

TEST_F(SerialPortExchange, ALongCommandIsWrittenWholeAndItsLongReplyReadWhole) {
    // 50000 bytes do not fit the terminal's buffers at once: the write has to wait for room and go on.
    const std::string payload(50000, 'x');
    EXPECT_EQ(exchange("ECHO," + payload), "OK00," + payload);
}

TEST_F(SerialPortExchange, AnOverlongLineIsRefusedBeforeTheTimeOut) {
    port.setTimeout(10);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(exchange("LONGLINE"), SerialPortException);
    EXPECT_LT(secondsSince(start), 5.0);
    EXPECT_EQ(exchange("ECHO,after"), "OK00,after");
}

TEST_F(SerialPortExchange, TheRestOfAnOverlongLineIsNeverTakenForTheNextReply) {
    // The instrument sends 66000 bytes of its 70000-byte line at once and the rest after a pause, or (the
    // runaway) 70000 bytes and never a line end. An exchange whose command goes out while the line has not
    // ended cannot tell the rest from its own reply: it fails, naming the refused line; the one after is
    // clean.
    struct Case {
        const char* what;
        const char* command;
        std::chrono::milliseconds pause;  // 0: no pause
        int timeoutSeconds;
        bool endOfLineWithinTheTimeOut;
        bool restArrivesBeforeTheNextCommand;
        bool nextExchangeReadsItsReply;
    };
    const Case cases[] = {
        {"the rest comes within the time-out", "LONGLINE", std::chrono::milliseconds(500), 10, true, false, true},
        {"the time-out passes first, the rest comes after the next command", "LONGLINE",
         std::chrono::milliseconds(1500), 1, false, false, false},
        {"the time-out passes first, the rest comes before the next command", "LONGLINE",
         std::chrono::milliseconds(1500), 1, false, true, true},
        {"the line never ends", "LONG", std::chrono::milliseconds(0), 1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim.clearTranscript();
        if (c.pause.count() > 0)
            sim.injectFault(Fault::pausedReply(66000, c.pause, c.command));
        port.setTimeout(c.timeoutSeconds);
        const std::string refusal = porttest::failureOf([&] { exchange(c.command); });
        EXPECT_NE(refusal.find("longer than 65536 bytes"), std::string::npos) << refusal;
        EXPECT_EQ(refusal.find("its end did not come") == std::string::npos, c.endOfLineWithinTheTimeOut) << refusal;
        if (c.restArrivesBeforeTheNextCommand) {
            ASSERT_TRUE(sim.waitForCommands(1, std::chrono::seconds(5))) << "the rest of the line never came";
            // The simulator has written the rest; the terminal hands it to the reading side on its own time
            // (a busy machine delays that by more than half a second), and the case is the rest having arrived
            // before the command.
            std::this_thread::sleep_for(std::chrono::seconds(2));
        }
        port.setTimeout(2);
        if (c.nextExchangeReadsItsReply) {
            EXPECT_EQ(exchange("ECHO,after"), "OK00,after");
        } else {
            const std::string failure = porttest::failureOf([&] { exchange("ECHO,after"); });
            EXPECT_NE(failure.find(porttest::kRefusedLineOpen), std::string::npos) << failure;
        }
        EXPECT_EQ(exchange("ECHO,again"), "OK00,again");
    }
}

TEST_F(SerialPortExchange, ALineThatNeverEndsCostsTheNextExchangeWhateverItsReply) {
    // Whatever the next command's reply, its first line feed could be the refused line's end: a reply of
    // two lines, or a line and a block, is never read from its second line on.
    struct Case {
        const char* command;
        int lines;  // reply lines the driver reads
    };
    const Case cases[] = {{"ECHO,after", 1}, {"TWO", 2}, {"LINE+BLK", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        port.setTimeout(1);
        EXPECT_THROW(exchange("LONG"), SerialPortException);
        const std::string line = std::string(c.command) + "\r\n";
        port.sendString(line.c_str(), static_cast<int>(line.size()));
        std::vector<std::string> replies;
        const std::string failure = porttest::failureOf([&] {
            for (int i = 0; i < c.lines; ++i) {
                CString reply;
                port.recvString(reply);
                replies.push_back(reply.str());
            }
        });
        EXPECT_EQ(replies, std::vector<std::string>{});
        EXPECT_NE(failure.find(porttest::kRefusedLineOpen), std::string::npos) << failure;
        EXPECT_EQ(exchange("ECHO,again"), "OK00,again");
    }
}

TEST_F(SerialPortExchange, TheSimulatorSurvivesCloseAndReopen) {
    EXPECT_EQ(exchange("ECHO,1"), "OK00,1");
    port.close();
    EXPECT_FALSE(port.isOpen());
    port.open();
    EXPECT_EQ(exchange("ECHO,2"), "OK00,2");
    EXPECT_EQ(sim.commands(), (std::vector<std::string>{"ECHO,1", "ECHO,2"}));
}

TEST_F(SerialPortExchange, ThePortIsOpenedExclusively) {
    SerialPort second(false, false);
    second.setPortName(sim.devicePath().c_str());
    EXPECT_THROW(second.open(), SerialPortException);
    port.close();
    EXPECT_NO_THROW(second.open());
}

TEST_F(SerialPortExchange, AClosedPortThrows) {
    port.close();
    CString reply;
    EXPECT_THROW(port.sendString("IDDR\r\n", 6), SerialPortException);
    EXPECT_THROW(port.recvString(reply), SerialPortException);
}

}  // namespace
