/*
 * Checks the record of an instrument's condition: calibration marks, state, error and the settings
 * of its connection. The clear methods each reset one group, and the tests make sure that the
 * other groups keep their values. The connection is set either by method alone or with all serial
 * values, and each of its getters returns a number together with a text for display through two
 * reference arguments. The later tests follow how those texts are formed and when a text is left
 * as it was.
 */
#include <gtest/gtest.h>

#include "InstrumentState.h"

TEST(InstrumentState, NewStateHasNoErrorAndTheDefaultSerialLink) {
    const InstrumentState s;
    EXPECT_EQ(s.getBlackCal(), 0);
    EXPECT_EQ(s.getWhiteCal(), 0);
    EXPECT_EQ(s.getFluore(), 0);
    EXPECT_EQ(s.getStateCode(), 0);
    EXPECT_TRUE(s.getStateMessage().IsEmpty());
    EXPECT_EQ(s.getCommunicationCode(), 0);
    // No error is 200, not 0, so a test for an error compares with 200.
    EXPECT_EQ(s.getErrorCode(), 200);
    EXPECT_TRUE(s.getErrorMessage().IsEmpty());

    // Starts at a value that none of the getters below should return, so a getter that does not
    // write its number is noticed.
    int value = -1;
    CString text;
    s.getComPropertyCom(value, text);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(text, "RS-232C");
    s.getComPropertyPort(value, text);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(text, "COM1");
    s.getComPropertyBaudrate(value, text);
    EXPECT_EQ(value, 9600);
    EXPECT_EQ(text, "9600bps");
    s.getComPropertyByte(value, text);
    EXPECT_EQ(value, 8);
    s.getComPropertyStop(value, text);
    EXPECT_EQ(value, 0);
    s.getComPropertyParity(value, text);
    EXPECT_EQ(value, 0);
}

TEST(InstrumentState, ClearsAndCopies) {
    InstrumentState s;
    s.setBlackCal(2);
    s.setWhiteCal(1);
    s.setFluore(2);
    s.setStateCode(3);
    s.setStateMessage("busy");
    s.setCommunicationCode(5);
    s.setErrorCode(42);
    s.setErrorMessage("angle changed");
    // The arguments are method, port, baud rate, byte size, stop bits and parity.
    s.setComProperty(3, "COM7", 38400, 7, 2, 1);

    InstrumentState copy;
    // Assigned to an existing object on purpose, to test the assignment operator, and compared
    // before the source is cleared.
    copy = s;
    EXPECT_EQ(copy.getBlackCal(), 2);
    EXPECT_EQ(copy.getWhiteCal(), 1);
    EXPECT_EQ(copy.getFluore(), 2);
    EXPECT_EQ(copy.getStateMessage(), "busy");
    EXPECT_EQ(copy.getCommunicationCode(), 5);
    EXPECT_EQ(copy.getErrorMessage(), "angle changed");
    int value = 0;
    CString text;
    copy.getComPropertyPort(value, text);
    EXPECT_EQ(text, "COM7");

    // The clears run one after the other on the same object, so after each of them the values of a
    // group not yet cleared can be checked: state code 3 outlives this call, and error code 42
    // outlives clearState.
    s.clearCalibration();
    EXPECT_EQ(s.getBlackCal(), 0);
    EXPECT_EQ(s.getWhiteCal(), 0);
    EXPECT_EQ(s.getFluore(), 0);
    EXPECT_EQ(s.getStateCode(), 3);
    s.clearState();
    EXPECT_EQ(s.getStateCode(), 0);
    EXPECT_TRUE(s.getStateMessage().IsEmpty());
    EXPECT_EQ(s.getErrorCode(), 42);
    s.clearError();
    EXPECT_EQ(s.getErrorCode(), 200);
    EXPECT_TRUE(s.getErrorMessage().IsEmpty());
    EXPECT_EQ(s.getCommunicationCode(), 5);  // not a part of any clear
}

TEST(InstrumentState, SetComPropertyByMethod) {
    // Expected values are those after a single call on a new object, so COM1 and 9600 stand for
    // serial settings that were not touched. The unknown method 5 leaves number 0 with the text
    // RS-232C, while choosing method 2 gives the same text with number 2; only the number tells
    // the two apart.
    struct Case {
        int method;
        bool sixArguments;
        int expectedMethod;
        const char* expectedText;
        const char* expectedPort;
        int expectedBaud;
    };
    const Case cases[] = {
        {1, false, 1, "USB", "COM1", 9600},
        {2, false, 2, "RS-232C", "COM1", 9600},
        {3, false, 3, "USB(CDC)", "COM1", 9600},
        {5, false, 0, "RS-232C", "COM1", 9600},          // unknown: nothing changes
        {1, true, 1, "USB", "COM1", 9600},               // USB keeps the serial values
        {2, true, 2, "RS-232C", "COM12", 38400},
        {3, true, 3, "USB(CDC)", "COM12", 38400},
        {5, true, 0, "RS-232C", "COM1", 9600},           // unknown: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << (c.sixArguments ? ", six arguments" : ""));
        InstrumentState s;
        // The two overloads are told apart by the number of arguments. The long one passes a port
        // and a speed that differ from the defaults, so it shows whether they were taken.
        if (c.sixArguments) {
            s.setComProperty(c.method, "COM12", 38400, 7, 1, 2);
        } else {
            s.setComProperty(c.method);
        }
        int value = -1;
        CString text;
        s.getComPropertyCom(value, text);
        EXPECT_EQ(value, c.expectedMethod);
        EXPECT_EQ(text, c.expectedText);
        s.getComPropertyPort(value, text);
        EXPECT_EQ(text, c.expectedPort);
        s.getComPropertyBaudrate(value, text);
        EXPECT_EQ(value, c.expectedBaud);
    }
}

TEST(InstrumentState, PortNumberFollowsTheThreeLetters) {
    struct Case { const char* port; int number; };
    // The number is what follows the first three characters: COM12 gives 12. Nothing follows in
    // COM or in an empty name, and in the device path what follows does not begin with a digit, so
    // these give 0. The name itself comes back unchanged in every case.
    const Case cases[] = {{"COM12", 12}, {"COM3", 3}, {"COM", 0}, {"", 0}, {"/dev/ttyACM0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        InstrumentState s;
        s.setComProperty(2, c.port, 9600, 8, 0, 0);
        int number = -1;
        CString text;
        s.getComPropertyPort(number, text);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(text, c.port);
    }
}

TEST(InstrumentState, SerialTextsCarryTheirVocabrixWords) {
    // "bit" and "bits" are the framework's Vocabrix words 22803 and 22804, "Odd" and "Even" 22801 and 22802.
    struct Case { int byteSize; int stopBits; int parity; const char* byteText; const char* stopText; const char* parityText; };
    // The code for the stop bits is not their number: 0 means 1, 1 means 1.5 and 2 means 2. Only a
    // single bit takes the singular word, so 1.5 already reads bits.
    const Case cases[] = {
        {8, 0, 1, "8bits", "1bit", "Odd"},
        {7, 1, 2, "7bits", "1.5bits", "Even"},
        {8, 2, 2, "8bits", "2bits", "Even"},
        {8, 3, 3, "8bits", "(kept)", "(kept)"},  // unknown codes leave the text as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopText);
        InstrumentState s;
        s.setComProperty(2, "COM2", 19200, c.byteSize, c.stopBits, c.parity);
        int value = -1;
        // The getter writes to the text only for a code it knows. The marker is put back before
        // each call, or the text of the call before would pass for the answer.
        CString text = "(kept)";
        s.getComPropertyByte(value, text);
        EXPECT_EQ(value, c.byteSize);
        EXPECT_EQ(text, c.byteText);
        text = "(kept)";
        s.getComPropertyStop(value, text);
        // The number is returned even for the unknown code 3, although its text is left alone.
        EXPECT_EQ(value, c.stopBits);
        EXPECT_EQ(text, c.stopText);
        text = "(kept)";
        s.getComPropertyParity(value, text);
        EXPECT_EQ(value, c.parity);
        EXPECT_EQ(text, c.parityText);
    }
}
