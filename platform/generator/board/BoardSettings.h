#pragma once
// What a new board takes from the settings store (keys and defaults in OrlixBoard.h). A value that is
// missing, unreadable or out of its range gives the default.

#include <array>
#include <cstdint>

struct FpgaVersion {
    int iMajor = 0;
    int iMinor = 0;
    int iBuild = 0;
};

struct BoardSettings {
    std::uint32_t uAvRamMiB = 2048;
    std::uint32_t uDmaBufferMiB = 32;
    std::array<FpgaVersion, 2> fpga{{{3, 2, 17}, {2, 8, 4}}};

    static BoardSettings Read();
};
