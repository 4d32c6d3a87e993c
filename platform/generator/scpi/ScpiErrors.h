#pragma once
// SCPI error and event numbers the service raises itself, their standard texts and the bit each class
// sets in the standard event status register.

#include <cstdint>
#include <string_view>

namespace scpi_error {

constexpr int kNoError = 0;
constexpr int kCommandError = -100;
constexpr int kInvalidCharacter = -101;
constexpr int kSyntaxError = -102;
constexpr int kInvalidSeparator = -103;
constexpr int kDataTypeError = -104;
constexpr int kParameterNotAllowed = -108;
constexpr int kMissingParameter = -109;
constexpr int kMnemonicTooLong = -112;
constexpr int kUndefinedHeader = -113;
constexpr int kSuffixOutOfRange = -114;
constexpr int kInvalidCharacterInNumber = -121;
constexpr int kExponentTooLarge = -123;
constexpr int kTooManyDigits = -124;
constexpr int kInvalidSuffix = -131;
constexpr int kSuffixTooLong = -134;
constexpr int kSuffixNotAllowed = -138;
constexpr int kInvalidCharacterData = -141;
constexpr int kCharacterDataTooLong = -144;
constexpr int kInvalidStringData = -151;
constexpr int kInvalidBlockData = -161;
constexpr int kExpressionNotAllowed = -178;
constexpr int kExecutionError = -200;
constexpr int kTriggerError = -210;
constexpr int kDataOutOfRange = -222;
constexpr int kTooMuchData = -223;
constexpr int kQueueOverflow = -350;
constexpr int kQueryDeadlocked = -430;
// A parameter that is switched off; the number is the component's, the text ours.
constexpr int kParameterDisabled = 67;

}  // namespace scpi_error

// The standard text of a number; an unknown number gets the text of its class ("Execution error" for
// -2xx, "Device-specific error" for a positive one).
std::string_view ScpiErrorText(int code);

// Bits of the standard event status register.
constexpr std::uint8_t kScpiEsrOperationComplete = 0x01;
constexpr std::uint8_t kScpiEsrQueryError = 0x04;
constexpr std::uint8_t kScpiEsrDeviceError = 0x08;
constexpr std::uint8_t kScpiEsrExecutionError = 0x10;
constexpr std::uint8_t kScpiEsrCommandError = 0x20;

// The bit an error of that number sets; 0 for 0.
std::uint8_t ScpiErrorEventBit(int code);

// Whether the error ends the program message it was found in (a command error: the rest cannot be
// trusted to be what the client meant).
inline bool ScpiErrorEndsMessage(int code) {
    return code <= -100 && code > -200;
}
