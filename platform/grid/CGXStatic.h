#pragma once
// A cell control that shows the cell's value and lets nothing be typed: header cells and cells the
// program writes.

#include "grid/CGXControl.h"

class CGXStatic : public CGXControl {
public:
    explicit CGXStatic(CGXGridWnd* pGrid) : CGXControl(pGrid) {}
};
