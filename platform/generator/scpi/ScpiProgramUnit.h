#pragma once
// One program message unit as the reader splits it: the header with its mnemonics and the program data
// elements. Every view points into the message, which outlives the unit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Bounds of what a client may send in one unit.
constexpr unsigned kScpiMaxHeaderLevels = 32;
constexpr unsigned kScpiMaxParameters = 16;
constexpr std::size_t kScpiMaxMnemonicLength = 12;
constexpr std::size_t kScpiMaxStringLength = 1023;   // what a parameter record's text buffer holds
constexpr std::size_t kScpiMaxNumberDigits = 255;

enum class ScpiDataKind : std::uint8_t {
    Decimal,     // text: mantissa and exponent as typed (whitespace before the exponent included); suffix: unit
    NonDecimal,  // #H, #Q or #B and digits
    Character,   // text: the mnemonic
    String,      // text: between the quotes, quotes still doubled; quote: the delimiter
    Block,       // text: the data bytes
};

struct ScpiDataElement {
    ScpiDataKind kind = ScpiDataKind::Decimal;
    char quote = 0;
    std::string_view text;
    std::string_view suffix;
};

struct ScpiProgramUnit {
    std::string_view header;   // as typed, from the leading ':' or '*' to the '?'
    bool bCommon = false;      // "*IDN?" and the like; mnemonics[0] is the name without '*'
    bool bQuery = false;
    bool bAbsolute = false;    // began with ':'
    // The whole path from the root: the path of the units before it, when relative, then the typed ones.
    std::array<std::string_view, kScpiMaxHeaderLevels> mnemonics{};
    unsigned mnemonicCount = 0;
    std::array<ScpiDataElement, kScpiMaxParameters> parameters{};
    unsigned parameterCount = 0;
};
