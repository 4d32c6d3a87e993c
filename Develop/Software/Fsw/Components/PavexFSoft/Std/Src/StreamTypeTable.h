#pragma once

#include <cstdint>

enum class StreamKind { None, Video, Audio, Other };

struct StreamTypeEntry {
    std::uint32_t type;
    StreamKind kind;
    const char* name;
};

// The entry of a stream type, or null for a type the table does not know.
const StreamTypeEntry* FindStreamType(std::uint32_t type);
