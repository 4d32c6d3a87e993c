#pragma once
// Inside the grid library only: what toolbars take from the resources, the button pictures of a
// toolbar bitmap and the short texts of commands.

#include <vector>

#include "mfc/CString.h"
#include "win32/GdiTypes.h"
#include "win32/Geometry.h"

class CBitmap;

namespace grid::detail {

// Toolbar pictures stand on the classic face grey, which shows through as the button's face.
constexpr COLORREF kToolBarMaskColour = RGB(192, 192, 192);

// The strip of the bitmap resource (current resource handle) cut into images of the size; null when
// there is no such bitmap. The caller destroys the list.
HIMAGELIST loadToolBarImages(UINT bitmapId, CSize image);
// Appends the strip's images to the list (made on first use); the index of the first, -1 when the
// bitmap has none.
int addToolBarImages(HIMAGELIST& images, const CBitmap& strip, CSize image);
// The command's tool tip: its string's part after the last line break (the whole string when it has
// none); without a string, the label of the command's item in the frame's menu (without its mnemonic
// marks, shortcut text and closing dots); empty when neither has it.
CString commandShortText(UINT commandId, HWND frame);
// The text a toolbar button shows for the command: the part after the last line break of its string in
// the resources, else its label in the first of the menus (of those resources) that has it; empty when
// neither has it. Unlike the frame's menu it does not change while the program runs.
CString commandButtonText(UINT commandId, HINSTANCE resources, const std::vector<UINT>& menus);

}  // namespace grid::detail
