#include "mfc/PropertySheetTitles.h"

CString AfxPropertySheetTitle(const CString& caption, DWORD headerFlags) {
    if ((headerFlags & PSH_PROPTITLE) == 0) return caption;
    return CString("Properties for ") + caption;
}
