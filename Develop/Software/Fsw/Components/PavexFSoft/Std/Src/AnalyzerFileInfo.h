#pragma once
// The services of a play file, read from the description block the file reader made of it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ServiceTree.h"

// The stream type the kind and codec texts stand for.
std::uint32_t StreamTypeOfTexts(const std::string& kindText, const std::string& codecText, bool atsc);

// Services and streams of a description block of `size` bytes; at most 20 services of 20 streams, what the
// block holds. `atsc` tells whether the block's standard is ATSC.
ServiceTree ServiceTreeOfDescription(const std::uint8_t* block, std::size_t size, bool& atsc);
