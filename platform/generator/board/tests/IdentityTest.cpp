/*
 * Tests what identifies the board: a stored EEPROM word and the versions of its two FPGAs. The
 * word lives in a file in the private home and so outlasts a board reset; the versions come from
 * the settings, with defaults for missing or malformed ones.
 */
#include <cstdint>
#include <fstream>

#include "BoardFixture.h"

namespace {

// Keeps a failed read apart from a stored 0, which is also what a new board reports.
std::optional<std::uint32_t> eepromWord() {
    std::uint32_t word = 0;
    if (GetBBConfigEpromBlock300(&word) == 0) return std::nullopt;
    return word;
}

}  // namespace

TEST_F(BoardTest, TheEepromWordSurvivesANewBoard) {
    EXPECT_EQ(eepromWord(), 0u);  // a board that never stored one
    ASSERT_EQ(SetBBConfigEpromBlock300(0x00140005u), 1);
    EXPECT_EQ(eepromWord(), 0x00140005u);

    OrlixBoard::ResetBoard();
    EXPECT_EQ(eepromWord(), 0x00140005u);
    // Four bytes, least significant first.
    std::ifstream in(m_home / "BoardEeprom300.bin", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length 4 is needed because the text contains zero bytes; without it the string would end
    // after the first byte.
    EXPECT_EQ(bytes, std::string("\x05\x00\x14\x00", 4));
}

TEST_F(BoardTest, AnEepromFileOfAnotherSizeCannotBeReadUntilWrittenAgain) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // board starts again.
    std::ofstream(m_home / "BoardEeprom300.bin", std::ios::binary) << "abc";
    OrlixBoard::ResetBoard();
    EXPECT_EQ(eepromWord(), std::nullopt);
    ASSERT_EQ(SetBBConfigEpromBlock300(0xFFFC0000u), 1);
    OrlixBoard::ResetBoard();
    EXPECT_EQ(eepromWord(), 0xFFFC0000u);
}

TEST_F(BoardTest, FpgaVersionsComeFromTheSettingsStore) {
    struct Case {
        const char* stored;  // FPGA 1's setting, null for none
        std::array<int, 3> fpga1;
    };
    const Case cases[] = {
        {nullptr, {2, 8, 4}},
        {"4.10.99", {4, 10, 99}},
        {"4.100.1", {2, 8, 4}},  // a part above two digits
        {"4.1", {2, 8, 4}},
        {"4.1.2.3", {2, 8, 4}},
        {"a.1.2", {2, 8, 4}},
    };
    // The case without a setting has to run first, since RestartWith stores its value for the
    // cases after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        if (c.stored) RestartWith({{"Fpga1Version", c.stored}});
        int major = -1, minor = -1, build = -1;
        ASSERT_EQ(CCGetFPGAVersion(1, &major, &minor, &build), 1);
        EXPECT_EQ((std::array<int, 3>{major, minor, build}), c.fpga1);
        ASSERT_EQ(CCGetFPGAVersion(0, &major, &minor, &build), 1);
        EXPECT_EQ((std::array<int, 3>{major, minor, build}), (std::array<int, 3>{3, 2, 17}));
    }
    int major = 0, minor = 0, build = 0;
    EXPECT_EQ(CCGetFPGAVersion(2, &major, &minor, &build), 0);
    EXPECT_EQ(CCGetFPGAVersion(0, nullptr, &minor, &build), 0);
}
