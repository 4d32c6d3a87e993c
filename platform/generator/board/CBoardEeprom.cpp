/*
 * Mirrors one 32-bit word between memory and a small file in the product's home folder. The
 * constructor loads it; SetWord replaces the file and updates the copy in memory only after the
 * rename has succeeded.
 */
#include "CBoardEeprom.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "win32/Module.h"

namespace {

std::filesystem::path eepromFile() {
    return std::filesystem::path(pavexHome()) / "BoardEeprom300.bin";
}

}  // namespace

CBoardEeprom::CBoardEeprom() {
    const std::filesystem::path file = eepromFile();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        m_word = 0;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    // One byte more than needed, so a longer file shows itself by a count of 5; any count but 4
    // leaves m_word empty.
    std::array<char, 5> bytes{};
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != 4) return;
    std::uint32_t word = 0;
    // Built from the last byte down: 01 02 00 00 gives 0x0201, or 513.
    for (int i = 3; i >= 0; --i) word = (word << 8) | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
    m_word = word;
}

bool CBoardEeprom::SetWord(std::uint32_t uWord) {
    const std::filesystem::path file = eepromFile();
    std::filesystem::path temporary = file;
    temporary += ".new";
    {
        // The scope closes the file before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const char bytes[4] = {static_cast<char>(uWord & 0xFF), static_cast<char>((uWord >> 8) & 0xFF),
                               static_cast<char>((uWord >> 16) & 0xFF), static_cast<char>((uWord >> 24) & 0xFF)};
        out.write(bytes, sizeof bytes);
        out.flush();
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    m_word = uWord;
    return true;
}
