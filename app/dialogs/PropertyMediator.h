#pragma once
// What the pages of the data property dialog ask of the dialog: changes that act on the current entry at
// once. The slot order is fixed; the first two operations are kept for pages that need them.

#include "win32/WinTypes.h"
#include "mfc/CString.h"

class PropertyMediator {
public:
    virtual ~PropertyMediator() = default;
    virtual void Reserved1(int) {}
    virtual void Reserved2(int) {}
    virtual void SetDisplayColor(COLORREF color) = 0;
    virtual void SetPicturePath(const CString& path) = 0;
    virtual void SetMarkColor(COLORREF color) = 0;
    // Relative to the picture, 0 to 1; FLT_MAX for none.
    virtual void SetMeasurePosition(float x, float y) = 0;
    virtual void SelectBank(int index) = 0;
};
