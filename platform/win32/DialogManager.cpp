// Dialog windows: creation from a description, the default dialog procedure and the end mark.

#include <mutex>
#include <string>
#include <string_view>

#include "win32/CommonControls.h"
#include "win32/ControlSupport.h"
#include "win32/Cursors.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"
#include "win32/MulDiv.h"
#include "win32/Paint.h"
#include "win32/WindowPlacement.h"

namespace win32::detail {
void registerButtonClass();
void registerEditClass();
void registerStaticClass();
void registerComboBoxClass();
void registerListBoxClass();
void registerListViewClass();
void registerTreeViewClass();
void registerUpDownClass();
void registerProgressClass();
void registerDateTimeClass();
void registerTabClass();
void registerToolTipClass();
void registerScrollBarClass();
void registerMdiClientClass();
}  // namespace win32::detail

using namespace win32::detail;

namespace {

// A dialog's size in pixels for each 4 horizontal and 8 vertical dialog units, and its font.
struct DialogUnits {
    SIZE base{kBaseUnitX, kBaseUnitY};
    HANDLE font = nullptr;
};

// What a dialog window keeps beside the values Windows documents (DWLP_...).
struct DialogState {
    // EndDialog only sets this mark and the result; the window lives on until someone destroys it.
    bool ended = false;
    INT_PTR result = 0;
    UINT templateId = 0;
    // 0 means that no DM_SETDEFID has named a button, and defaultButtonId then looks at the
    // buttons' styles.
    int defId = 0;
    DialogUnits units;
};

// One pointer past DWLP_USER, so the dialog procedure keeps that value for its own use. The
// class's extra bytes must reach past this slot.
constexpr int kStateSlot = DWLP_USER + static_cast<int>(sizeof(LONG_PTR));

// Travels to WM_NCCREATE as the creation parameter. It lives on the stack of
// CreateDialogIndirectParam, so DefDlgProc copies what it needs and keeps no pointer to it.
struct DialogCreation {
    DLGPROC proc = nullptr;
    UINT templateId = 0;
    DialogUnits units;
};

// The standard dialog font, for descriptions that name none.
constexpr int kStandardFontPoints = 8;

// The description's font and the base units it gives; without the drawing side, none and the standard
// units.
DialogUnits unitsOf(LPCSTR face, int points) {
    DialogUnits units;
    const win32::PaintHooks& hooks = win32::paintHooks();
    if (!hooks.dialogFont || !hooks.dialogBaseUnits) return units;
    // The size counts only together with a face: without a face, the standard size is used even
    // when points is set.
    units.font = hooks.dialogFont(face && *face ? face : "", face && *face && points > 0 ? points : kStandardFontPoints);
    const SIZE base = units.font ? hooks.dialogBaseUnits(units.font) : SIZE{};
    // A font that gives no usable units is still kept for the controls, while the layout stays on
    // the standard units.
    if (base.cx > 0 && base.cy > 0) units.base = base;
    return units;
}

DialogState* stateOf(HWND dialog) {
    if (!IsWindow(dialog)) return nullptr;
    char name[16] = {};
    GetClassName(dialog, name, sizeof name);
    // Only windows of the dialog class hold a DialogState in this slot; another class's extra
    // bytes would be misread as a pointer.
    if (std::string_view(name) != WC_DIALOG) return nullptr;
    return reinterpret_cast<DialogState*>(GetWindowLongPtr(dialog, kStateSlot));
}

// Messages whose answer is the dialog procedure's return value itself rather than DWLP_MSGRESULT.
bool answersDirectly(UINT message) {
    switch (message) {
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case 0x002E:  // WM_VKEYTOITEM
    case 0x002F:  // WM_CHARTOITEM
    case 0x0037:  // WM_QUERYDRAGICON
    case 0x0039:  // WM_COMPAREITEM
        return true;
    default: return false;
    }
}

// A place and size in dialog units in pixels, each rounded as MulDiv rounds.
RECT pixelsOf(const SIZE& base, short x, short y, short cx, short cy) {
    const int left = MulDiv(x, base.cx, 4);
    const int top = MulDiv(y, base.cy, 8);
    // The size is converted apart from the place, so equal sizes stay equal wherever they lie.
    // With a base width of 6, x 1 and cx 1 give left 2 (1.5 rounded) and right 4, where converting
    // the edge at 2 units would give 3.
    return RECT{left, top, left + MulDiv(cx, base.cx, 4), top + MulDiv(cy, base.cy, 8)};
}

int defaultButtonId(HWND dialog, const DialogState& state) {
    if (state.defId != 0) return state.defId;
    // Looks at direct children only; the first default push button in window order wins, and 0
    // means there is none.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {};
        GetClassName(child, name, sizeof name);
        if (std::string_view(name) == WC_BUTTON &&
            (static_cast<DWORD>(GetWindowLong(child, GWL_STYLE)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            return GetDlgCtrlID(child);
        }
    }
    return 0;
}

// A list control's text in a description holds its first items, separated by '|'.
void addInitialItems(HWND control, UINT addMessage, std::string_view items) {
    while (!items.empty()) {
        const std::size_t bar = items.find('|');
        // The copy gives the control a terminated text, which a view into the middle of the list
        // does not have.
        const std::string item(items.substr(0, bar));
        SendMessage(control, addMessage, 0, reinterpret_cast<LPARAM>(item.c_str()));
        // Needed for the last item: npos + 1 wraps to 0, so remove_prefix would take nothing off
        // and the loop would never end. "a|b|" adds "a" and "b" and no empty third item, while
        // "a||b" adds an empty one between them.
        if (bar == std::string_view::npos) break;
        items.remove_prefix(bar + 1);
    }
}

}  // namespace

void InitCommonControls() {
    static std::once_flag once;
    // Each dialog creation comes through here; later calls do nothing, and a thread that arrives
    // during the first waits until the classes are registered.
    std::call_once(once, [] {
        registerButtonClass();
        registerEditClass();
        registerStaticClass();
        registerComboBoxClass();
        registerListBoxClass();
        registerListViewClass();
        registerTreeViewClass();
        registerUpDownClass();
        registerProgressClass();
        registerDateTimeClass();
        registerTabClass();
        registerToolTipClass();
        registerScrollBarClass();
        registerMdiClientClass();
        WNDCLASS dialogClass;
        dialogClass.style = CS_DBLCLKS | CS_SAVEBITS;
        dialogClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        dialogClass.lpfnWndProc = DefDlgProc;
        dialogClass.cbWndExtra = DLGWINDOWEXTRA;
        dialogClass.lpszClassName = WC_DIALOG;
        RegisterClass(&dialogClass);
    });
}

// The order matters: the hidden window, its font, the controls, WM_INITDIALOG, the focus, and
// showing it last. Messages sent on the way run the dialog procedure, which may destroy the
// dialog, so the handle is tested again before it is used or returned.
HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner,
                               DLGPROC dialogProc, LPARAM initParam) {
    if (!dialogTemplate) return nullptr;
    InitCommonControls();
    const DialogTemplate& t = *dialogTemplate;
    const DialogUnits units = unitsOf(t.fontName, t.fontSize);
    RECT r = pixelsOf(units.base, t.x, t.y, t.cx, t.cy);
    // A child's place is relative to its parent, so DS_CENTER is ignored for children and the
    // description's place stands.
    if ((t.style & DS_CENTER) && !(t.style & WS_CHILD)) {
        const SIZE size{r.right - r.left, r.bottom - r.top};
        const POINT at = win32::centredPosition(owner, size);
        r = RECT{at.x, at.y, at.x + size.cx, at.y + size.cy};
    }
    DialogCreation creation{dialogProc, t.id, units};
    DWORD style = t.style;
    DWORD exStyle = t.exStyle;
    // A page inside another dialog: no frame of its own, and its controls join the keys of the dialog it
    // lies in.
    if (style & DS_CONTROL) {
        style &= ~(WS_CAPTION | WS_SYSMENU);
        exStyle |= WS_EX_CONTROLPARENT;
    }
    // WS_VISIBLE is held back until the end, so the dialog does not appear while its controls are
    // still missing or unfilled.
    const HWND dialog = CreateWindowEx(exStyle, WC_DIALOG, t.title ? t.title : "", style & ~WS_VISIBLE, r.left, r.top,
                                       r.right - r.left, r.bottom - r.top, owner, nullptr, instance, &creation);
    if (!dialog) return nullptr;
    // The first message the dialog procedure sees: the dialog's font, which every control gets too.
    const auto font = reinterpret_cast<WPARAM>(units.font);
    SendMessage(dialog, WM_SETFONT, font, FALSE);
    for (std::size_t i = 0; i < t.itemCount && IsWindow(dialog); ++i) {
        const DialogItemTemplate& item = t.items[i];
        const RECT c = pixelsOf(units.base, item.x, item.y, item.cx, item.cy);
        const std::string_view className = item.className ? item.className : "";
        // For a combo box or list box the item's text is a list of entries, so the control is
        // created with an empty text and filled afterwards. 0 marks the other classes, whose text
        // is passed as it is.
        const UINT addItem = className == WC_COMBOBOX ? CB_ADDSTRING : (className == WC_LISTBOX ? LB_ADDSTRING : 0);
        const HWND control = CreateWindowEx(item.exStyle, item.className, addItem || !item.text ? "" : item.text,
                                            item.style | WS_CHILD, c.left, c.top, c.right - c.left, c.bottom - c.top,
                                            dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), instance,
                                            nullptr);
        if (control && addItem && item.text) addInitialItems(control, addItem, item.text);
        // One control that cannot be created fails the whole dialog, unless DS_NOFAILCREATE lets
        // it go on without that control. Destroying the window also frees its state, through
        // WM_NCDESTROY.
        if (!control && !(t.style & DS_NOFAILCREATE)) {
            DestroyWindow(dialog);
            return nullptr;
        }
        if (control) SendMessage(control, WM_SETFONT, font, FALSE);
    }
    if (!IsWindow(dialog)) return nullptr;
    const HWND first = win32::detail::initialDialogFocus(dialog);
    // A zero answer means that the procedure has placed the focus itself, and it is then left
    // alone.
    const LRESULT focusDefault = SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam);
    if (!IsWindow(dialog)) return nullptr;
    // WM_INITDIALOG may have disabled or hidden controls: the first control that can take the focus now gets it.
    const HWND focus = focusDefault ? win32::detail::initialDialogFocus(dialog) : nullptr;
    if (focus) win32::detail::focusDialogControl(focus);
    if (t.style & WS_VISIBLE) ShowWindow(dialog, SW_SHOWNORMAL);
    return dialog;
}

HWND CreateDialogParam(HINSTANCE instance, UINT id, HWND owner, DLGPROC dialogProc, LPARAM initParam) {
    return CreateDialogIndirectParam(instance, findModuleDialog(instance, id), owner, dialogProc, initParam);
}

// WM_NCCREATE and WM_NCDESTROY set up and free the state and do not reach the dialog procedure.
// Other messages go to it first, and the defaults below run only when it answers 0.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // A creation parameter that is not null is taken as a DialogCreation, so code that creates
        // a window of this class directly must pass null or that type.
        const auto* creation = create ? static_cast<const DialogCreation*>(create->lpCreateParams) : nullptr;
        auto* state = new DialogState;
        if (creation) {
            state->templateId = creation->templateId;
            state->units = creation->units;
            SetWindowLongPtr(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(creation->proc));
        }
        SetWindowLongPtr(dialog, kStateSlot, reinterpret_cast<LONG_PTR>(state));
        return DefWindowProc(dialog, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        delete reinterpret_cast<DialogState*>(GetWindowLongPtr(dialog, kStateSlot));
        // Cleared so that a later stateOf finds null instead of the freed state.
        SetWindowLongPtr(dialog, kStateSlot, 0);
        return DefWindowProc(dialog, message, wParam, lParam);
    }
    // Read anew for each message, so a procedure exchanged through DWLP_DLGPROC works from the
    // next message on.
    if (const auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtr(dialog, DWLP_DLGPROC))) {
        const INT_PTR handled = proc(dialog, message, wParam, lParam);
        // For WM_CTLCOLOREDIT, say, the returned value is itself the answer. For most messages
        // nonzero only means handled, and the procedure must have put the answer in
        // DWLP_MSGRESULT.
        if (handled) return answersDirectly(message) ? handled : GetWindowLongPtr(dialog, DWLP_MSGRESULT);
    }
    // Fetched only after the procedure has run, since that call may have destroyed the dialog and
    // freed its state.
    DialogState* state = reinterpret_cast<DialogState*>(GetWindowLongPtr(dialog, kStateSlot));
    switch (message) {
    // Posted rather than sent, so WM_CLOSE returns before the command is handled. The command
    // comes even without a Cancel button, then with a null handle.
    case WM_CLOSE:
        // The close box means Cancel.
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case DM_GETDEFID: {
        const int id = state ? defaultButtonId(dialog, *state) : 0;
        // The id lies in the low word and DC_HASDEFID in the high word; commandForEnter tests the
        // high word and falls back to IDOK on 0.
        return id ? static_cast<LRESULT>(MAKELONG(static_cast<WORD>(id), DC_HASDEFID)) : 0;
    }
    case DM_SETDEFID:
        // Storing 0 brings back the search by button style.
        if (state) state->defId = static_cast<int>(wParam);
        return TRUE;
    case WM_NEXTDLGCTL: {
        // With lParam set, wParam is the window to focus; otherwise it is a direction, nonzero for
        // the previous tab stop.
        const HWND next = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
        if (next) win32::detail::focusDialogControl(next);
        return 0;
    }
    case WM_GETDLGCODE: return 0;
    default: return DefWindowProc(dialog, message, wParam, lParam);
    }
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* state = stateOf(dialog);
    if (!state) return FALSE;
    state->ended = true;
    state->result = result;
    // Wakes a modal loop that waits for input.
    PostMessage(dialog, WM_NULL, 0, 0);
    return TRUE;
}

namespace win32 {

bool dialogEnded(HWND dialog, INT_PTR* result) {
    const DialogState* state = stateOf(dialog);
    if (!state || !state->ended) return false;
    // The result is written only for an ended dialog; otherwise the caller's value stays as it
    // was.
    if (result) *result = state->result;
    return true;
}

void clearDialogEnded(HWND dialog) {
    if (DialogState* state = stateOf(dialog)) {
        // Without this, a dialog that is used again would count as ended at once.
        state->ended = false;
        state->result = 0;
    }
}

UINT dialogTemplateId(HWND dialog) {
    const DialogState* state = stateOf(dialog);
    return state ? state->templateId : 0;
}

}  // namespace win32

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    if (!rect) return FALSE;
    const DialogState* state = stateOf(dialog);
    // A window that is not a dialog is measured with the standard font's units.
    const SIZE base = state ? state->units.base : unitsOf(nullptr, 0).base;
    // Unlike pixelsOf, each edge is converted by itself: with a base width of 6, left 1 and right
    // 2 become 2 and 3, one pixel wide.
    rect->left = MulDiv(rect->left, base.cx, 4);
    rect->right = MulDiv(rect->right, base.cx, 4);
    rect->top = MulDiv(rect->top, base.cy, 8);
    rect->bottom = MulDiv(rect->bottom, base.cy, 8);
    return TRUE;
}

LONG GetDialogBaseUnits() {
    const SIZE base = unitsOf(nullptr, 0).base;
    // The width goes in the low word, the height in the high word.
    return static_cast<LONG>(MAKELONG(base.cx, base.cy));
}
