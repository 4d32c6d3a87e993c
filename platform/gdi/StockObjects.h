#pragma once
// Inside the platform only: the stock objects, made once with the table's first handles.

#include "win32/GdiTypes.h"

namespace gdi::detail {

// The 1 x 1 monochrome bitmap of fresh memory device contexts, beside Windows' stock indexes.
constexpr int kDefaultBitmap = 21;
// The system colours with a stock brush: indexes 0 to kSysColourCount - 1.
constexpr int kSysColourCount = 31;

// Null for an index that is no stock object.
HGDIOBJ stockHandle(int index);
// The stock brush of a system colour; null for an unknown index.
HBRUSH sysColourBrush(int index);

}  // namespace gdi::detail
