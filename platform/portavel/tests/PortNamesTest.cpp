/*
 * Checks how port names turn into device paths and where a connection gets its default time-out.
 * The tests write registry values first and then resolve a name or build a connection, since both
 * read what is stored at that moment. One test runs a whole exchange with a simulated instrument
 * through a mapped name.
 */
#include <gtest/gtest.h>

#include <string>

#include "PortTestSupport.h"
#include "portavel/PortavelConfig.h"
#include "portavel/SerialPort.h"
#include "portavel/UnivSerialBus.h"
#include "portavel/TtyChannel.h"

namespace {

using instrumentkit::FunctionModel;
using instrumentkit::InstrumentSimulator;

TEST(PortNames, WindowsNamesBecomeDevicePaths) {
    porttest::TemporaryHome home;
    porttest::writeMachineString("SOFTWARE\\Portavel\\Ports", "COM3", "/dev/ttyUSB0");
    struct Case {
        const char* name;
        const char* path;
    };
    // Without a registry entry COMn becomes ttyS(n-1), so COM12 gives ttyS11 and COM256, the
    // highest number, gives ttyS255.
    const Case cases[] = {
        {"COM3", "/dev/ttyUSB0"},       // set in the registry
        {"com3", "/dev/ttyUSB0"},
        {"\\\\.\\COM3", "/dev/ttyUSB0"},
        {"COM1", "/dev/ttyS0"},         // not set: the built-in ports
        {"COM12", "/dev/ttyS11"},
        {"COM256", "/dev/ttyS255"},
        {"/dev/pts/7", "/dev/pts/7"},   // a device path stays as it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(portavel::devicePathOf(c.name), c.path);
    }
}

TEST(PortNames, OtherNamesAreRefused) {
    porttest::TemporaryHome home;
    porttest::writeMachineString("SOFTWARE\\Portavel\\Ports", "COM5", "ttyUSB1");  // not a device path
    // COM0 and COM257 lie just outside the range and COM01 has a leading zero. COM5 is well
    // formed, but the entry written above makes it fail.
    for (const char* name : {"COM0", "COM257", "COM", "COMX", "COM01", "LPT1", "ttyUSB0", "../dev/ttyS0", "", "COM5"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(portavel::devicePathOf(name), portavel::TtyError);
    }
}

TEST(PortNames, APortNamedCOMnOpensTheMappedDevice) {
    porttest::TemporaryHome home;
    FunctionModel model{porttest::answer};
    InstrumentSimulator sim{model};
    porttest::writeMachineString("SOFTWARE\\Portavel\\Ports", "COM7", sim.devicePath());

    SerialPort port(false, false);
    ASSERT_TRUE(port.setPortName("COM7"));
    port.setTimeout(1);
    port.open();
    // The length 6 is the four letters plus CR and LF; the reply below is compared without a line
    // ending.
    port.sendString("IDDR\r\n", 6);
    CString reply;
    port.recvString(reply);
    EXPECT_EQ(reply.str(), "OK00,Varo-T,123");
    EXPECT_STREQ(port.getPortName(), "COM7");  // kept as given, for the driver to store
}

TEST(PortNames, TheDefaultTimeOutComesFromTheRegistry) {
    porttest::TemporaryHome home;
    porttest::writeMachineDword("SOFTWARE\\Portavel", "Timeout", 2);
    // The time-out is fixed when a connection is constructed, so each check builds a new one after
    // the registry write.
    EXPECT_EQ(SerialPort(false, false).getTimeout(), 2);
    EXPECT_EQ(UnivSerialBus("zeltvaro20.dll").getTimeout(), 2);
    porttest::writeMachineDword("SOFTWARE\\Portavel", "Timeout", 0);  // no time-out at all is not offered
    EXPECT_EQ(SerialPort(false, false).getTimeout(), 10);
}

TEST(PortNames, ANonTerminalIsNotOpened) {
    porttest::TemporaryHome home;
    SerialPort port(false, false);
    // /dev/null is a character device but no terminal, so its name is accepted here and the
    // failure comes at open().
    port.setPortName("/dev/null");
    EXPECT_THROW(port.open(), SerialPortException);
    EXPECT_FALSE(port.setPortName(""));
    EXPECT_FALSE(port.setPortName(nullptr));
    EXPECT_FALSE(port.setPortName(std::string(300, 'x').c_str()));
    EXPECT_STREQ(port.getPortName(), "/dev/null");
}

}  // namespace
