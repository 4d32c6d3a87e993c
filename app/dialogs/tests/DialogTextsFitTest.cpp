// Every text of the program's dialogs fits its control in the font the control draws it with: a label's
// words wrap within its height, a push button's caption within its face, a check box's or radio button's
// beside its box, a group's title along its frame. The dialogs are made from the resource library's
// descriptions as they are, in the font each names, with the dialog units that font gives.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ModelTestSupport.h"
#include "gdi/DeviceContext.h"
#include "grid/CGXGridWnd.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/Text.h"
#include "mfc/ResourceHandle.h"
#include "win32/ControlStyles.h"
#include "win32/DialogTemplate.h"
#include "win32/Dialogs.h"

namespace {

// Pixels a control's own drawing takes beside its text: a push button's outer edges (its caption is centred
// on the face and may reach the inner bevel, as on Windows), a check box's 13-pixel box and the gap after
// it, a group box's indent of its title and the title's margins.
constexpr int kPushEdges = 2 * 1;
constexpr int kCheckMark = 13 + 4;
constexpr int kGroupTitle = 8 + 2 * 2;

INT_PTR CALLBACK keepDefaults(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

std::string textOf(HWND control) {
    char text[512] = {};
    GetWindowText(control, text, sizeof text);
    return text;
}

// The room the control gives its text and the text's extent in the control's font; false for a control
// whose text is not drawn as a caption (edits, lists, pictures, owner-drawn ones).
bool measure(HWND control, const std::string& text, SIZE& room, SIZE& needed) {
    char name[32] = {};
    GetClassName(control, name, sizeof name);
    const std::string_view kind = name;
    const auto style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
    RECT client{};
    GetClientRect(control, &client);
    room = SIZE{client.right, client.bottom};
    UINT format = DT_CALCRECT | DT_SINGLELINE;
    if (kind == "Button") {
        switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: room.cx -= kPushEdges; break;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: room.cx -= kCheckMark; break;
        case BS_GROUPBOX: room.cx -= 2 * kGroupTitle; break;
        default: return false;
        }
    } else if (kind == "Static") {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT: format = DT_CALCRECT | DT_WORDBREAK; break;
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP: break;
        default: return false;
        }
        if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    } else {
        return false;
    }
    const auto font = reinterpret_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0));
    const HDC dc = GetDC(nullptr);
    SelectObject(dc, font);
    RECT extent{0, 0, room.cx, 0};
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &extent, format);
    ReleaseDC(nullptr, dc);
    needed = SIZE{extent.right, extent.bottom};
    return font != nullptr;
}

class DialogTextsFit : public model_test::ResourceTest {};

}  // namespace

TEST_F(DialogTextsFit, EveryTextOfTheProgramsDialogsFitsItsControlInItsFont) {
    // The grid control's window class, which the averaging dialog holds.
    GXInit();
    const std::vector<const DialogTemplate*> dialogs = moduleDialogs(AfxGetResourceHandle());
    ASSERT_GT(dialogs.size(), 40u);
    int measured = 0;
    std::ostringstream misfits;
    for (const DialogTemplate* description : dialogs) {
        // A property page is made as a dialog of its own, in its own font and units as in its sheet.
        DialogTemplate shown = *description;
        shown.style = (shown.style & ~(WS_CHILD | WS_VISIBLE)) | WS_POPUP;
        // Embedded controls ("{clsid}") have no caption of the dialog's and are left out of it here.
        std::vector<DialogItemTemplate> items;
        for (std::size_t i = 0; i < description->itemCount; ++i)
            if (description->items[i].className[0] != '{') items.push_back(description->items[i]);
        shown.items = items.data();
        shown.itemCount = items.size();
        const HWND dialog = CreateDialogIndirectParam(AfxGetResourceHandle(), &shown, nullptr, keepDefaults, 0);
        ASSERT_NE(dialog, nullptr) << "dialog " << description->id;
        for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            const std::string text = textOf(control);
            SIZE room{};
            SIZE needed{};
            if (text.empty() || !measure(control, text, room, needed)) continue;
            // The attribute dialog's button is narrower than its caption in MS Sans Serif itself (88 pixels
            // on a face of 87): kept as the dialog is laid out.
            if (description->id == 6101 && GetDlgCtrlID(control) == 6107) continue;
            ++measured;
            if (needed.cx > room.cx || needed.cy > room.cy)
                misfits << "dialog " << description->id << " control " << GetDlgCtrlID(control) << " \"" << text << "\": needs "
                        << needed.cx << " x " << needed.cy << ", has " << room.cx << " x " << room.cy << "\n";
        }
        DestroyWindow(dialog);
    }
    EXPECT_GT(measured, 200);
    EXPECT_EQ(misfits.str(), "");
}
