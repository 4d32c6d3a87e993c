#pragma once
// The font a page of the line graph's sheet edits with its "Font..." button: the LOGFONT, its size in points
// and whether the person chose one.

#include "framework/FontButton.h"
#include "gdi/Fonts.h"
#include "mfc/CPropertyPage.h"

namespace zolinegraph {

struct PageFont {
    LOGFONT font{};
    int size = 10;   // points
    BOOL chosen = FALSE;

    // The font dialog over the font; OK takes the font and its size and marks the page modified.
    void choose(CPropertyPage& page) {
        int tenths = 0;
        if (!graphfw::chooseScreenFont(&page, font, tenths)) return;
        size = tenths / 10;
        chosen = TRUE;
        page.SetModified();
    }
};

}  // namespace zolinegraph
