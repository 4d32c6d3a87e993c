/*
 * Gives an array of strings, stored by value and passed by const reference.
 */
#pragma once

#include "mfc/CArray.h"
#include "mfc/CString.h"

class CStringArray : public CArray<CString, const CString&> {};

extern template class CArray<CString, const CString&>;
