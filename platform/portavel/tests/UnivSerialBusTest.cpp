/*
 * Two simulated instruments stand in for USB bodies, and the tests check how the bus finds,
 * selects and talks to them. The registry's device list for one DLL name supplies the paths; an
 * index then picks among the devices that are present, and the serial number in the identification
 * reply proves which one was opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "PortTestSupport.h"
#include "portavel/UnivSerialBus.h"

namespace {

using instrumentkit::FunctionModel;
using instrumentkit::InstrumentSimulator;

std::string identifyAs(const std::string& serial, const std::string& command) {
    return command == "IDR" ? InstrumentSimulator::line("OK00,Varo-20," + serial) : InstrumentSimulator::line("ER01");
}

class UnivSerialBusBodies : public ::testing::Test {
protected:
    // Paths are separated by semicolons. With the absent one in the middle, the second simulator
    // is third in the list but has index 1.
    UnivSerialBusBodies() {
        // One configured device is not attached; it does not count as a body.
        porttest::writeMachineString("SOFTWARE\\Portavel\\USB\\zeltvaro20.dll", "Devices",
                                     first.devicePath() + ";/dev/portavel-absent;" + second.devicePath());
        usb.setAvailableMethod(1);
        usb.setMethod(1);
        usb.setTimeout(1);
    }

    std::string identify() {
        usb.sendString("IDR\r\n", 5);
        CString reply;
        usb.recvString(reply);
        return reply.str();
    }

    // The private registry home must exist before the constructor body writes the device list, and
    // each model before the simulator that uses it.
    porttest::TemporaryHome home;
    FunctionModel firstModel{[](const std::string& c) { return identifyAs("10001", c); }};
    FunctionModel secondModel{[](const std::string& c) { return identifyAs("10002", c); }};
    InstrumentSimulator first{firstModel};
    InstrumentSimulator second{secondModel};
    UnivSerialBus usb{"zeltvaro20.dll"};
};

TEST_F(UnivSerialBusBodies, TwoSimulatedInstrumentsAreFoundByIndex) {
    ASSERT_EQ(usb.getConnectTotalNumber(), 2);
    usb.setUsbIndex(1);
    usb.open();
    EXPECT_EQ(identify(), "OK00,Varo-20,10002");
    usb.close();
    usb.setUsbIndex(0);
    usb.open();
    EXPECT_EQ(identify(), "OK00,Varo-20,10001");
}

TEST_F(UnivSerialBusBodies, AnIndexBeyondTheBodiesThrows) {
    usb.setUsbIndex(2);
    EXPECT_THROW(usb.open(), UnivSerialBusException);
    usb.setUsbIndex(-1);
    EXPECT_THROW(usb.open(), UnivSerialBusException);
}

TEST_F(UnivSerialBusBodies, OtherKindsAndAnEmptyListFindNoBodies) {
    EXPECT_EQ(UnivSerialBus("zeltvaro99.dll").getConnectTotalNumber(), 0);
    // The bus object already exists when the list is emptied, so a count of 0 shows that the list
    // is read at the call.
    porttest::writeMachineString("SOFTWARE\\Portavel\\USB\\zeltvaro20.dll", "Devices", "");
    EXPECT_EQ(usb.getConnectTotalNumber(), 0);
}

TEST_F(UnivSerialBusBodies, CancelIsSeenAndFailuresAreUsbExceptions) {
    // No index has been set, and the reply with serial 10001 shows that the first body is the one
    // opened.
    usb.open();
    usb.cancel();
    EXPECT_TRUE(usb.isCanceled());
    CString reply;
    EXPECT_THROW(usb.recvString(reply), UnivSerialBusException);
    // Sending the next command ends the cancelled state, so this exchange succeeds on the same
    // open bus.
    EXPECT_EQ(identify(), "OK00,Varo-20,10001");
    EXPECT_FALSE(usb.isCanceled());
}

}  // namespace
