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

}  // namespace graphfw
