#include "grid/ToolBarImages.h"

#include <string>

#include "gdi/CBitmap.h"
#include "gdi/ImageList.h"
#include "mfc/ResourceHandle.h"
#include "win32/Menus.h"

namespace grid::detail {

int addToolBarImages(HIMAGELIST& images, const CBitmap& strip, CSize image) {
    if (strip.m_hObject == nullptr || image.cx <= 0 || image.cy <= 0) return -1;
    BITMAP info{};
    strip.GetBitmap(&info);
    if (info.bmWidth < image.cx) return -1;
    if (images == nullptr) images = ImageList_Create(image.cx, image.cy, ILC_COLOR24 | ILC_MASK, info.bmWidth / image.cx, 4);
    if (images == nullptr) return -1;
    return ImageList_AddMasked(images, static_cast<HBITMAP>(strip.m_hObject), kToolBarMaskColour);
}

HIMAGELIST loadToolBarImages(UINT bitmapId, CSize image) {
    CBitmap strip;
    if (bitmapId == 0 || !strip.LoadBitmap(bitmapId)) return nullptr;
    HIMAGELIST images = nullptr;
    addToolBarImages(images, strip, image);
    return images;
}

CString commandShortText(UINT commandId, HWND frame) {
    if (commandId == 0) return CString();
    char text[512] = {};
    if (LoadString(AfxGetResourceHandle(), commandId, text, sizeof text) > 0) {
        const CString whole(text);
        return whole.Mid(whole.ReverseFind('\n') + 1);
    }
    const HMENU menu = frame != nullptr ? GetMenu(frame) : nullptr;
    if (menu == nullptr || GetMenuString(menu, commandId, text, sizeof text, MF_BYCOMMAND) <= 0) return CString();
    std::string label;
    for (const char* c = text; *c != '\0' && *c != '\t'; ++c) {
        if (*c == '&' && c[1] != '&') continue;
        label += *c;
        if (*c == '&') ++c;
    }
    while (!label.empty() && (label.back() == '.' || label.back() == ' ')) label.pop_back();
    return CString(label.c_str());
}

}  // namespace grid::detail
