#pragma once
// The standard format "Object Descriptor": what a dragged or copied object is (class, drawing aspect,
// size and grab offset in HIMETRIC, status) with two optional names (UTF-16, NUL-terminated) at byte
// offsets after the structure. A block shorter than the structure or than its cbSize, or with a name
// outside cbSize or without its end, is refused. 2540 HIMETRIC make one inch.

#include <string>
#include <string_view>

#include "com/Guid.h"
#include "win32/GlobalMemory.h"
#include "win32/Geometry.h"

constexpr const char* CF_OBJECTDESCRIPTOR_NAME = "Object Descriptor";

struct POINTL {
    LONG x = 0;
    LONG y = 0;
};

struct OBJECTDESCRIPTOR {
    ULONG cbSize = 0;
    CLSID clsid{};
    DWORD dwDrawAspect = 0;
    SIZE sizel{};
    POINTL pointl;
    DWORD dwStatus = 0;
    // Byte offsets of the names from the structure's start; 0: none.
    DWORD dwFullUserTypeName = 0;
    DWORD dwSrcOfCopy = 0;
};
static_assert(sizeof(OBJECTDESCRIPTOR) == 52, "the structure's layout is a format");

namespace com {

struct ObjectDescription {
    OBJECTDESCRIPTOR fields;
    std::u16string fullUserTypeName;
    std::u16string srcOfCopy;
};

// False, with `out` untouched, when the block is refused.
bool readObjectDescriptor(HGLOBAL block, ObjectDescription& out);
// A new block: the fields (cbSize and the offsets set here) and the names after them.
HGLOBAL makeObjectDescriptor(const OBJECTDESCRIPTOR& fields, std::u16string_view fullUserTypeName,
                             std::u16string_view srcOfCopy);
// HIMETRIC to pixels of the screen (its LOGPIXELSX and LOGPIXELSY).
SIZE himetricToScreen(SIZE himetric);

}  // namespace com
