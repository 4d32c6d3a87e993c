#pragma once
// A one-line text: the graph's title or an axis caption, horizontal or turned by its escapement.

#include <string>

#include "framework/GraphElement.h"
#include "gdi/Fonts.h"

namespace graphfw {

class CGraphTitle : public CGraphElement {
public:
    CGraphTitle();
    void Draw(CDC* pDC) override;
    void SetHorizontal(bool value) { horizontal = value; }
    void SetFont(const LOGFONT* value) { font = *value; }
    void SetPointSize(int value) { pointSize = value; }
    int GetTextHeight(CDC* pDC) const;
    // The length of the whole text along its line, in its font and size.
    int GetTextWidth(CDC* pDC) const;

    LOGFONT font;
    int pointSize = 10;
    COLORREF textColor = 0;
    std::string text;
    bool horizontal = true;
    int escapement = 0;  // tenths of a degree
    bool centred = true;
};

}  // namespace graphfw
