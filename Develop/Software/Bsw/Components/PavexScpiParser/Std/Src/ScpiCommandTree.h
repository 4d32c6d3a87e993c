#pragma once
// The component's SCPI command tree as the parser engine takes it: the node table, the spelling of every
// mnemonic id and the two help-text tables. Constant data, written by Std/tools/make_command_tree.py.

#include <bit>
#include <cstddef>

#include "generator/scpi/ScpiNodeTable.h"

// The table goes to the engine as bytes, which are little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr std::size_t kScpiNodeCount = 280;
constexpr std::size_t kScpiNodeTableSize = kScpiNodeCount * sizeof(ScpiNodeRecord);  // 11200
constexpr std::size_t kScpiMnemonicNameCount = 55;
constexpr std::size_t kScpiHeaderLineCount = 112;
constexpr std::size_t kScpiSyntaxLineCount = 170;
constexpr const char* kScpiParserName = "PAVEX SCPI-Parser";

// Setting ids run from 0 to 55, query ids from 56 to 169.
constexpr unsigned kScpiFirstQueryId = 56;
constexpr unsigned kScpiCommandIdCount = 170;
// The set-only computer-name command arrives with this query id and counts as a setting.
constexpr unsigned kScpiSetComputerNameId = 166;

// Records 0 to 171 are header nodes, 172 to 198 parameter descriptors, 199 to 221 units, 222 to 279
// mnemonics.
extern const ScpiNodeRecord g_ScpiNodeTable[kScpiNodeCount];
// Index: mnemonic id; 0 is "NOT USED".
extern const char* const g_ScpiMnemonicNames[kScpiMnemonicNameCount];
// One line per command node in depth-first order, with its "?/qonly/" or "/nquery/" marker.
extern const char* const g_ScpiHeaderLines[kScpiHeaderLineCount];
// Index: command id; empty for the service commands.
extern const char* const g_ScpiSyntaxLines[kScpiSyntaxLineCount];
