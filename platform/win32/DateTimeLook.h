#pragma once
// Inside the platform only: what a date and time picker shows, laid out by the control for its painting
// (platform/gdi), so that the picture and a click agree on where each field is.

#include <string>
#include <vector>

#include "win32/GdiTypes.h"

namespace win32::detail {

struct DateTimePiece {
    std::string text;
    // Its left edge (client coordinates); a field the person can choose, and whether it is the chosen one.
    int left = 0;
    bool field = false;
    bool chosen = false;
};

struct DateTimeLook {
    // The area the text shows in, left of the up-down buttons, and the top of its line.
    RECT text{};
    int top = 0;
    int lineHeight = 0;
    // The chosen field shows only while the picker has the focus.
    std::vector<DateTimePiece> pieces;
};

DateTimeLook dateTimeLookOf(HWND picker);

}  // namespace win32::detail
