#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "PortTestSupport.h"
#include "portavel/SerialPort.h"
#include "portavel/TtyChannel.h"

namespace {

using instrumentkit::FunctionModel;
using instrumentkit::InstrumentSimulator;

TEST(SerialPortSettings, TheDeviceRunsAt4800BaudWithTwoStopBits) {
    porttest::TemporaryHome home;
    FunctionModel model{porttest::answer};
    InstrumentSimulator sim{model};
    // A second descriptor of the same terminal, opened before the port takes it exclusively, reads back
    // what the port really set on the device.
    const int observer = ::open(sim.devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(observer, 0);

    SerialPort port(false, false);
    port.setPortName(sim.devicePath().c_str());
    port.setBaudRate(4800);
    port.setByteSize(7);
    port.setParity(2);
    port.setStopBits(2);
    port.open();

    termios tio{};
    ASSERT_EQ(::tcgetattr(observer, &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), B4800);
    EXPECT_EQ(cfgetispeed(&tio), B4800);
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    EXPECT_FALSE(tio.c_lflag & (ECHO | ICANON | ISIG));  // raw: nothing echoed, no line editing
    EXPECT_FALSE(tio.c_iflag & (ICRNL | INLCR | IGNCR | IXON | IXOFF));
    EXPECT_FALSE(tio.c_oflag & OPOST);
    EXPECT_FALSE(tio.c_cflag & CRTSCTS);
    // A pseudo-terminal always runs 8 data bits without parity whatever it is asked; the frame that the
    // port asks for is checked on the settings it hands the device, below.
    ::close(observer);
}

TEST(SerialPortSettings, TheFrameHandedToTheDevice) {
    struct Case {
        int byteSize, parity, stopBits;
        tcflag_t size;
        tcflag_t parityFlags;  // of PARENB | PARODD | CMSPAR
        bool twoStopBits;
    };
    const Case cases[] = {
        {7, 2, 2, CS7, PARENB, true},                  // the Varo-10A: 7 bits, even parity, 2 stop bits
        {8, 0, 0, CS8, 0, false},                      // 8N1
        {8, 1, 0, CS8, PARENB | PARODD, false},        // odd
        {7, 3, 0, CS7, PARENB | PARODD | CMSPAR, false},  // mark
        {6, 4, 2, CS6, PARENB | CMSPAR, true},         // space
        {5, 0, 0, CS5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.byteSize) + "/" + std::to_string(c.parity) + "/" + std::to_string(c.stopBits));
        portavel::LineSettings settings;
        settings.baudRate = 4800;
        settings.byteSize = c.byteSize;
        settings.parity = c.parity;
        settings.stopBits = c.stopBits;
        termios tio{};
        tio.c_cflag = PARENB | PARODD | CSTOPB | CRTSCTS;  // left over from an earlier user of the device
        tio.c_iflag = IXON | IXOFF | ICRNL;
        ASSERT_EQ(portavel::composeTermios(settings, tio), "");
        EXPECT_EQ(tio.c_cflag & CSIZE, c.size);
        EXPECT_EQ(tio.c_cflag & (PARENB | PARODD | CMSPAR), c.parityFlags);
        EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.twoStopBits);
        EXPECT_FALSE(tio.c_cflag & CRTSCTS);
        EXPECT_FALSE(tio.c_iflag & (IXON | IXOFF | ICRNL));
        EXPECT_TRUE(tio.c_cflag & (CLOCAL | CREAD));
        EXPECT_EQ(cfgetospeed(&tio), B4800);
    }
}

TEST(SerialPortSettings, SettingsTheDeviceCannotRunAreRefusedAtOpen) {
    porttest::TemporaryHome home;
    FunctionModel model{porttest::answer};
    InstrumentSimulator sim{model};
    struct Case {
        const char* what;
        int baudRate, byteSize, parity, stopBits;
    };
    const Case cases[] = {
        {"baud rate", 12345, 8, 0, 0},
        {"byte size", 9600, 9, 0, 0},
        {"parity", 9600, 8, 5, 0},
        {"one and a half stop bits", 9600, 8, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SerialPort port(false, false);
        port.setPortName(sim.devicePath().c_str());
        port.setBaudRate(c.baudRate);
        port.setByteSize(c.byteSize);
        port.setParity(c.parity);
        port.setStopBits(c.stopBits);
        EXPECT_THROW(port.open(), SerialPortException);
        EXPECT_FALSE(port.isOpen());
    }
}

TEST(SerialPortSettings, AvailableValuesAreAddedOnceAndOnlyWhenValid) {
    SerialPort port(false, true);
    EXPECT_TRUE(port.setAvailableBaudRate(4800));
    EXPECT_TRUE(port.setAvailableBaudRate(38400));
    EXPECT_FALSE(port.setAvailableBaudRate(4800));   // already offered
    EXPECT_FALSE(port.setAvailableBaudRate(12345));  // no such rate
    EXPECT_EQ(port.getAvailableBaudRates(), (std::vector<int>{4800, 38400}));
    EXPECT_TRUE(port.setAvailableMethod(3));
    EXPECT_FALSE(port.setAvailableMethod(4));
    EXPECT_TRUE(port.setAvailableByteSize(7));
    EXPECT_FALSE(port.setAvailableByteSize(9));
    EXPECT_TRUE(port.setAvailableParity(2));
    EXPECT_FALSE(port.setAvailableParity(-1));
    EXPECT_TRUE(port.setAvailableStopBits(2));
    EXPECT_FALSE(port.setAvailableStopBits(1));
}

TEST(SerialPortSettings, TimeOutsAreSecondsWithinBounds) {
    porttest::TemporaryHome home;
    SerialPort port(false, false);
    EXPECT_EQ(port.getTimeout(), 10);  // the library's default
    EXPECT_EQ(port.setTimeout(1), 10);  // the former time-out comes back
    EXPECT_EQ(port.getTimeout(), 1);
    port.setTimeout(0);
    EXPECT_EQ(port.getTimeout(), 1);
    port.setTimeout(1000000);
    EXPECT_EQ(port.getTimeout(), 3600);
}

}  // namespace
