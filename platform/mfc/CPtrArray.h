/*
 * Gives an array of untyped pointers and suppresses its implicit instantiation in including files.
 */
#pragma once

#include "mfc/CArray.h"

class CPtrArray : public CArray<void*, void*> {};

extern template class CArray<void*, void*>;
