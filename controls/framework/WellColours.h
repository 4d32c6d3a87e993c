#pragma once
// The colour wells of a page report a new colour with SEC_WM_COLORCHANGED (the well's control id and the
// colour); the page keeps it in the member that belongs to that well.

#include <initializer_list>

#include "win32/WinTypes.h"

namespace graphfw {

struct WellColour {
    int wellId;
    COLORREF* colour;
};

// Stores the reported colour in the member of the well; false for a well the page does not list.
bool storeWellColour(WPARAM wellId, LPARAM colour, std::initializer_list<WellColour> wells);

}  // namespace graphfw
