#pragma once
// The opaque iteration handle of the list and map collections.

#include <cstdint>

struct AfxPositionTag;
using POSITION = AfxPositionTag*;

// Start value of a map walk; GetNextAssoc treats it as "before the first association".
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(static_cast<std::intptr_t>(-1)))
