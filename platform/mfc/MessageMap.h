/*
 * Turns the ON_... lines between BEGIN_MESSAGE_MAP and END_MESSAGE_MAP into one static array of
 * AFX_MSGMAP_ENTRY for the class. Each line supplies the values to match and a lambda that casts
 * the target to the class and unpacks an AfxMessageCall for the handler. A map also holds a
 * function that returns the base class's map, so a search can begin at the virtual GetMessageMap
 * and go up the chain. Reflected messages use the same tables with their numbers shifted by
 * WM_REFLECT_BASE.
 */
#pragma once
// Message maps: the tables through which windows and command targets find their handlers.
//
// Each entry names what it handles (a window message, a command id or range with its notification code,
// an update request, a WM_NOTIFY code) and a small function that calls the class's handler with the
// message's arguments unpacked, so that every handler keeps its own typed signature. A class's map is
// searched before its base class's map.

#include "win32/Capture.h"
#include "win32/GdiTypes.h"
#include "win32/Geometry.h"
#include "win32/WinTypes.h"

class CCmdTarget;
class CCmdUI;
// Declared only by name here. The macros call CWnd::FromHandle, so a source file that uses those
// needs the full class where it writes its map.
class CWnd;
struct NMHDR;
struct CREATESTRUCT;

// What a handler receives: the message and, for commands and notifications, the id and code.
struct AfxMessageCall {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // The id that arrived. Range handlers and the EX forms receive it as an argument, since one
    // handler may serve several ids.
    UINT nID = 0;
    // Untyped because its meaning depends on the entry: the update macros cast it to CCmdUI, the
    // notify macros to AFX_NOTIFY. Whoever fills it must match the entry's kind, as the casts
    // check nothing.
    void* pExtra = nullptr;
    LRESULT* pResult = nullptr;
};

using AfxHandler = LRESULT (*)(CCmdTarget* target, const AfxMessageCall& call);

// Tells the code that calls a handler how to read its result. The handler type is the same for all
// entries, so this value is the only sign of what the returned number means.
enum AfxSig : UINT {
    // Marks the entry that closes a table; END_MESSAGE_MAP adds it.
    AfxSig_end = 0,
    AfxSig_message,     // a window message: the handler's result is the message's result
    AfxSig_command,     // a command or control notification: handled once called
    AfxSig_commandEx,   // the same, handled only when the handler returns TRUE
    AfxSig_update,      // an update request with its CCmdUI
    AfxSig_notify,      // a WM_NOTIFY: handled once called
    AfxSig_notifyEx,    // the same, handled only when the handler returns TRUE
};

// One row of a table. The ON_... macros fill it by position, so a change in the order of the
// fields has to be made in each macro too.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    // Notification codes are kept as 16 bits; only an update request uses the full value of -1.
    UINT nCode;
    // First id of the range. Entries for reflected and plain window messages put 0 here, as no id
    // takes part.
    UINT nID;
    // Last id of the range, the same as nID for an entry that serves a single id.
    UINT nLastID;
    UINT nSig;
    const UINT* pRegistered;  // ON_REGISTERED_MESSAGE: the variable that holds the message number
    AfxHandler pfn;
};

// A class's table with its link to the base class.
struct AFX_MSGMAP {
    // A function rather than a pointer to the map itself, so the base's table need not exist yet
    // when this one is set up.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    // Carries no count; a search has to stop at the AfxSig_end entry.
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The pExtra of a WM_NOTIFY routed through OnCmdMsg.
struct AFX_NOTIFY {
    // Where the handler leaves the notification's result; the notify macros hand it on as the
    // handler's last argument.
    LRESULT* pResult;
    // The header that starts the notification's data; a handler casts it to the larger structure
    // its code calls for.
    NMHDR* pNMHDR;
};

// Filled instead of calling the handler when OnCmdMsg is asked only whether one exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
    const AFX_MSGMAP_ENTRY* pEntry = nullptr;
};

// Command codes of OnCmdMsg.
constexpr int CN_COMMAND = 0;
// As UINT this is 0xFFFFFFFF. Control codes are cut to 16 bits, at most 0xFFFF, so an update
// request cannot be mistaken for a notification.
constexpr int CN_UPDATE_COMMAND_UI = -1;
// Messages a parent reflects back to the child control that sent them.
constexpr UINT WM_REFLECT_BASE = 0xBC00;

// Goes into the class body. It leaves the access at protected, so members declared after it are
// protected unless the class says otherwise. The static function gives the map of exactly this
// class, the virtual one that of the object's actual class.
#define DECLARE_MESSAGE_MAP()                        \
protected:                                           \
    static const AFX_MSGMAP* GetThisMessageMap();    \
    const AFX_MSGMAP* GetMessageMap() const override;

// Opens the function that holds the table; the entries and END_MESSAGE_MAP must follow. The
// lambdas are written inside a member function and can therefore call protected and private
// handlers. baseClass must be the class whose map is to be searched next: naming one further up
// leaves out the handlers between.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                           \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                    \
        using ThisClass [[maybe_unused]] = theClass;                                     \
        using TheBaseClass = baseClass;                                                  \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// Closes the array with the end entry and ties it to the base class's map. Both objects are
// static, so the returned pointer stays valid. A class with no entries still gets a proper table
// holding just the end mark.
#define END_MESSAGE_MAP()                                                                      \
    {0, 0, 0, 0, AfxSig_end, nullptr, nullptr}};                                               \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                        \
    }

// The handler call; `target` is the object, `c` the AfxMessageCall.
#define AFX_THUNK(body) \
    [](CCmdTarget* target, [[maybe_unused]] const AfxMessageCall& c) -> LRESULT { \
        [[maybe_unused]] ThisClass* self = static_cast<ThisClass*>(target);        \
        body;                                                                      \
    }

// ---- Commands and update handlers ----
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_command, nullptr, AFX_THUNK(self->memberFxn(); return 0)},
// The handler gets the id and returns a BOOL; FALSE leaves the command to be offered elsewhere.
#define ON_COMMAND_EX(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_commandEx, nullptr, AFX_THUNK(return self->memberFxn(c.nID))},
// One handler for all ids from id to idLast, told which one was chosen. For a list of ten menu
// items that starts at 100, idLast is 109.
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), AfxSig_command, nullptr, AFX_THUNK(self->memberFxn(c.nID); return 0)},
// Combines the range with the BOOL result, so a handler can turn down single ids of its range.
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), AfxSig_commandEx, nullptr, AFX_THUNK(return self->memberFxn(c.nID))},
// Has the message and id of the matching ON_COMMAND entry and differs in the code, so both can
// stand in one table for the same id. The handler changes the item's state through the CCmdUI it
// is given.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                   \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_update, \
     nullptr, AFX_THUNK(self->memberFxn(static_cast<CCmdUI*>(c.pExtra)); return 0)},
// The handler does not get the id as an argument, unlike with ON_COMMAND_RANGE; in MFC it reads it
// from the CCmdUI.
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                         \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(idLast), AfxSig_update, \
     nullptr, AFX_THUNK(self->memberFxn(static_cast<CCmdUI*>(c.pExtra)); return 0)},

// ---- Control notifications through WM_COMMAND ----
#define ON_CONTROL(code, id, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(static_cast<WORD>(code)), static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_command, nullptr, AFX_THUNK(self->memberFxn(); return 0)},
// For a row of like controls with consecutive ids; the handler learns from its argument which one
// sent the code.
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(static_cast<WORD>(code)), static_cast<UINT>(id), static_cast<UINT>(idLast), AfxSig_command, nullptr, AFX_THUNK(self->memberFxn(c.nID); return 0)},
// Goes into the control's own map, not its parent's. The number is 0xBC00 + 0x0111 = 0xBD11, so it
// stays apart from commands sent to the control itself. The id is 0 because the control is the
// sender.
#define ON_CONTROL_REFLECT(code, memberFxn) \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(static_cast<WORD>(code)), 0, 0, AfxSig_command, nullptr, AFX_THUNK(self->memberFxn(); return 0)},
// Lets the control decide: TRUE ends the handling, FALSE leaves the notification to the parent as
// well.
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(static_cast<WORD>(code)), 0, 0, AfxSig_commandEx, nullptr, AFX_THUNK(return self->memberFxn())},

// BN_CLICKED is 0, the same as CN_COMMAND, so this makes the same entry as ON_COMMAND for the id.
// Having both for one id in a table gives two entries that match alike.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
// Sent after the edit control has shown the new text, also when the program sets the text itself;
// EN_UPDATE below comes before the drawing.
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
// Arrives when the selection in the list changes. While it is handled, the edit field of a combo
// box may still show the old text, so read the selected item instead.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
// The choice was accepted, whereas CBN_SELENDCANCEL reports that it was given up.
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
// List boxes send this and the double click only when they have the LBS_NOTIFY style.
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
// Static controls send clicks only with the SS_NOTIFY style.
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// ---- WM_NOTIFY ----
#define ON_NOTIFY(code, id, memberFxn)                                                                        \
    {WM_NOTIFY, static_cast<UINT>(static_cast<WORD>(code)), static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_notify, nullptr, \
     AFX_THUNK(auto* n = static_cast<AFX_NOTIFY*>(c.pExtra); self->memberFxn(n->pNMHDR, n->pResult); return 0)},
// As ON_NOTIFY, with the id put before the other arguments. The common controls' codes are
// negative and are cut to 16 bits here: NM_CLICK, -2, is kept as 0xFFFE, so a code has to be cut
// the same way before it is compared.
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                              \
    {WM_NOTIFY, static_cast<UINT>(static_cast<WORD>(code)), static_cast<UINT>(id), static_cast<UINT>(idLast), AfxSig_notify, nullptr, \
     AFX_THUNK(auto* n = static_cast<AFX_NOTIFY*>(c.pExtra); self->memberFxn(c.nID, n->pNMHDR, n->pResult); return 0)},
// Takes the id like the range form and returns a BOOL; that result says whether the notification
// is done with, while the answer to the control goes through pResult.
#define ON_NOTIFY_EX(code, id, memberFxn)                                                                        \
    {WM_NOTIFY, static_cast<UINT>(static_cast<WORD>(code)), static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_notifyEx, nullptr, \
     AFX_THUNK(auto* n = static_cast<AFX_NOTIFY*>(c.pExtra); return self->memberFxn(c.nID, n->pNMHDR, n->pResult))},
// For the control's own map, under 0xBC00 + 0x004E = 0xBC4E. Only the code is matched, as the id
// is 0.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                       \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(static_cast<WORD>(code)), 0, 0, AfxSig_notify, nullptr, \
     AFX_THUNK(auto* n = static_cast<AFX_NOTIFY*>(c.pExtra); self->memberFxn(n->pNMHDR, n->pResult); return 0)},
// Unlike ON_NOTIFY_EX, the handler gets no id, because it belongs to the control that sent the
// notification.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                                    \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(static_cast<WORD>(code)), 0, 0, AfxSig_notifyEx, nullptr, \
     AFX_THUNK(auto* n = static_cast<AFX_NOTIFY*>(c.pExtra); return self->memberFxn(n->pNMHDR, n->pResult))},

// ---- Window messages ----
#define AFX_ON_WM(message, body) {message, 0, 0, 0, AfxSig_message, nullptr, AFX_THUNK(body)},

// For messages without a macro of their own: the handler gets both parameters as they came and its
// result is the message's result.
#define ON_MESSAGE(message, memberFxn) AFX_ON_WM(message, return self->memberFxn(c.wParam, c.lParam))
// The number of a registered message is known only at run time, so the entry keeps the variable's
// address and leaves nMessage at 0. The variable must live as long as the table, and its name is
// given without "&".
#define ON_REGISTERED_MESSAGE(variable, memberFxn) \
    {0, 0, 0, 0, AfxSig_message, &variable, AFX_THUNK(return self->memberFxn(c.wParam, c.lParam))},

// Each half is widened as a signed number, since a position can lie left of or above the origin:
// 0xFFFB000A gives x = 10 and y = -5. Without the SHORT casts, y would be 65531.
#define AFX_POINT_OF(lp) CPoint(static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lp))), static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lp))))

// Returning -1 from the handler makes the creation of the window fail; 0 lets it go on.
#define ON_WM_CREATE() AFX_ON_WM(WM_CREATE, return self->OnCreate(reinterpret_cast<CREATESTRUCT*>(c.lParam)))
#define ON_WM_DESTROY() AFX_ON_WM(WM_DESTROY, self->OnDestroy(); return 0)
// The last message a window gets, after its children are gone.
#define ON_WM_NCDESTROY() AFX_ON_WM(WM_NCDESTROY, self->OnNcDestroy(); return 0)
#define ON_WM_CLOSE() AFX_ON_WM(WM_CLOSE, self->OnClose(); return 0)
// Width and height are taken without a sign, unlike the coordinates of ON_WM_MOVE.
#define ON_WM_SIZE() AFX_ON_WM(WM_SIZE, self->OnSize(static_cast<UINT>(c.wParam), LOWORD(static_cast<DWORD_PTR>(c.lParam)), HIWORD(static_cast<DWORD_PTR>(c.lParam))); return 0)
// Signed, because a window can lie partly beyond the left or top edge, or on a screen to the left
// of the main one.
#define ON_WM_MOVE() AFX_ON_WM(WM_MOVE, self->OnMove(static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(c.lParam))), static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(c.lParam)))); return 0)
// Receives the id given to SetTimer, so one handler can serve several timers.
#define ON_WM_TIMER() AFX_ON_WM(WM_TIMER, self->OnTimer(static_cast<UINT_PTR>(c.wParam)); return 0)
#define ON_WM_PAINT() AFX_ON_WM(WM_PAINT, self->OnPaint(); return 0)
#define ON_WM_SHOWWINDOW() AFX_ON_WM(WM_SHOWWINDOW, self->OnShowWindow(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam)); return 0)
#define ON_WM_ENABLE() AFX_ON_WM(WM_ENABLE, self->OnEnable(static_cast<BOOL>(c.wParam)); return 0)
// The argument is the window that loses the focus; in ON_WM_KILLFOCUS it is the one that receives
// it.
#define ON_WM_SETFOCUS() AFX_ON_WM(WM_SETFOCUS, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam))); return 0)
#define ON_WM_KILLFOCUS() AFX_ON_WM(WM_KILLFOCUS, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam))); return 0)
// wParam holds two values: the kind of activation in its low half and whether the window is
// minimised in its high half.
#define ON_WM_ACTIVATE() AFX_ON_WM(WM_ACTIVATE, self->OnActivate(LOWORD(c.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)), HIWORD(c.wParam)); return 0)
#define ON_WM_ACTIVATEAPP() AFX_ON_WM(WM_ACTIVATEAPP, self->OnActivateApp(static_cast<BOOL>(c.wParam), static_cast<DWORD>(c.lParam)); return 0)
// The low half of lParam is the repeat count, the high half the key flags; the key macros below
// split it the same way.
#define ON_WM_CHAR() AFX_ON_WM(WM_CHAR, self->OnChar(static_cast<UINT>(c.wParam), LOWORD(static_cast<DWORD_PTR>(c.lParam)), HIWORD(static_cast<DWORD_PTR>(c.lParam))); return 0)
#define ON_WM_KEYDOWN() AFX_ON_WM(WM_KEYDOWN, self->OnKeyDown(static_cast<UINT>(c.wParam), LOWORD(static_cast<DWORD_PTR>(c.lParam)), HIWORD(static_cast<DWORD_PTR>(c.lParam))); return 0)
#define ON_WM_KEYUP() AFX_ON_WM(WM_KEYUP, self->OnKeyUp(static_cast<UINT>(c.wParam), LOWORD(static_cast<DWORD_PTR>(c.lParam)), HIWORD(static_cast<DWORD_PTR>(c.lParam))); return 0)
// Keys pressed together with Alt, and F10, arrive here and not in ON_WM_KEYDOWN.
#define ON_WM_SYSKEYDOWN() AFX_ON_WM(WM_SYSKEYDOWN, self->OnSysKeyDown(static_cast<UINT>(c.wParam), LOWORD(static_cast<DWORD_PTR>(c.lParam)), HIWORD(static_cast<DWORD_PTR>(c.lParam))); return 0)
// The point counts from the client area's corner and can be negative while the mouse is captured.
#define ON_WM_LBUTTONDOWN() AFX_ON_WM(WM_LBUTTONDOWN, self->OnLButtonDown(static_cast<UINT>(c.wParam), AFX_POINT_OF(c.lParam)); return 0)
#define ON_WM_LBUTTONUP() AFX_ON_WM(WM_LBUTTONUP, self->OnLButtonUp(static_cast<UINT>(c.wParam), AFX_POINT_OF(c.lParam)); return 0)
// Sent only to windows whose class has the CS_DBLCLKS style; it takes the place of the second
// button-down message.
#define ON_WM_LBUTTONDBLCLK() AFX_ON_WM(WM_LBUTTONDBLCLK, self->OnLButtonDblClk(static_cast<UINT>(c.wParam), AFX_POINT_OF(c.lParam)); return 0)
#define ON_WM_RBUTTONDOWN() AFX_ON_WM(WM_RBUTTONDOWN, self->OnRButtonDown(static_cast<UINT>(c.wParam), AFX_POINT_OF(c.lParam)); return 0)
#define ON_WM_RBUTTONUP() AFX_ON_WM(WM_RBUTTONUP, self->OnRButtonUp(static_cast<UINT>(c.wParam), AFX_POINT_OF(c.lParam)); return 0)
#define ON_WM_RBUTTONDBLCLK() AFX_ON_WM(WM_RBUTTONDBLCLK, self->OnRButtonDblClk(static_cast<UINT>(c.wParam), AFX_POINT_OF(c.lParam)); return 0)
#define ON_WM_MOUSEMOVE() AFX_ON_WM(WM_MOUSEMOVE, self->OnMouseMove(static_cast<UINT>(c.wParam), AFX_POINT_OF(c.lParam)); return 0)
// The turn is signed: 0xFF88 in the high half is -120, one notch towards the user. The point is in
// screen coordinates, unlike that of the other mouse messages, so it needs ScreenToClient before
// it is compared with client positions.
#define ON_WM_MOUSEWHEEL() AFX_ON_WM(WM_MOUSEWHEEL, return self->OnMouseWheel(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), AFX_POINT_OF(c.lParam)))
// The position is widened with its sign and then passed as UINT: 0xFFFE becomes 0xFFFFFFFE, which
// a handler turns back into -2 by casting to int. It has a meaning only for the thumb codes.
#define ON_WM_HSCROLL() AFX_ON_WM(WM_HSCROLL, self->OnHScroll(LOWORD(c.wParam), static_cast<UINT>(static_cast<SHORT>(HIWORD(c.wParam))), CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))); return 0)
#define ON_WM_VSCROLL() AFX_ON_WM(WM_VSCROLL, self->OnVScroll(LOWORD(c.wParam), static_cast<UINT>(static_cast<SHORT>(HIWORD(c.wParam))), CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))); return 0)
// Windows uses the low four bits of the command itself, so a handler has to mask with 0xFFF0
// before it compares.
#define ON_WM_SYSCOMMAND() AFX_ON_WM(WM_SYSCOMMAND, self->OnSysCommand(static_cast<UINT>(c.wParam), c.lParam); return 0)
// The point is in screen coordinates. When the menu is asked for from the keyboard it is (-1, -1),
// which the signed halves keep recognisable.
#define ON_WM_CONTEXTMENU() AFX_ON_WM(WM_CONTEXTMENU, self->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), AFX_POINT_OF(c.lParam)); return 0)
// The result tells the dialog keyboard handling which keys the control wants for itself, such as
// the arrows or Tab.
#define ON_WM_GETDLGCODE() AFX_ON_WM(WM_GETDLGCODE, return static_cast<LRESULT>(self->OnGetDlgCode()))
// TRUE means the handler has set the cursor, and stops further processing.
#define ON_WM_SETCURSOR() AFX_ON_WM(WM_SETCURSOR, return self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), LOWORD(static_cast<DWORD_PTR>(c.lParam)), HIWORD(static_cast<DWORD_PTR>(c.lParam))))
// The argument is the window that gains the capture, the place to give up a drag in progress.
#define ON_WM_CAPTURECHANGED() AFX_ON_WM(WM_CAPTURECHANGED, self->OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))); return 0)
#define ON_WM_MOUSEACTIVATE() AFX_ON_WM(WM_MOUSEACTIVATE, return self->OnMouseActivate(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), LOWORD(static_cast<DWORD_PTR>(c.lParam)), HIWORD(static_cast<DWORD_PTR>(c.lParam))))
// Returning FALSE objects to the end of the session; ON_WM_ENDSESSION then reports whether it
// really ends.
#define ON_WM_QUERYENDSESSION() AFX_ON_WM(WM_QUERYENDSESSION, return self->OnQueryEndSession())
#define ON_WM_ENDSESSION() AFX_ON_WM(WM_ENDSESSION, self->OnEndSession(static_cast<BOOL>(c.wParam)); return 0)
// The data is passed as a plain number; for some events it is the address of a structure, for
// others 0.
#define ON_WM_DEVICECHANGE() AFX_ON_WM(WM_DEVICECHANGE, return self->OnDeviceChange(static_cast<UINT>(c.wParam), static_cast<DWORD_PTR>(c.lParam)))

// ---- Drawing: the handlers take a CDC*, so code that uses these includes gdi/CDC.h ----
#define ON_WM_ERASEBKGND() AFX_ON_WM(WM_ERASEBKGND, return self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam))))
// The message-map key of every WM_CTLCOLOR... message; the handler learns the kind from nCtlColor.
constexpr UINT WM_CTLCOLOR = 0x0019;
// What a control-colour message reflected to the control carries.
struct AFX_CTLCOLOR {
    HWND hWnd;
    HDC hDC;
    // The kind of control, counted like nCtlColor in ON_WM_CTLCOLOR.
    UINT nCtlType;
};
// The entry is filed under WM_CTLCOLOR, but the call must carry the original message number, since
// the kind is worked out from it: WM_CTLCOLOREDIT, 0x0133, less WM_CTLCOLORMSGBOX, 0x0132, gives
// 1. The handler's brush is the result of the message.
#define ON_WM_CTLCOLOR()                                                                                  \
    AFX_ON_WM(WM_CTLCOLOR, return reinterpret_cast<LRESULT>(self->OnCtlColor(                            \
                               CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)),                          \
                               CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)), c.message - WM_CTLCOLORMSGBOX)))
// The control's own answer to its parent's WM_CTLCOLOR...; a null brush leaves the parent to answer.
#define ON_WM_CTLCOLOR_REFLECT()                                                                          \
    AFX_ON_WM(WM_REFLECT_BASE + WM_CTLCOLOR, const auto* ctl = reinterpret_cast<const AFX_CTLCOLOR*>(c.lParam); \
              return reinterpret_cast<LRESULT>(self->CtlColor(CDC::FromHandle(ctl->hDC), ctl->nCtlType)))
// The structure belongs to the sender and is valid only during the call. TRUE reports the item as
// drawn.
#define ON_WM_DRAWITEM() \
    AFX_ON_WM(WM_DRAWITEM, self->OnDrawItem(static_cast<int>(c.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam)); return TRUE)
