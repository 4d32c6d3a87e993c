/*
 * Binary receives on a serial port are tested here against a simulated instrument at the other end
 * of a device path. A test sends a command as text, porttest::answer produces the reply, and
 * recvBinary takes the block, in some tests after recvString has taken or refused a line in front
 * of it. The cases turn on where a line ends and a block begins, because the block contains
 * line-end bytes itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "PortTestSupport.h"
#include "portavel/SerialPort.h"

namespace {

using instrumentkit::Fault;
using instrumentkit::FunctionModel;
using instrumentkit::InstrumentSimulator;

class SerialPortBinary : public ::testing::Test {
protected:
    SerialPortBinary() {
        port.setPortName(sim.devicePath().c_str());
        port.setTimeout(1);
        port.open();
    }

    std::string receiveBlock(std::size_t length) {
        // The buffer starts zeroed and a wrong count does not end the test, so a failed read also
        // shows up in the caller's comparison of contents.
        std::vector<unsigned char> buffer(length);
        EXPECT_EQ(port.recvBinary(buffer.data(), static_cast<unsigned int>(length)), static_cast<int>(length));
        return std::string(buffer.begin(), buffer.end());
    }

    // Construction follows this order and destruction reverses it: the simulator gets a finished
    // model, and the port is gone before the simulator whose device it opened.
    porttest::TemporaryHome home;
    FunctionModel model{porttest::answer};
    InstrumentSimulator sim{model};
    SerialPort port{false, false};
};

TEST_F(SerialPortBinary, ABlockOfAwkwardBytesArrivesIntact) {
    const std::string expected = porttest::awkwardBlock();
    port.sendString("BLK\r\n", 5);
    EXPECT_EQ(receiveBlock(expected.size()), expected);
}

TEST_F(SerialPortBinary, ABlockBehindAReplyLineIsTakenFromWhatTheLineLeft) {
    const std::string expected = porttest::awkwardBlock();
    // Ten bytes are the eight of the command plus CR LF. The reply is "OK00", its line end and
    // then 262 block bytes, so the line has to be received first.
    port.sendString("LINE+BLK\r\n", 10);
    CString reply;
    port.recvString(reply);
    EXPECT_EQ(reply.str(), "OK00");
    EXPECT_EQ(receiveBlock(expected.size()), expected);
}

TEST_F(SerialPortBinary, ABlockHoldingALineFeedIsReadWholeAfterARefusedLine) {
    // The block begins with a line feed: skipping to the refused line's end must never reach into it.
    const std::string expected = porttest::awkwardBlock();
    const auto refuseFirstLine = [&](const char* command, int timeoutSeconds) {
        port.setTimeout(timeoutSeconds);
        const std::string line = std::string(command) + "\r\n";
        port.sendString(line.c_str(), static_cast<int>(line.size()));
        CString reply;
        return porttest::failureOf([&] { port.recvString(reply); });
    };
    {
        SCOPED_TRACE("the overlong line and the block are one reply");
        EXPECT_NE(refuseFirstLine("LONGLINE+BLK", 10).find("longer than 65536 bytes"), std::string::npos);
        EXPECT_EQ(receiveBlock(expected.size()), expected);
    }
    {
        SCOPED_TRACE("the same, the line's end coming after the time-out");
        // The first 66000 bytes already exceed the 65536 limit, and the remaining 4000 with the
        // line end follow after 1.5 seconds, past the 1-second time-out. The longer time-out set
        // before the block is read leaves room for them.
        sim.injectFault(Fault::pausedReply(66000, std::chrono::milliseconds(1500), "LONGLINE+BLK"));
        EXPECT_NE(refuseFirstLine("LONGLINE+BLK", 1).find("its end did not come"), std::string::npos);
        port.setTimeout(5);
        EXPECT_EQ(receiveBlock(expected.size()), expected);
    }
    {
        SCOPED_TRACE("a line that never ends costs the block's exchange, not the one after");
        EXPECT_NE(refuseFirstLine("LONG", 1).find("its end did not come"), std::string::npos);
        // This block's leading line feed could equally be the end of the refused line, so the
        // exchange fails and the command has to be sent again.
        port.sendString("BLK\r\n", 5);
        std::vector<unsigned char> buffer(expected.size());
        const std::string failure =
            porttest::failureOf([&] { port.recvBinary(buffer.data(), static_cast<unsigned int>(buffer.size())); });
        EXPECT_NE(failure.find(porttest::kRefusedLineOpen), std::string::npos) << failure;
        port.sendString("BLK\r\n", 5);
        EXPECT_EQ(receiveBlock(expected.size()), expected);
    }
}

TEST_F(SerialPortBinary, AShortBlockThrows) {
    // Only 100 of the 262 bytes come, so the receive cannot be filled.
    sim.injectFault(Fault::partialReply(100));
    port.sendString("BLK\r\n", 5);
    std::vector<unsigned char> buffer(porttest::awkwardBlock().size());
    EXPECT_THROW(port.recvBinary(buffer.data(), static_cast<unsigned int>(buffer.size())), SerialPortException);
}

TEST_F(SerialPortBinary, ACancelledPortReceivesNoBlock) {
    port.sendString("BLK\r\n", 5);
    // Waiting until the instrument has handled the command keeps the cancel from overtaking it.
    ASSERT_TRUE(sim.waitForCommands(1, std::chrono::seconds(2)));
    port.cancel();
    unsigned char byte = 0;
    EXPECT_THROW(port.recvBinary(&byte, 1), SerialPortException);
}

}  // namespace
