#pragma once
// Grid layouts stored by name, as a grid designer saves them: a grid whose window text names a stored
// layout starts from a copy of it instead of an empty parameter object.

#include "grid/CGXGridParam.h"

// Stores a copy of the layout's data and settings under the name, replacing one stored before; an empty
// name stores nothing.
void GXStoreGridLayout(LPCTSTR pszName, const CGXGridParam& layout);
// Forgets the layout stored under the name.
void GXRemoveGridLayout(LPCTSTR pszName);
// A new parameter object made from the layout stored under the name (the caller owns it), or null when
// no layout has that name. Names are compared exactly.
CGXGridParam* GXCreateGridParamFromLayout(LPCTSTR pszName);
