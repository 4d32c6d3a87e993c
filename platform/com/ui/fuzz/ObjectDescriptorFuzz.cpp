/*
 * Copies the fuzzer's bytes into a global block, lets the descriptor reader parse it and frees it
 * again.
 */
#include "ObjectDescriptorFuzz.h"

#include <cstring>

#include "com/ui/ObjectDescriptor.h"

int fuzzObjectDescriptor(const std::uint8_t* data, std::size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    // Empty input skips the copy but still reaches the reader.
    if (size > 0) {
        if (void* bytes = GlobalLock(block)) {
            std::memcpy(bytes, data, size);
            GlobalUnlock(block);
        }
    }
    com::ObjectDescription read;
    if (com::readObjectDescriptor(block, read)) {
        // Whatever was accepted converts without trouble.
        com::himetricToScreen(read.fields.sizel);
    }
    GlobalFree(block);
    return 0;
}
