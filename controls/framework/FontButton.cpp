/*
 * Runs the font dialog for a page and hands the page's font and size on to the control and its
 * text.
 */
#include "framework/FontButton.h"

#include "mfc/CFontDialog.h"

namespace graphfw {

bool chooseScreenFont(CWnd* page, LOGFONT& font, int& sizeTenths) {
    CFontDialog dialog(&font, CF_SCREENFONTS, page);
    if (dialog.DoModal() != IDOK) return false;
    dialog.GetCurrentFont(&font);
    sizeTenths = dialog.GetSize();
    return true;
}

bool choosePageFont(CPropertyPage* page, LOGFONT& font, int& sizeTenths) {
    if (!chooseScreenFont(page, font, sizeTenths)) return false;
    page->SetModified();
    return true;
}

void takePageFont(const LOGFONT& pageFont, int pageSizeTenths, bool chosen, LOGFONT& font, LONG& size,
                  CGraphTitle& text) {
    font = pageFont;
    // Integer division keeps whole points: 105 tenths become 10. Without a choice the control's
    // own size stays.
    if (chosen) size = pageSizeTenths / 10;
    text.SetFont(&font);
    text.SetPointSize(size);
}

}  // namespace graphfw
