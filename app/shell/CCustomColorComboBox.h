#pragma once
// A combo box whose entries show a colour swatch before their text; each entry's item data is its colour.
// The owner-drawn style comes from the dialog description.

#include "mfc/CComboBox.h"

class CCustomColorComboBox : public CComboBox {
public:
    // A new entry with the colour as its item data (unless the box is out of room); no repaint of its own.
    void AddColor(LPCTSTR text, COLORREF colour);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
