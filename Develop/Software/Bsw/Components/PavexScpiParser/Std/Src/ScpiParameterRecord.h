#pragma once
// Reading one parsed parameter record: its text, its mnemonic's spelling, and its number as the "C"
// conventions read it, whatever the process locale says.

#include <cstdint>
#include <string>

#include "generator/scpi/ScpiInterfaces.h"

// Ids of the words a number also takes in place of a value.
constexpr ULONG kScpiMnemonicUp = 4;
constexpr ULONG kScpiMnemonicDown = 5;
constexpr ULONG kScpiMnemonicMinimum = 6;
constexpr ULONG kScpiMnemonicMaximum = 7;
constexpr ULONG kScpiMnemonicDefault = 8;

// Unit ids that scale a frequency typed with them.
constexpr ULONG kScpiUnitKiloHertz = 11;
constexpr ULONG kScpiUnitMegaHertz = 12;
constexpr ULONG kScpiUnitGigaHertz = 13;

// The text of the record, bounded by its buffer.
std::string ScpiParameterText(const BT_SCPI_PARAMETER& parameter);

// Whether the text of a string parameter goes on past a NUL, which would end it early.
bool ScpiParameterHoldsNul(const BT_SCPI_PARAMETER& parameter);

// The tree's spelling of a character parameter's mnemonic; null for an id the tree does not have.
const char* ScpiMnemonicSpelling(ULONG mnemonicId);

// The number as strtod reads it in the "C" locale: leading blanks skipped, 0 when no number begins there.
double ScpiParseDouble(const std::string& text);
// The number as strtoul reads it: a leading '-' negates modulo 2^32, so "-5" gives 4294967291.
unsigned long ScpiParseUnsigned(const std::string& text);
// The number as ScpiParseDouble reads it, whole numbers toward zero, for a 32-bit integer setting; false
// when it lies beyond that type ("4294967295" is no -1).
bool ScpiParseInt32(const std::string& text, std::int32_t& value);
// A number typed with KHZ, MHZ or GHZ in hertz; another unit, or none, leaves it.
double ScpiFrequencyInHertz(const BT_SCPI_PARAMETER& parameter);
