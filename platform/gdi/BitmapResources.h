#pragma once
// Bitmap resources compiled into modules. The bitmaps of a library (its res/*.bmp, compiled by
// lumetra_add_bitmaps, cmake/LumetraBitmaps.cmake) register themselves under the library's own module
// handle when it is loaded and leave when it is unloaded; LoadBitmap and LoadImage find them by module
// handle and id, as Windows finds a bitmap resource in a module.

#include <cstddef>

#include "win32/WinTypes.h"

struct BitmapResourceEntry {
    UINT id;
    const unsigned char* data;  // a whole bitmap file
    std::size_t size;
};

class BitmapResourceRegistration {
public:
    // `entries` sorted by id, living as long as the module (the generated table is static data).
    BitmapResourceRegistration(const BitmapResourceEntry* entries, std::size_t count);
    ~BitmapResourceRegistration();
    BitmapResourceRegistration(const BitmapResourceRegistration&) = delete;
    BitmapResourceRegistration& operator=(const BitmapResourceRegistration&) = delete;

    const BitmapResourceEntry* find(UINT id) const;

private:
    HMODULE m_module;
    const BitmapResourceEntry* m_entries;
    std::size_t m_count;
};

// Bitmap `id` of the module (null: the program); null when the module has none.
const BitmapResourceEntry* findModuleBitmap(HMODULE module, UINT id);
