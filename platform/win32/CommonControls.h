/*
 * Defines the numbers and structures through which a program and its common controls talk.
 * Requests go to a control as messages counted up from a base of its kind, often with a pointer to
 * an item structure whose mask says which fields count. Reports come back to the parent as
 * WM_NOTIFY, with a structure that begins with NMHDR and a code counted down from zero in a block
 * for each kind of control. InitCommonControls has to run before the first window of these classes
 * is created. Sender and receiver share nothing but these values and layouts, so a change affects
 * both sides.
 */
#pragma once
// The common controls (list view, tree view, up-down, progress bar, date and time picker, tab control):
// class names, messages, notifications and their structures, with their Windows values. The controls keep
// their content as plain data; nothing is drawn.

#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/SystemTime.h"
#include "win32/WinTypes.h"

// Registers the window classes of all standard and common controls and of dialogs; any number of calls.
void InitCommonControls();

// Window creation and dialog templates choose a control by these names, so a changed string would
// leave existing templates without their control.
constexpr const char* WC_LISTVIEW = "SysListView32";
constexpr const char* WC_TREEVIEW = "SysTreeView32";
constexpr const char* UPDOWN_CLASS = "msctls_updown32";
constexpr const char* PROGRESS_CLASS = "msctls_progress32";
constexpr const char* DATETIMEPICK_CLASS = "SysDateTimePick32";
constexpr const char* WC_TABCONTROL = "SysTabControl32";
constexpr const char* WC_HEADER = "SysHeader32";

// The head of every WM_NOTIFY.
struct NMHDR {
    // Each notification structure below has this head as its first member, so a parent can read
    // the LPARAM as NMHDR*, look at the sender and the code, and only then cast to the fuller
    // type. A new structure has to keep to that.
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};
using LPNMHDR = NMHDR*;

// Notification codes are negative numbers held in a UINT: 0U - 1U wraps to 0xFFFFFFFF and 0U - 2U
// to 0xFFFFFFFE. The NM_ codes are common to several kinds of control, so the sender has to be
// told by hwndFrom or idFrom.
constexpr UINT NM_OUTOFMEMORY = 0U - 1U;
constexpr UINT NM_CLICK = 0U - 2U;
constexpr UINT NM_DBLCLK = 0U - 3U;
constexpr UINT NM_RETURN = 0U - 4U;
constexpr UINT NM_RCLICK = 0U - 5U;
constexpr UINT NM_RDBLCLK = 0U - 6U;
constexpr UINT NM_SETFOCUS = 0U - 7U;
constexpr UINT NM_KILLFOCUS = 0U - 8U;
constexpr UINT NM_CUSTOMDRAW = 0U - 12U;
constexpr UINT NM_HOVER = 0U - 13U;
constexpr UINT NM_RELEASEDCAPTURE = 0U - 16U;

// Messages from this base are shared between kinds of control: PBM_SETBKCOLOR below is
// CCM_SETBKCOLOR itself, 0x2001.
constexpr UINT CCM_FIRST = 0x2000;
constexpr UINT CCM_SETBKCOLOR = CCM_FIRST + 1;

// ---- List view (report mode) ----
constexpr UINT LVM_FIRST = 0x1000;
constexpr UINT LVM_GETBKCOLOR = LVM_FIRST + 0;
// Message numbers have a meaning only within one window class: this one and DTM_GETSYSTEMTIME are
// both 0x1001, so a message sent to the wrong kind of control is taken for a different request.
constexpr UINT LVM_SETBKCOLOR = LVM_FIRST + 1;
constexpr UINT LVM_GETHEADER = LVM_FIRST + 31;
constexpr UINT LVM_GETTEXTCOLOR = LVM_FIRST + 35;
constexpr UINT LVM_SETTEXTCOLOR = LVM_FIRST + 36;
constexpr UINT LVM_GETTEXTBKCOLOR = LVM_FIRST + 37;
constexpr UINT LVM_SETTEXTBKCOLOR = LVM_FIRST + 38;
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_GETITEM = LVM_FIRST + 5;
constexpr UINT LVM_SETITEM = LVM_FIRST + 6;
constexpr UINT LVM_INSERTITEM = LVM_FIRST + 7;
constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
constexpr UINT LVM_FINDITEM = LVM_FIRST + 13;
constexpr UINT LVM_GETITEMRECT = LVM_FIRST + 14;
constexpr UINT LVM_HITTEST = LVM_FIRST + 18;
constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
constexpr UINT LVM_GETCOLUMN = LVM_FIRST + 25;
constexpr UINT LVM_SETCOLUMN = LVM_FIRST + 26;
constexpr UINT LVM_INSERTCOLUMN = LVM_FIRST + 27;
constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;
constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
constexpr UINT LVM_GETTOPINDEX = LVM_FIRST + 39;
constexpr UINT LVM_GETCOUNTPERPAGE = LVM_FIRST + 40;
constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
constexpr UINT LVM_GETITEMTEXT = LVM_FIRST + 45;
constexpr UINT LVM_SETITEMTEXT = LVM_FIRST + 46;
constexpr UINT LVM_SORTITEMS = LVM_FIRST + 48;
constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;
constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
constexpr UINT LVM_GETSELECTIONMARK = LVM_FIRST + 66;
constexpr UINT LVM_SETSELECTIONMARK = LVM_FIRST + 67;
// wParam pixels across, lParam pixels down (whole rows in report mode).
constexpr UINT LVM_SCROLL = LVM_FIRST + 20;
// lParam: a RECT whose top is the sub-item and left the part (LVIR_...).
constexpr UINT LVM_GETSUBITEMRECT = LVM_FIRST + 56;
constexpr UINT LVM_SUBITEMHITTEST = LVM_FIRST + 57;

constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVIF_INDENT = 0x0010;

constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_CUT = 0x0004;
constexpr UINT LVIS_DROPHILITED = 0x0008;
// Unlike the single bits above, this mask and the next each cover a four-bit number inside the
// state: bits 8 to 11 for the overlay, bits 12 to 15 for the state image.
constexpr UINT LVIS_OVERLAYMASK = 0x0F00;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
// Puts a state image's number where LVIS_STATEIMAGEMASK expects it: 1 gives 0x1000, 2 gives
// 0x2000. The numbers count from one, 0 meaning no state image, and 15 is the highest that fits,
// as 16 would give 0x10000, outside the mask. TVIS_STATEIMAGEMASK covers the same bits, so this
// serves tree views too.
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) { return index << 12; }

constexpr UINT LVNI_ALL = 0x0000;
constexpr UINT LVNI_FOCUSED = 0x0001;
constexpr UINT LVNI_SELECTED = 0x0002;

constexpr UINT LVCF_FMT = 0x0001;
constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;
constexpr UINT LVCF_SUBITEM = 0x0008;
// Alignments are numbers rather than separate flags: left is 0, so it cannot be found by testing a
// bit.
constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;

constexpr UINT LVFI_PARAM = 0x0001;
constexpr UINT LVFI_STRING = 0x0002;
constexpr UINT LVFI_PARTIAL = 0x0008;

struct LVITEM {
    // A field counts only when its LVIF_ bit is set here, so an iImage without LVIF_IMAGE has no
    // effect. In the same way stateMask names the bits of state that count: to select a row
    // without touching its focus, put LVIS_SELECTED in both.
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    // When text is read, the caller provides this buffer and gives its size in cchTextMax, the
    // closing zero included. When text is set, it is read up to its zero.
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
    int iIndent = 0;
};
using LPLVITEM = LVITEM*;

struct LVCOLUMN {
    UINT mask = 0;
    int fmt = 0;
    int cx = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};
using LPLVCOLUMN = LVCOLUMN*;

struct LVFINDINFO {
    UINT flags = 0;
    LPCSTR psz = nullptr;
    LPARAM lParam = 0;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    // Both hold LVIS_ bits. A row has just become selected when LVIS_SELECTED is in uNewState and
    // not in uOldState.
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};
using LPNMLISTVIEW = NMLISTVIEW*;

// The fields up to lParam repeat NMLISTVIEW in the same order, so they lie in the same places when
// a handler reads the one as the other. Only uKeyFlags is added, at the end; keep the two in step.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
    UINT uKeyFlags = 0;
};

// LVM_GETITEMRECT (the part in the rectangle's left on the way in): the whole row, the icon, the label (column
// 0 after the state image), the row's selectable part.
constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_ICON = 1;
constexpr int LVIR_LABEL = 2;
constexpr int LVIR_SELECTBOUNDS = 3;

// LVM_SETCOLUMNWIDTH: as wide as the widest text, or also the title.
constexpr int LVSCW_AUTOSIZE = -1;
// Both special widths are negative, so they cannot be confused with a width in pixels.
constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

// LVM_HITTEST: where a point (client coordinates) falls.
constexpr UINT LVHT_NOWHERE = 0x0001;
constexpr UINT LVHT_ONITEMICON = 0x0002;
constexpr UINT LVHT_ONITEMLABEL = 0x0004;
constexpr UINT LVHT_ONITEMSTATEICON = 0x0008;
// The three bits above together, 0x2 | 0x4 | 0x8. Test it with &: a hit on the label gives 0x4,
// which does not equal 0xE.
constexpr UINT LVHT_ONITEM = 0x000E;
struct LVHITTESTINFO {
    POINT pt;
    UINT flags = 0;
    // Starts at -1, because 0 is a real row.
    int iItem = -1;
    int iSubItem = 0;
};

using PFNLVCOMPARE = int (*)(LPARAM first, LPARAM second, LPARAM sortParam);

// Each kind of control counts down from a base of its own. Here that is -100, which makes
// LVN_ITEMCHANGED -101, and the codes of the different blocks do not meet.
constexpr UINT LVN_FIRST = 0U - 100U;
constexpr UINT LVN_ITEMCHANGING = LVN_FIRST - 0;
constexpr UINT LVN_ITEMCHANGED = LVN_FIRST - 1;
constexpr UINT LVN_INSERTITEM = LVN_FIRST - 2;
constexpr UINT LVN_DELETEITEM = LVN_FIRST - 3;
constexpr UINT LVN_DELETEALLITEMS = LVN_FIRST - 4;
constexpr UINT LVN_COLUMNCLICK = LVN_FIRST - 8;
constexpr UINT LVN_ITEMACTIVATE = LVN_FIRST - 14;
constexpr UINT LVN_KEYDOWN = LVN_FIRST - 55;

struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};

// ---- Header (the column titles of a list view in report mode) ----
constexpr DWORD HDS_HORZ = 0x0000;
constexpr DWORD HDS_BUTTONS = 0x0002;
constexpr DWORD HDS_FULLDRAG = 0x0080;

constexpr UINT HDM_FIRST = 0x1200;
constexpr UINT HDM_GETITEMCOUNT = HDM_FIRST + 0;
constexpr UINT HDM_GETITEM = HDM_FIRST + 3;
constexpr UINT HDM_SETITEM = HDM_FIRST + 4;
constexpr UINT HDM_HITTEST = HDM_FIRST + 6;
constexpr UINT HDM_GETITEMRECT = HDM_FIRST + 7;

constexpr UINT HDI_WIDTH = 0x0001;
constexpr UINT HDI_TEXT = 0x0002;
constexpr UINT HDI_FORMAT = 0x0004;

struct HDITEM {
    UINT mask = 0;
    int cxy = 0;
    LPSTR pszText = nullptr;
    HANDLE hbm = nullptr;
    int cchTextMax = 0;
    int fmt = 0;
    LPARAM lParam = 0;
};
using LPHDITEM = HDITEM*;

// Where a point lies on a header (HDHITTESTINFO::flags): on an item, on the divider at an item's right.
constexpr UINT HHT_NOWHERE = 0x0001;
constexpr UINT HHT_ONHEADER = 0x0002;
constexpr UINT HHT_ONDIVIDER = 0x0004;
struct HDHITTESTINFO {
    POINT pt;
    UINT flags = 0;
    int iItem = -1;
};

struct NMHEADER {
    NMHDR hdr;
    int iItem = -1;
    int iButton = 0;
    HDITEM* pitem = nullptr;
};
using LPNMHEADER = NMHEADER*;

constexpr UINT HDN_FIRST = 0U - 300U;
constexpr UINT HDN_ITEMCHANGING = HDN_FIRST - 0;
constexpr UINT HDN_ITEMCHANGED = HDN_FIRST - 1;
constexpr UINT HDN_ITEMCLICK = HDN_FIRST - 2;
constexpr UINT HDN_DIVIDERDBLCLICK = HDN_FIRST - 5;
constexpr UINT HDN_BEGINTRACK = HDN_FIRST - 6;
constexpr UINT HDN_ENDTRACK = HDN_FIRST - 7;
constexpr UINT HDN_TRACK = HDN_FIRST - 8;
// Closes the header's block at -399; the next number down, -400, is TVN_FIRST. As the codes count
// down, a header code is at most HDN_FIRST and at least HDN_LAST.
constexpr UINT HDN_LAST = HDN_FIRST - 99;

// ---- Tree view ----
struct TREEITEM;
using HTREEITEM = TREEITEM*;

constexpr UINT TV_FIRST = 0x1100;
constexpr UINT TVM_INSERTITEM = TV_FIRST + 0;
constexpr UINT TVM_DELETEITEM = TV_FIRST + 1;
constexpr UINT TVM_EXPAND = TV_FIRST + 2;
constexpr UINT TVM_GETCOUNT = TV_FIRST + 5;
constexpr UINT TVM_GETNEXTITEM = TV_FIRST + 10;
constexpr UINT TVM_SELECTITEM = TV_FIRST + 11;
constexpr UINT TVM_GETITEM = TV_FIRST + 12;
constexpr UINT TVM_SETITEM = TV_FIRST + 13;
constexpr UINT TVM_GETVISIBLECOUNT = TV_FIRST + 16;
constexpr UINT TVM_SORTCHILDREN = TV_FIRST + 19;
constexpr UINT TVM_ENSUREVISIBLE = TV_FIRST + 20;
constexpr UINT TVM_SORTCHILDRENCB = TV_FIRST + 21;
constexpr UINT TVM_GETITEMRECT = TV_FIRST + 4;
constexpr UINT TVM_SETIMAGELIST = TV_FIRST + 9;
constexpr UINT TVM_GETIMAGELIST = TV_FIRST + 8;
constexpr UINT TVM_HITTEST = TV_FIRST + 17;
constexpr UINT TVM_SETBKCOLOR = TV_FIRST + 29;
constexpr UINT TVM_SETTEXTCOLOR = TV_FIRST + 30;
constexpr UINT TVM_GETBKCOLOR = TV_FIRST + 31;
constexpr UINT TVM_GETTEXTCOLOR = TV_FIRST + 32;
constexpr UINT TVM_SETLINECOLOR = TV_FIRST + 40;
constexpr UINT TVM_GETLINECOLOR = TV_FIRST + 41;
constexpr UINT TVM_GETINDENT = TV_FIRST + 6;
constexpr UINT TVM_GETITEMHEIGHT = TV_FIRST + 28;

constexpr int TVSIL_NORMAL = 0;
constexpr int TVSIL_STATE = 2;

// Where a point lies in a tree view (TVHITTESTINFO::flags).
constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMICON = 0x0002;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;
constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL;
constexpr UINT TVHT_ONITEMINDENT = 0x0008;
constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;

// These four are markers and not items, so they have to be compared for before a handle is
// followed as a pointer. They are inline const and not constexpr because a constant expression may
// not contain a reinterpret_cast.
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x10000));
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFF));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFE));
inline HTREEITEM const TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFD));

// Relations are numbers and not bits: TVGN_PARENT, 3, would also pass a test for TVGN_NEXT.
// Compare the whole value, after taking off TVGN_BYPERSON where it may be set: TVGN_CARET with
// that flag is 0x8009.
constexpr UINT TVGN_ROOT = 0x0000;
constexpr UINT TVGN_NEXT = 0x0001;
constexpr UINT TVGN_PREVIOUS = 0x0002;
constexpr UINT TVGN_PARENT = 0x0003;
constexpr UINT TVGN_CHILD = 0x0004;
constexpr UINT TVGN_FIRSTVISIBLE = 0x0005;
constexpr UINT TVGN_NEXTVISIBLE = 0x0006;
constexpr UINT TVGN_PREVIOUSVISIBLE = 0x0007;
constexpr UINT TVGN_DROPHILITE = 0x0008;
constexpr UINT TVGN_CARET = 0x0009;
constexpr UINT TVGN_LASTVISIBLE = 0x000A;
// This platform's own flag: TVM_SELECTITEM with TVGN_CARET | TVGN_BYPERSON reports the change as made by
// the mouse (TVC_BYMOUSE), as a person's click does.
constexpr UINT TVGN_BYPERSON = 0x8000;

constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
// Has the bits of both values above, so a bit test for TVE_EXPAND also holds for a toggle; compare
// for equality.
constexpr UINT TVE_TOGGLE = 0x0003;

constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_IMAGE = 0x0002;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
constexpr UINT TVIF_HANDLE = 0x0010;
constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
constexpr UINT TVIF_CHILDREN = 0x0040;

constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_CUT = 0x0004;
constexpr UINT TVIS_DROPHILITED = 0x0008;
constexpr UINT TVIS_BOLD = 0x0010;
constexpr UINT TVIS_EXPANDED = 0x0020;
constexpr UINT TVIS_EXPANDEDONCE = 0x0040;
constexpr UINT TVIS_OVERLAYMASK = 0x0F00;
constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;

// How a selection changed (NMTREEVIEW::action).
constexpr UINT TVC_UNKNOWN = 0x0000;
constexpr UINT TVC_BYMOUSE = 0x0001;
constexpr UINT TVC_BYKEYBOARD = 0x0002;

struct TVITEM {
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0;
    LPARAM lParam = 0;
};
using LPTVITEM = TVITEM*;

struct TVINSERTSTRUCT {
    HTREEITEM hParent = nullptr;
    HTREEITEM hInsertAfter = nullptr;
    TVITEM item;
};
using LPTVINSERTSTRUCT = TVINSERTSTRUCT*;

struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0;
    // On a selection change these are the item losing the selection and the one gaining it. Either
    // hItem can be null, when nothing was selected before or nothing is afterwards.
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};
using LPNMTREEVIEW = NMTREEVIEW*;

using PFNTVCOMPARE = int (*)(LPARAM first, LPARAM second, LPARAM sortParam);
struct TVSORTCB {
    HTREEITEM hParent = nullptr;
    // Gets the lParam values of two items and, as its third argument, the lParam of this
    // structure. It sees no handles or texts, so the items' own lParam must hold what the order
    // depends on.
    PFNTVCOMPARE lpfnCompare = nullptr;
    LPARAM lParam = 0;
};

constexpr UINT TVN_FIRST = 0U - 400U;
constexpr UINT TVN_SELCHANGING = TVN_FIRST - 1;
constexpr UINT TVN_SELCHANGED = TVN_FIRST - 2;
constexpr UINT TVN_ITEMEXPANDING = TVN_FIRST - 5;
constexpr UINT TVN_ITEMEXPANDED = TVN_FIRST - 6;
constexpr UINT TVN_DELETEITEM = TVN_FIRST - 9;
constexpr UINT TVN_KEYDOWN = TVN_FIRST - 12;

struct TVHITTESTINFO {
    POINT pt;
    UINT flags = 0;
    HTREEITEM hItem = nullptr;
};

// This platform's tree view lays items out in rows of this height from the first row shown, each level
// indented by this much (one more level where lines or buttons go before the roots, TVS_LINESATROOT); an
// item's state image and icon (16 pixels and a gap, where the tree has those image lists) precede its
// label, which is as wide as its text and a margin of 2 pixels each side.
constexpr int TV_ITEMHEIGHT = 16;
// By the rule above, y = 40 falls in the third row shown (40 / 16 = 2), and a root's grandchild is
// indented 2 * 19 = 38 pixels, or 57 where lines or buttons go before the roots.
constexpr int TV_INDENT = 19;

struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};

// ---- Up-down ----
constexpr UINT UDM_SETRANGE = WM_USER + 101;
constexpr UINT UDM_GETRANGE = WM_USER + 102;
constexpr UINT UDM_SETPOS = WM_USER + 103;
constexpr UINT UDM_GETPOS = WM_USER + 104;
constexpr UINT UDM_SETBUDDY = WM_USER + 105;
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
constexpr UINT UDM_SETBASE = WM_USER + 109;
constexpr UINT UDM_GETBASE = WM_USER + 110;
// Carries the limits as full integers, where UDM_SETRANGE packs two 16-bit values into one
// parameter. Ranges beyond UD_MAXVAL need this form, with UDM_SETPOS32 and UDM_GETPOS32 for the
// position.
constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
constexpr UINT UDM_SETPOS32 = WM_USER + 113;
constexpr UINT UDM_GETPOS32 = WM_USER + 114;

constexpr int UD_MAXVAL = 0x7FFF;
constexpr int UD_MINVAL = -UD_MAXVAL;

struct NMUPDOWN {
    NMHDR hdr;
    // UDN_DELTAPOS comes before the change: iPos is the position still in force and iDelta the
    // step proposed. The parent may answer nonzero to refuse it.
    int iPos = 0;
    int iDelta = 0;
};
using LPNMUPDOWN = NMUPDOWN*;

constexpr UINT UDN_FIRST = 0U - 721U;
constexpr UINT UDN_DELTAPOS = UDN_FIRST - 1;

// ---- Progress bar ----
constexpr UINT PBM_SETRANGE = WM_USER + 1;
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
constexpr UINT PBM_GETRANGE = WM_USER + 7;
constexpr UINT PBM_GETPOS = WM_USER + 8;
constexpr UINT PBM_SETBARCOLOR = WM_USER + 9;
constexpr UINT PBM_SETBKCOLOR = CCM_SETBKCOLOR;

struct PBRANGE {
    int iLow = 0;
    int iHigh = 0;
};

// ---- Date and time picker ----
constexpr UINT DTM_FIRST = 0x1000;
constexpr UINT DTM_GETSYSTEMTIME = DTM_FIRST + 1;
constexpr UINT DTM_SETSYSTEMTIME = DTM_FIRST + 2;
constexpr UINT DTM_GETRANGE = DTM_FIRST + 3;
constexpr UINT DTM_SETRANGE = DTM_FIRST + 4;
constexpr UINT DTM_SETFORMAT = DTM_FIRST + 5;

// Success is 0 and failure -1, so compare results with these names; a plain truth test would take
// an error for success.
constexpr LRESULT GDT_ERROR = -1;
constexpr LRESULT GDT_VALID = 0;
constexpr LRESULT GDT_NONE = 1;

constexpr UINT GDTR_MIN = 0x0001;
constexpr UINT GDTR_MAX = 0x0002;

struct NMDATETIMECHANGE {
    NMHDR nmhdr;
    DWORD dwFlags = 0;
    // Holds a date only when dwFlags is GDT_VALID; with GDT_NONE it is not to be read. GDT_VALID
    // is 0, so a structure left at its defaults already claims a date, and a sender without one
    // has to set the flag.
    SYSTEMTIME st;
};

constexpr UINT DTN_DATETIMECHANGE = 0U - 759U;

// ---- Tab control ----
constexpr UINT TCM_FIRST = 0x1300;
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
constexpr UINT TCM_GETITEM = TCM_FIRST + 5;
constexpr UINT TCM_SETITEM = TCM_FIRST + 6;
constexpr UINT TCM_INSERTITEM = TCM_FIRST + 7;
constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
constexpr UINT TCM_GETCURFOCUS = TCM_FIRST + 47;
constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
constexpr UINT TCM_SETCURFOCUS = TCM_FIRST + 48;

constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_PARAM = 0x0008;
constexpr UINT TCIF_STATE = 0x0010;

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    // Starts at -1, no image, where LVITEM starts at 0, the first image of a list.
    int iImage = -1;
    LPARAM lParam = 0;
};
using LPTCITEM = TCITEM*;

constexpr UINT TCN_FIRST = 0U - 550U;
constexpr UINT TCN_KEYDOWN = TCN_FIRST - 0;
constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
// Comes before the switch, and the parent can prevent the switch by answering TRUE; TCN_SELCHANGE
// follows once the new tab is selected.
constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;
