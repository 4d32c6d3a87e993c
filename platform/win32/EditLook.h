#pragma once
// Inside the platform only: what an edit control shows, laid out by the control for its painting
// (platform/gdi), so that the picture and the mouse agree on where each character is.

#include <string>
#include <vector>

#include "win32/GdiTypes.h"

namespace win32::detail {

struct EditLookLine {
    // The line as shown (password characters in place of the text), and where it starts.
    std::string text;
    POINT origin{};
    // The selected part of the shown text, [selectedFrom, selectedTo), with its left and right edges.
    std::size_t selectedFrom = 0;
    std::size_t selectedTo = 0;
    int selectionLeft = 0;
    int selectionRight = 0;
};

struct EditLook {
    RECT format{};
    int lineHeight = 0;
    // The visible lines only.
    std::vector<EditLookLine> lines;
    // The caret shows while the edit has the focus; a selection shows only then.
    bool caretShown = false;
    POINT caret{};
};

EditLook editLookOf(HWND edit);

}  // namespace win32::detail
