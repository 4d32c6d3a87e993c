// The tree view as the classic look draws it, from the rows the tree lays out (where each part of a row
// lies): its frame and background colour, the dotted lines that join items to their parents and siblings
// (TVS_HASLINES), the boxed + and - of items with children (TVS_HASBUTTONS), the state image and the icon
// from the tree's image lists (the selected icon for the selected item, with its overlay), and the label:
// highlighted when selected or drawn as a drop target while the tree has the focus, on the button face when
// it shows its selection always, with the focus rectangle around the selected label.

#include <algorithm>
#include <string>
#include <vector>

#include "gdi/ControlPainting.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/ImageList.h"
#include "gdi/Objects.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "win32/CommonControls.h"
#include "win32/ControlStyles.h"
#include "win32/Focus.h"
#include "win32/TreeViewState.h"

using win32::detail::TreeRow;

namespace {

// The box of a button, and the length of its + and - strokes.
constexpr int kButtonBox = 9;
constexpr int kButtonStroke = 5;

// The colour of a setting, or the system colour it stands for ("none" or "default").
COLORREF resolved(COLORREF setting, int systemColour) {
    return setting == CLR_NONE || setting == CLR_DEFAULT ? GetSysColor(systemColour) : setting;
}

// A dotted line across or down, its dots where x + y is even, so that neighbouring lines keep in step.
void dotted(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
    if (x0 == x1) {
        for (int y = std::min(y0, y1); y < std::max(y0, y1); ++y)
            if (((x0 + y) & 1) == 0) SetPixelV(dc, x0, y, colour);
    } else {
        for (int x = std::min(x0, x1); x < std::max(x0, x1); ++x)
            if (((x + y0) & 1) == 0) SetPixelV(dc, x, y0, colour);
    }
}

std::string textOf(HWND tree, HTREEITEM item, int& image, int& selectedImage, UINT& state) {
    char text[512] = {};
    TVITEM query;
    query.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    query.hItem = item;
    query.pszText = text;
    query.cchTextMax = sizeof text;
    query.stateMask = ~0u;
    SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&query));
    image = query.iImage;
    selectedImage = query.iSelectedImage;
    state = query.state;
    return text;
}

struct Look {
    COLORREF background = 0;
    COLORREF text = 0;
    COLORREF lines = 0;
    DWORD style = 0;
    bool focused = false;
    bool enabled = true;
    HIMAGELIST icons = nullptr;
    HIMAGELIST stateImages = nullptr;
    // Some row is drawn as a drop target: the selection then goes without its highlight.
    bool hasTarget = false;
};

void lines(HDC dc, const TreeRow& row, const Look& look) {
    const int middle = static_cast<int>(row.row.top) + TV_ITEMHEIGHT / 2;
    const bool ownColumn = row.depth > 0 || (look.style & TVS_LINESATROOT);
    if (ownColumn) {
        const int x = row.linesX + TV_INDENT / 2;
        dotted(dc, x, middle, row.stateX, middle, look.lines);
        dotted(dc, x, row.firstRoot ? middle : static_cast<int>(row.row.top), x, middle, look.lines);
        if (row.hasNext) dotted(dc, x, middle, x, static_cast<int>(row.row.bottom), look.lines);
    }
    for (int level = 0; level < row.depth && level < 64; ++level) {
        if (!(row.ancestorsGoOn & (1ULL << level))) continue;
        const int x = row.linesX - (row.depth - level) * TV_INDENT + TV_INDENT / 2;
        dotted(dc, x, static_cast<int>(row.row.top), x, static_cast<int>(row.row.bottom), look.lines);
    }
}

void button(HDC dc, const TreeRow& row, const Look& look) {
    const int x = row.linesX + TV_INDENT / 2;
    const int y = static_cast<int>(row.row.top) + TV_ITEMHEIGHT / 2;
    RECT box{x - kButtonBox / 2, y - kButtonBox / 2, x - kButtonBox / 2 + kButtonBox, y - kButtonBox / 2 + kButtonBox};
    const HBRUSH inside = CreateSolidBrush(look.background);
    FillRect(dc, &box, inside);
    DeleteObject(inside);
    FrameRect(dc, &box, GetSysColorBrush(COLOR_GRAYTEXT));
    const HBRUSH stroke = CreateSolidBrush(look.text);
    RECT across{x - kButtonStroke / 2, y, x - kButtonStroke / 2 + kButtonStroke, y + 1};
    FillRect(dc, &across, stroke);
    if (!row.expanded) {
        RECT down{x, y - kButtonStroke / 2, x + 1, y - kButtonStroke / 2 + kButtonStroke};
        FillRect(dc, &down, stroke);
    }
    DeleteObject(stroke);
}

void item(HDC dc, HWND tree, const TreeRow& row, const Look& look) {
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    const std::string text = textOf(tree, row.item, image, selectedImage, state);
    if (look.style & TVS_HASLINES) lines(dc, row, look);
    if (row.hasButton) button(dc, row, look);
    const int top = static_cast<int>(row.row.top);
    if (look.stateImages && (state & TVIS_STATEIMAGEMASK))
        ImageList_Draw(look.stateImages, static_cast<int>((state & TVIS_STATEIMAGEMASK) >> 12), dc, row.stateX, top, ILD_TRANSPARENT);
    const bool selected = (state & TVIS_SELECTED) != 0;
    if (look.icons) {
        const UINT overlay = (state & TVIS_OVERLAYMASK) >> 8;
        ImageList_Draw(look.icons, selected ? selectedImage : image, dc, row.imageX, top,
                       ILD_TRANSPARENT | INDEXTOOVERLAYMASK(overlay));
    }
    // The drop target takes the highlight from the selection while it is drawn.
    const bool target = (state & TVIS_DROPHILITED) != 0;
    const bool highlighted = target || (selected && look.focused && !look.hasTarget);
    const bool faced = !highlighted && selected && (look.style & TVS_SHOWSELALWAYS);
    RECT label = row.label;
    COLORREF ink = look.enabled ? look.text : GetSysColor(COLOR_GRAYTEXT);
    if (highlighted || faced) {
        const HBRUSH back = GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_3DFACE);
        FillRect(dc, &label, back);
        if (highlighted) ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    SetTextColor(dc, ink);
    RECT place = label;
    place.left += 2;
    if (!text.empty())
        DrawText(dc, text.c_str(), static_cast<int>(text.size()), &place, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (selected && look.focused) DrawFocusRect(dc, &label);
}

}  // namespace

namespace gdi::detail {

void paintTreeView(HWND hwnd, HDC dc, const RECT& client) {
    Look look;
    look.style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    look.background = resolved(static_cast<COLORREF>(SendMessage(hwnd, TVM_GETBKCOLOR, 0, 0)), COLOR_WINDOW);
    look.text = resolved(static_cast<COLORREF>(SendMessage(hwnd, TVM_GETTEXTCOLOR, 0, 0)), COLOR_WINDOWTEXT);
    look.lines = resolved(static_cast<COLORREF>(SendMessage(hwnd, TVM_GETLINECOLOR, 0, 0)), COLOR_GRAYTEXT);
    look.focused = GetFocus() == hwnd;
    look.enabled = IsWindowEnabled(hwnd) != FALSE;
    look.icons = reinterpret_cast<HIMAGELIST>(SendMessage(hwnd, TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
    look.stateImages = reinterpret_cast<HIMAGELIST>(SendMessage(hwnd, TVM_GETIMAGELIST, TVSIL_STATE, 0));
    const RECT inside = drawControlFrame(hwnd, dc, client);
    const HBRUSH background = CreateSolidBrush(look.background);
    FillRect(dc, &inside, background);
    DeleteObject(background);
    std::vector<TreeRow> rows;
    SendMessage(hwnd, win32::detail::kTreeRowsQuery, 0, reinterpret_cast<LPARAM>(&rows));
    for (const TreeRow& row : rows) {
        TVITEM query;
        query.mask = TVIF_STATE;
        query.hItem = row.item;
        query.stateMask = TVIS_DROPHILITED;
        SendMessage(hwnd, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&query));
        look.hasTarget = look.hasTarget || (query.state & TVIS_DROPHILITED);
    }
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    SetBkMode(dc, TRANSPARENT);
    for (const TreeRow& row : rows) item(dc, hwnd, row, look);
    RestoreDC(dc, saved);
}

}  // namespace gdi::detail
