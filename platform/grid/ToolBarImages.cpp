#include "grid/ToolBarImages.h"

#include "gdi/CBitmap.h"
#include "gdi/ImageList.h"
#include "mfc/ResourceHandle.h"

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

CString commandShortText(UINT commandId) {
    char text[512] = {};
    if (commandId == 0 || LoadString(AfxGetResourceHandle(), commandId, text, sizeof text) <= 0) return CString();
    const CString whole(text);
    return whole.Mid(whole.ReverseFind('\n') + 1);
}

}  // namespace grid::detail
