// Every dialog of the libraries the program loads (the application's resource library, the drivers', the
// controls' and the platform's own), made from its description as the program makes it: in the font the
// description names (the system's standard dialog font where it names none), with the dialog units that
// font gives. Every control lies inside the dialog's client area; no two controls overlap unless one is a
// group box or a frame that holds the other; every caption shows its whole text in the font the control
// draws it with (a label's words wrap within its height, a push button's caption within its face, a check
// box's or radio button's beside its box, a group's title along its frame, a tab's within the tab control);
// every drop-down list opens to the height its description gives it; every list box shows whole rows; OK and
// Cancel follow the controls a person fills in. The dialogs are those the modules hold, whatever they are.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ModelTestSupport.h"
#include "gdi/DeviceContext.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/Text.h"
#include "grid/CGXGridWnd.h"
#include "mfc/ResourceHandle.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/DialogTemplate.h"
#include "win32/Dialogs.h"
#include "win32/Module.h"

namespace {

// Pixels a control's own drawing takes beside its text: a push button's outer edges (its caption is centred
// on the face and may reach the inner bevel, as on Windows), a check box's 13-pixel box and the gap after
// it, a group box's indent of its title and the title's margins.
constexpr int kPushEdges = 2 * 1;
constexpr int kCheckMark = 13 + 4;
constexpr int kGroupTitle = 8 + 2 * 2;
// More items than any drop-down list shows at once.
constexpr int kManyItems = 60;

INT_PTR CALLBACK keepDefaults(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

std::string textOf(HWND control) {
    char text[512] = {};
    GetWindowText(control, text, sizeof text);
    return text;
}

std::string classOf(HWND control) {
    char name[64] = {};
    GetClassName(control, name, sizeof name);
    return name;
}

DWORD styleOf(HWND control) { return static_cast<DWORD>(GetWindowLong(control, GWL_STYLE)); }

std::string moduleName(HMODULE module) {
    char path[512] = {};
    GetModuleFileName(module, path, sizeof path);
    const std::string_view full = path;
    return std::string(full.substr(full.find_last_of('/') + 1));
}

// The text's extent in the control's font, laid out in `width` (words wrapped) or on one line.
SIZE extentOf(HWND control, const std::string& text, int width, UINT format) {
    const auto font = reinterpret_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0));
    const HDC dc = GetDC(nullptr);
    SelectObject(dc, font);
    RECT extent{0, 0, width, 0};
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &extent, format | DT_CALCRECT);
    ReleaseDC(nullptr, dc);
    return SIZE{extent.right, extent.bottom};
}

// The room the control gives its caption and the caption's extent; false for a control whose text is not
// drawn as a caption (edits, lists, pictures).
bool measure(HWND control, const std::string& text, SIZE& room, SIZE& needed) {
    const std::string kind = classOf(control);
    const DWORD style = styleOf(control);
    RECT client{};
    GetClientRect(control, &client);
    room = SIZE{client.right, client.bottom};
    UINT format = DT_SINGLELINE;
    if (kind == WC_BUTTON) {
        switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
        // An owner-drawn button draws its caption on its face as a push button does.
        case BS_OWNERDRAW: room.cx -= kPushEdges; break;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: room.cx -= kCheckMark; break;
        case BS_GROUPBOX: room.cx -= 2 * kGroupTitle; break;
        default: return false;
        }
    } else if (kind == WC_STATIC) {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT: format = DT_WORDBREAK; break;
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP: break;
        default: return false;
        }
        if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    } else {
        return false;
    }
    needed = extentOf(control, text, room.cx, format);
    return true;
}

bool overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool holds(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// The part of a control that may hold others: a group box's inside, below the line its title stands on and
// within its frame's lines; a static drawn as a frame or a filled rectangle, or a blank one (a backdrop).
// Empty for any other control.
RECT holdingArea(HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    const std::string kind = classOf(control);
    const DWORD style = styleOf(control);
    if (kind == WC_BUTTON && (style & BS_TYPEMASK) == BS_GROUPBOX) {
        const SIZE title = extentOf(control, "Xg", 0, DT_SINGLELINE);
        return RECT{r.left + 1, r.top + title.cy, r.right - 1, r.bottom - 1};
    }
    if (kind != WC_STATIC) return RECT{};
    switch (style & SS_TYPEMASK) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    case SS_ETCHEDFRAME: return r;
    case SS_LEFT: return textOf(control).empty() ? r : RECT{};
    default: return RECT{};
    }
}

// One control as the dialog shows it: its rectangle in the dialog's client area, and the part of it that
// may hold others, in the same coordinates.
struct Placed {
    int id;
    HWND hwnd;  // null for an embedded control, which is placed by its description only
    RECT rect;
    RECT holding;
};

bool holdsPlaced(const Placed& outer, const Placed& inner) {
    return outer.holding.right > outer.holding.left && holds(outer.holding, inner.rect);
}

class DialogTemplates : public model_test::ResourceTest {
protected:
    void Check(HMODULE module, const DialogTemplate& description) {
        const std::string name = moduleName(module) + " dialog " + std::to_string(description.id);
        // A property page or a page of a dialog is made as a dialog of its own, in its own font and units.
        DialogTemplate shown = description;
        shown.style = (shown.style & ~(WS_CHILD | WS_VISIBLE | DS_CONTROL)) | WS_POPUP;
        // Embedded controls ("{clsid}") are placed by their descriptions; their picture is their control's.
        std::vector<DialogItemTemplate> items;
        std::vector<DialogItemTemplate> embedded;
        for (std::size_t i = 0; i < description.itemCount; ++i)
            (description.items[i].className[0] == '{' ? embedded : items).push_back(description.items[i]);
        shown.items = items.data();
        shown.itemCount = items.size();
        const HWND dialog = CreateDialogIndirectParam(module, &shown, nullptr, keepDefaults, 0);
        ASSERT_NE(dialog, nullptr) << name;
        ++m_dialogs;
        if (SendMessage(dialog, WM_GETFONT, 0, 0) == 0) m_faults << name << ": made without a font\n";
        RECT client{};
        GetClientRect(dialog, &client);

        std::vector<Placed> placed;
        for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            RECT r{};
            GetWindowRect(control, &r);
            POINT corner{r.left, r.top};
            ScreenToClient(dialog, &corner);
            RECT holding = holdingArea(control);
            if (holding.right > holding.left) holding = RECT{holding.left + corner.x, holding.top + corner.y, holding.right + corner.x, holding.bottom + corner.y};
            placed.push_back({GetDlgCtrlID(control), control,
                              RECT{corner.x, corner.y, corner.x + (r.right - r.left), corner.y + (r.bottom - r.top)}, holding});
        }
        for (const DialogItemTemplate& item : embedded) {
            RECT r{item.x, item.y, item.x + item.cx, item.y + item.cy};
            MapDialogRect(dialog, &r);
            placed.push_back({item.id, nullptr, r, RECT{}});
        }

        for (std::size_t a = 0; a < placed.size(); ++a) {
            const Placed& p = placed[a];
            const std::string control = name + " control " + std::to_string(p.id);
            if (!holds(client, p.rect))
                m_faults << control << ": outside the client area (" << p.rect.left << ", " << p.rect.top << ", "
                         << p.rect.right << ", " << p.rect.bottom << " in " << client.right << " x " << client.bottom << ")\n";
            for (std::size_t b = a + 1; b < placed.size(); ++b) {
                const Placed& q = placed[b];
                if (!overlap(p.rect, q.rect) || holdsPlaced(p, q) || holdsPlaced(q, p)) continue;
                m_faults << control << " and control " << q.id << ": overlap\n";
            }
            if (p.hwnd) CheckCaptions(control, p.hwnd);
        }
        CheckButtonsLast(name, description);
        for (std::size_t i = 0; i < items.size(); ++i) CheckDroppedList(name, dialog, items[i]);
        for (const Placed& p : placed)
            if (p.hwnd) CheckWholeRows(name + " control " + std::to_string(p.id), p.hwnd);
        DestroyWindow(dialog);
    }

    void CheckCaptions(const std::string& control, HWND hwnd) {
        const std::string text = textOf(hwnd);
        SIZE room{};
        SIZE needed{};
        if (!text.empty() && measure(hwnd, text, room, needed)) {
            ++m_captions;
            if (needed.cx > room.cx || needed.cy > room.cy)
                m_faults << control << " \"" << text << "\": needs " << needed.cx << " x " << needed.cy << ", has " << room.cx
                         << " x " << room.cy << "\n";
        }
        if (classOf(hwnd) != WC_TABCONTROL) return;
        RECT client{};
        GetClientRect(hwnd, &client);
        const auto tabs = static_cast<int>(SendMessage(hwnd, TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < tabs; ++i) {
            ++m_captions;
            RECT tab{};
            SendMessage(hwnd, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
            if (tab.right > client.right) m_faults << control << " tab " << i << ": cut at the control's edge\n";
        }
    }

    // OK and Cancel come after the controls a person fills in: nothing Tab stops at follows them in the
    // dialog's order but push buttons of their own kind (Next, Open...), so that Tab goes through the dialog
    // in reading order before its buttons.
    void CheckButtonsLast(const std::string& name, const DialogTemplate& description) {
        bool buttonsReached = false;
        for (std::size_t i = 0; i < description.itemCount; ++i) {
            const DialogItemTemplate& item = description.items[i];
            const DWORD type = item.style & BS_TYPEMASK;
            const bool pushButton = std::string_view(item.className) == WC_BUTTON && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
            if (pushButton && (item.id == IDOK || item.id == IDCANCEL)) {
                if (!buttonsReached) ++m_dialogsWithButtons;
                buttonsReached = true;
                continue;
            }
            if (buttonsReached && (item.style & WS_TABSTOP) && !pushButton)
                m_faults << name << " control " << item.id << ": comes after OK or Cancel in the dialog's order\n";
        }
    }

    // A drop-down list with more items than it can show opens to the height the description gives the box
    // below its field, in whole rows.
    void CheckDroppedList(const std::string& name, HWND dialog, const DialogItemTemplate& item) {
        if (std::string_view(item.className) != WC_COMBOBOX) return;
        const DWORD type = item.style & CBS_TYPEMASK;
        if (type != CBS_DROPDOWN && type != CBS_DROPDOWNLIST) return;
        const HWND combo = GetDlgItem(dialog, item.id);
        if (!combo) return;
        ++m_lists;
        while (SendMessage(combo, CB_GETCOUNT, 0, 0) < kManyItems) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
        RECT described{0, 0, 0, item.cy};
        MapDialogRect(dialog, &described);
        RECT field{};
        GetWindowRect(combo, &field);
        const int room = static_cast<int>(described.bottom - (field.bottom - field.top));
        const int row = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
        SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
        COMBOBOXINFO parts;
        parts.cbSize = sizeof parts;
        RECT list{};
        if (GetComboBoxInfo(combo, &parts) && parts.hwndList) GetWindowRect(parts.hwndList, &list);
        SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
        const int height = static_cast<int>(list.bottom - list.top);
        if (height > room || height <= room - row)
            m_faults << name << " control " << item.id << ": its list opens " << height << " pixels high, its description gives "
                     << room << " (rows of " << row << ")\n";
    }

    // A list box shows whole rows, no part of a row at its bottom, unless it is made to
    // (LBS_NOINTEGRALHEIGHT) or its rows have heights of their own.
    void CheckWholeRows(const std::string& control, HWND list) {
        if (classOf(list) != WC_LISTBOX || (styleOf(list) & (LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWVARIABLE))) return;
        ++m_listBoxes;
        RECT client{};
        GetClientRect(list, &client);
        const auto row = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
        if (row <= 0 || client.bottom % row != 0)
            m_faults << control << ": shows " << client.bottom << " pixels of rows " << row << " high\n";
    }

    int m_dialogs = 0;
    int m_captions = 0;
    int m_lists = 0;
    int m_listBoxes = 0;
    int m_dialogsWithButtons = 0;
    std::ostringstream m_faults;
};

}  // namespace

TEST_F(DialogTemplates, EveryDialogOfTheLoadedLibrariesShowsItsControlsWholeAndApart) {
    // The grid control's window class, which dialogs hold.
    GXInit();
    const std::vector<HMODULE> modules = modulesWithDialogs();
    // The application's resource library, the drivers, the controls and the platform's libraries.
    ASSERT_GE(modules.size(), 12u);
    for (const HMODULE module : modules)
        for (const DialogTemplate* description : moduleDialogs(module)) Check(module, *description);
    EXPECT_GT(m_dialogs, 100);
    EXPECT_GT(m_captions, 400);
    EXPECT_GT(m_lists, 20);
    EXPECT_GT(m_listBoxes, 5);
    EXPECT_GT(m_dialogsWithButtons, 50);
    EXPECT_EQ(m_faults.str(), "");
}
