#pragma once

#include <cstddef>
#include <cstdint>

// The service tree as the analyzer library hands it out; read-only here, freed by the library.

struct TsLibStream {
    std::uint16_t pid;
    std::uint8_t unread[102];
    std::uint32_t streamType;
};
static_assert(sizeof(TsLibStream) == 108, "a library stream is 108 bytes");
static_assert(offsetof(TsLibStream, streamType) == 104);

// 112 bytes where pointers are 4 bytes wide; the fields before the pointer are the same everywhere.
struct TsLibService {
    std::uint16_t serviceNumber;
    std::uint16_t pmtPid;
    char name[100];
    std::uint32_t streamCount;
    const TsLibStream* streams;
};
static_assert(offsetof(TsLibService, streamCount) == 104);
static_assert(sizeof(void*) != 4 || sizeof(TsLibService) == 112);

struct TsLibTree {
    std::uint32_t serviceCount;
    const TsLibService* services;
};
