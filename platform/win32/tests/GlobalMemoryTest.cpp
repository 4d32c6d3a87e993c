/*
 * Takes movable memory blocks through their life: allocate, lock, unlock, resize and free. A
 * handle names the block, GlobalLock turns it into a pointer and raises a lock count, and
 * GlobalUnlock lowers that count again. Resizing is refused while the count is above zero.
 * Failures show in the return value, and for several calls the last error gives the reason.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "win32/GlobalMemory.h"
#include "win32/LastError.h"
#include "win32/WinError.h"

TEST(GlobalMemory, ABlockIsZeroedSizedAndLockedByCount) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 16u);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(bytes[i], 0);
    // Seven letters and the closing zero make eight bytes, half of the block.
    std::memcpy(bytes, "lumetra", 8);
    EXPECT_EQ(GlobalLock(block), bytes);   // a second lock, the same place
    // The flags carry the lock count, which is 2 after two locks.
    EXPECT_EQ(GlobalFlags(block), 2u);
    EXPECT_TRUE(GlobalUnlock(block));      // still locked once
    // FALSE covers two outcomes, the last lock given back and a block that was not locked. Only
    // the last error tells them apart, so it is checked directly after each call.
    EXPECT_FALSE(GlobalUnlock(block));     // the last lock
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
    EXPECT_FALSE(GlobalUnlock(block));     // not locked any more
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, ReallocationKeepsTheBytesAndZeroesTheGrowth) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(block), "abcd", 4);
    EXPECT_EQ(GlobalReAlloc(block, 8, GMEM_MOVEABLE), nullptr);   // a locked block stays where it is
    EXPECT_EQ(GlobalSize(block), 4u);
    GlobalUnlock(block);
    // Zeroing applies to the growth only: bytes 0 to 3 keep "abcd" and bytes 4 to 7 become zero.
    // The handle stays the same.
    EXPECT_EQ(GlobalReAlloc(block, 8, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    ASSERT_EQ(GlobalSize(block), 8u);
    // Locked again for a new pointer, because resizing may have moved the bytes.
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    EXPECT_EQ(std::memcmp(bytes, "abcd\0\0\0\0", 8), 0);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalReAlloc(block, 2, GMEM_MOVEABLE), block);
    EXPECT_EQ(GlobalSize(block), 2u);
    GlobalFree(block);
}

TEST(GlobalMemory, FreedAndUnknownHandlesAreRefused) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
    ASSERT_EQ(GlobalFree(block), nullptr);
    const HGLOBAL unknown = reinterpret_cast<HGLOBAL>(static_cast<ULONG_PTR>(0x1234));
    // A freed handle, one that was never given out and a null one must all be refused in the same
    // way.
    for (HGLOBAL handle : {block, unknown, HGLOBAL{nullptr}}) {
        EXPECT_EQ(GlobalLock(handle), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        EXPECT_EQ(GlobalSize(handle), 0u);
        EXPECT_FALSE(GlobalUnlock(handle));
        EXPECT_EQ(GlobalReAlloc(handle, 16, GMEM_MOVEABLE), nullptr);
        EXPECT_EQ(GlobalFlags(handle), GMEM_INVALID_HANDLE);
        EXPECT_EQ(GlobalFree(handle), handle);   // handed back: not freed
    }
    // A new block never gets the freed handle back.
    const HGLOBAL next = GlobalAlloc(GMEM_MOVEABLE, 8);
    EXPECT_NE(next, block);
    GlobalFree(next);
}

TEST(GlobalMemory, SizesBeyondTheLimitAndEmptyBlocks) {
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, kGlobalMemoryLimit + 1), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    const HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    ASSERT_NE(empty, nullptr);
    // An empty block has a valid handle but no bytes to point to, so a null result here does not
    // mean a bad handle.
    EXPECT_EQ(GlobalLock(empty), nullptr);
    EXPECT_EQ(GlobalSize(empty), 0u);
    // A refused resize leaves the old block in place, so it still has to be freed.
    EXPECT_EQ(GlobalReAlloc(empty, kGlobalMemoryLimit + 1, GMEM_MOVEABLE), nullptr);
    GlobalFree(empty);
}
