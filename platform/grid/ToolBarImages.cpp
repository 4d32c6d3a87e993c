/*
 * Cuts toolbar bitmaps into masked image lists and finds short texts for commands. Both text
 * functions try the command's string first and fall back on a menu label; one asks the frame's
 * present menu, the other loads menus from given resources.
 */
#include "grid/ToolBarImages.h"

#include <string>

#include "gdi/CBitmap.h"
#include "gdi/ImageList.h"
#include "mfc/ResourceHandle.h"
#include "win32/Menus.h"
#include "win32/ResourceIds.h"

namespace grid::detail {

int addToolBarImages(HIMAGELIST& images, const CBitmap& strip, CSize image) {
    if (strip.m_hObject == nullptr || image.cx <= 0 || image.cy <= 0) return -1;
    BITMAP info{};
    strip.GetBitmap(&info);
    if (info.bmWidth < image.cx) return -1;
    // The list is made only once, with room for the whole pictures in the strip: a width of 40 at
    // 16 per picture gives 2. A list passed in keeps its own picture size, so later strips should
    // use the same one.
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

namespace {

// A menu item's label without its mnemonic marks, shortcut text and closing dots.
CString plainLabel(const char* text) {
    std::string label;
    for (const char* c = text; *c != '\0' && *c != '\t'; ++c) {
        // A single "&" is dropped and a doubled one is kept once: "&Print...\tCtrl+P" gives
        // "Print", "Fish && Chips" gives "Fish & Chips".
        if (*c == '&' && c[1] != '&') continue;
        label += *c;
        if (*c == '&') ++c;
    }
    while (!label.empty() && (label.back() == '.' || label.back() == ' ')) label.pop_back();
    return CString(label.c_str());
}

CString shortTextOfString(HINSTANCE resources, UINT commandId) {
    char text[512] = {};
    if (LoadString(resources, commandId, text, sizeof text) <= 0) return CString();
    const CString whole(text);
    // ReverseFind answers -1 without a line break, so Mid starts at 0 and takes the whole string.
    // A string that ends in a line break gives an empty text, which sends the callers to the
    // menus.
    return whole.Mid(whole.ReverseFind('\n') + 1);
}

CString labelInMenu(HMENU menu, UINT commandId) {
    char text[512] = {};
    if (menu == nullptr || GetMenuString(menu, commandId, text, sizeof text, MF_BYCOMMAND) <= 0) return CString();
    return plainLabel(text);
}

}  // namespace

CString commandShortText(UINT commandId, HWND frame) {
    if (commandId == 0) return CString();
    // Uses the resource handle current at the time of the call, so the answer can differ while
    // another module's resources are in force.
    const CString text = shortTextOfString(AfxGetResourceHandle(), commandId);
    if (!text.IsEmpty()) return text;
    return labelInMenu(frame != nullptr ? GetMenu(frame) : nullptr, commandId);
}

CString commandButtonText(UINT commandId, HINSTANCE resources, const std::vector<UINT>& menus) {
    if (commandId == 0) return CString();
    CString text = shortTextOfString(resources, commandId);
    for (auto menuId = menus.begin(); text.IsEmpty() && menuId != menus.end(); ++menuId) {
        const HMENU menu = LoadMenu(resources, MAKEINTRESOURCE(*menuId));
        text = labelInMenu(menu, commandId);
        // A loaded menu that belongs to no window must be destroyed by its loader; the label has
        // been copied by then. A menu that fails to load gives an empty text and the search goes
        // on.
        if (menu != nullptr) DestroyMenu(menu);
    }
    return text;
}

}  // namespace grid::detail
