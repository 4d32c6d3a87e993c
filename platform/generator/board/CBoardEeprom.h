#pragma once
// The base board's configuration EEPROM, of which the driver reaches the word of block 300. It lives in
// "<PAVEX_HOME>/BoardEeprom300.bin" as four little-endian bytes, so it outlives the process; a board
// without that file reads 0.

#include <cstdint>
#include <optional>

class CBoardEeprom {
public:
    // Reads the file as the board powers on; a file of another size makes the word unreadable.
    CBoardEeprom();

    std::optional<std::uint32_t> Word() const { return m_word; }
    // Stored in the file first (written beside it and renamed into place); false when that fails.
    bool SetWord(std::uint32_t uWord);

private:
    std::optional<std::uint32_t> m_word;
};
