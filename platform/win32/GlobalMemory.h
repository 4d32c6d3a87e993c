#pragma once
// Global memory: blocks of bytes behind handles, as the clipboard and data transfers pass them. A handle
// names one block until GlobalFree; a freed or unknown handle is refused (ERROR_INVALID_HANDLE) and never
// dereferenced, because handles are never reused. Locking counts; the address stays valid until the last
// unlock, and a locked block keeps its place (GlobalReAlloc refuses to move it).

#include <cstddef>

#include "win32/WinTypes.h"

#ifndef ERROR_NOT_LOCKED
#define ERROR_NOT_LOCKED 158L
#endif

using HGLOBAL = HANDLE;

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_MODIFY = 0x0080;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// Blocks larger than this are refused (ERROR_NOT_ENOUGH_MEMORY).
constexpr std::size_t kGlobalMemoryLimit = std::size_t{1} << 30;

// Null when the size is beyond the limit. A block of 0 bytes has a handle but no address.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// The block's first byte; null for a handle that is not a block or a block of 0 bytes.
LPVOID GlobalLock(HGLOBAL memory);
// TRUE while the block stays locked; FALSE when this was the last lock (last error NO_ERROR) or the handle
// is not a locked block.
BOOL GlobalUnlock(HGLOBAL memory);
// The block's size; 0 for a handle that is not a block.
std::size_t GlobalSize(HGLOBAL memory);
// The number of locks in the low byte; GMEM_INVALID_HANDLE for a handle that is not a block.
constexpr UINT GMEM_INVALID_HANDLE = 0x8000;
UINT GlobalFlags(HGLOBAL memory);
// The same handle with the new size (new bytes zeroed with GMEM_ZEROINIT); null, with the block unchanged,
// when the handle is not a block, the block is locked or the size is beyond the limit. GMEM_MODIFY changes
// nothing here.
HGLOBAL GlobalReAlloc(HGLOBAL memory, std::size_t bytes, UINT flags);
// Null when freed; the handle back when it is not a block.
HGLOBAL GlobalFree(HGLOBAL memory);
// The handle of the block whose first byte is at `address`; null for any other address.
HGLOBAL GlobalHandle(LPCVOID address);
