#include <gtest/gtest.h>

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
        std::vector<unsigned char> buffer(length);
        EXPECT_EQ(port.recvBinary(buffer.data(), static_cast<unsigned int>(length)), static_cast<int>(length));
        return std::string(buffer.begin(), buffer.end());
    }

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
    port.sendString("LINE+BLK\r\n", 10);
    CString reply;
    port.recvString(reply);
    EXPECT_EQ(reply.str(), "OK00");
    EXPECT_EQ(receiveBlock(expected.size()), expected);
}

TEST_F(SerialPortBinary, AShortBlockThrows) {
    sim.injectFault(Fault::partialReply(100));
    port.sendString("BLK\r\n", 5);
    std::vector<unsigned char> buffer(porttest::awkwardBlock().size());
    EXPECT_THROW(port.recvBinary(buffer.data(), static_cast<unsigned int>(buffer.size())), SerialPortException);
}

TEST_F(SerialPortBinary, ACancelledPortReceivesNoBlock) {
    port.sendString("BLK\r\n", 5);
    ASSERT_TRUE(sim.waitForCommands(1, std::chrono::seconds(2)));
    port.cancel();
    unsigned char byte = 0;
    EXPECT_THROW(port.recvBinary(&byte, 1), SerialPortException);
}

}  // namespace
