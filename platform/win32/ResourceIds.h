#pragma once
// Resource names: a resource is named by a text or by a 16-bit id carried in the pointer's value.

#include "win32/WinTypes.h"

inline LPCSTR MAKEINTRESOURCE(UINT id) { return reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(id))); }
inline bool IS_INTRESOURCE(LPCSTR name) { return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0; }
inline UINT resourceIdOf(LPCSTR name) { return static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)); }
