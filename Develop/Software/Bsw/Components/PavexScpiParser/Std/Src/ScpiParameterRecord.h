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
// The whole number for an integer setting: the number as ScpiParseDouble reads it, exponent included
// ("2.5E3" is 2500), rounded as the common commands round theirs (3.7 is 4); false when it lies beyond a
// 32-bit integer ("4294967295" is no -1).
bool ScpiParseInt32(const std::string& text, std::int32_t& value);
// A number typed with KHZ, MHZ or GHZ in hertz; another unit, or none, leaves it.
double ScpiFrequencyInHertz(const BT_SCPI_PARAMETER& parameter);
