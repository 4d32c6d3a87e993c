/*
 * Names the DWORD array and declares its template code as instantiated elsewhere.
 */
#pragma once

#include "mfc/CArray.h"

class CDWordArray : public CArray<DWORD, DWORD> {};

extern template class CArray<DWORD, DWORD>;
