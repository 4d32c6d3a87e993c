/*
 * Builds one dialog with four list boxes, a report list view and a tree, and pairs it with tables
 * of scripted gestures and the results they must give. The dialog procedure turns incoming
 * notifications into lines of m_log, gesturePoint turns a gesture into a pixel inside the control,
 * and shows reads the control's state back as one line of text. A test clears m_log, makes the
 * gesture at that point, then compares m_log and the text of shows with the table's row. The rows
 * of a table build on each other, because selection, focus, scroll position and open items carry
 * over, so they must run in order on a freshly created dialog. The log and state strings are
 * compared literally, so a change of wording here needs the same change in the tables.
 */
#pragma once
// The dialog of the list and tree tests (screen/ScreenListTreeDialogs.txt) and what a person does to its
// controls, shared by the headless tests, which post each gesture's messages, and the screen tests, which
// make the gesture on the display with xdotool. Each case of a table names the gesture, the notifications
// the dialog receives and what the control shows afterwards; both kinds of test expect the same.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "mfc/CDialog.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/ListViewState.h"
#include "win32/TreeViewState.h"

namespace list_tree_test {

constexpr UINT kDialog = 7200;
// The four list boxes must keep consecutive ids from kSingleList to kOwnerDrawnList, because
// noteCommand accepts them by that range.
constexpr int kSingleList = 7201;
constexpr int kExtendedList = 7202;
constexpr int kToggleList = 7203;
constexpr int kOwnerDrawnList = 7204;
constexpr int kListView = 7205;
constexpr int kTree = 7206;

// ClickButton has a meaning for the tree alone, DragDivider and ClickTitle for the list view's
// header. A new value needs a landing point in gesturePoint and a branch wherever gestures are
// turned into input.
enum class Act { Click, ShiftClick, CtrlClick, DoubleClick, RightClick, WheelDown, WheelUp, Key, ClickButton, DragDivider, ClickTitle };

// What the person does: to which control, on which item (an index, a tree item's text, a header's column);
// a key by its virtual-key code (with Shift or Ctrl held) and its name for xdotool; wheel notches, or the
// pixels a divider is dragged.
struct Gesture {
    Act act = Act::Click;
    int control = 0;
    // For the list view a negative value means the check box: -1 is the box of item 0 and -2 that
    // of item 1, since 0 itself cannot carry a sign.
    int item = 0;
    // Needed when a mouse gesture aims at a tree item; left null for keys and the wheel, which
    // gesturePoint then places at the tree's middle.
    const char* text = nullptr;
    UINT virtualKey = 0;
    const char* keyName = nullptr;
    // The direction of the wheel comes from act, so notches are given as a positive count; a
    // divider's positive distance goes to the right.
    int amount = 0;
    UINT modifier = 0;
};

// An empty notifications list is an expectation too: it says that the gesture must leave the log
// empty, as the wheel cases do.
struct Case {
    Gesture gesture;
    std::vector<std::string> notifications;
    std::string shows;
};

// The notifications of the dialog's controls, in order, as text: the code's name, the control, and for the
// list view and tree the items concerned. Focus notifications are left out.
class CListTreeDlg : public CDialog {
public:
    CListTreeDlg() : CDialog(kDialog) {}

    // Grows until someone clears it; a test empties it before each gesture so that the comparison
    // covers that gesture alone.
    std::vector<std::string> m_log;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        const char* names[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel", "India", "Juliet",
                               "Kilo", "Lima"};
        // The owner-drawn box gets the same strings as the others, since drawItem later reads an
        // item's text back from the box.
        for (int id : {kSingleList, kExtendedList, kToggleList, kOwnerDrawnList})
            for (const char* name : names) SendDlgItemMessage(id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        // A mask of 0 in wParam applies the whole set of styles given. The check boxes are what
        // puts 1000 or 2000 into the states the list view's table expects.
        const HWND list = ::GetDlgItem(m_hWnd, kListView);
        ::SendMessage(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
        const char* titles[] = {"Name", "Y", "x"};
        // The first width is the "width 90" of the list view's table; dragging its divider by 30
        // makes it 120.
        const int widths[] = {90, 60, 60};
        for (int c = 0; c < 3; ++c) {
            LVCOLUMN column;
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = const_cast<char*>(titles[c]);
            column.cx = widths[c];
            ::SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
        }
        // Row i gets its number from i + 1, so row 4 reads "Sample 5" and "50". The item has to
        // exist before LVM_SETITEMTEXT can give it a second text; the third column stays empty.
        for (int i = 0; i < 12; ++i) {
            LVITEM item;
            item.mask = LVIF_TEXT;
            item.iItem = i;
            // pszText is not const, so the text is held in a local string whose buffer stays valid
            // while the message is sent.
            std::string name = "Sample " + std::to_string(i + 1);
            item.pszText = name.data();
            ::SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
            std::string value = std::to_string(10 * (i + 1));
            item.iSubItem = 1;
            item.pszText = value.data();
            ::SendMessage(list, LVM_SETITEMTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        }
        // The outline of a document's lists, as the document window's panel shows them.
        const HWND tree = ::GetDlgItem(m_hWnd, kTree);
        // Handles returned by the insertions serve as the parents of later ones, so a parent must
        // be inserted before its children.
        const HTREEITEM document = insertTree(tree, TVI_ROOT, "Document");
        const HTREEITEM groups = insertTree(tree, document, "Groups");
        insertTree(tree, groups, "Samples : 3");
        const HTREEITEM lab = insertTree(tree, groups, "Lab : 2");
        insertTree(tree, lab, "Batch 7");
        insertTree(tree, groups, "Night : 4");
        const HTREEITEM lists = insertTree(tree, document, "Lists");
        insertTree(tree, lists, "All targets");
        // Opening comes after the insertions because an item without children has nothing to open.
        // "Lab : 2" is left closed, so the tree starts with seven rows and its table can open the
        // eighth, "Batch 7", by a click on the button.
        for (HTREEITEM open : {document, groups, lists}) ::SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(open));
        // Whatever the controls reported while they were being filled is dropped, so the log
        // starts empty.
        m_log.clear();
        // FALSE tells the dialog manager not to give the default control the focus.
        return FALSE;
    }

    // Notes the message before the base class handles it, then passes it on, so logging does not
    // change how the dialog answers. The drawing request is the exception: it is answered here and
    // goes no further.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND) noteCommand(LOWORD(wParam), HIWORD(wParam));
        if (message == WM_NOTIFY) noteNotify(*reinterpret_cast<const NMHDR*>(lParam));
        if (message == WM_DRAWITEM && wParam == kOwnerDrawnList) {
            drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }

private:
    // TVI_LAST keeps siblings in the order of the calls, and the order of names in the "open" part
    // of shows depends on that.
    static HTREEITEM insertTree(HWND tree, HTREEITEM parent, const char* text) {
        TVINSERTSTRUCT insert;
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<char*>(text);
        return reinterpret_cast<HTREEITEM>(::SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&insert)));
    }

    std::string treeText(HTREEITEM item) const {
        // No item is written as "-", so the first selection in a tree with none chosen reads
        // "->Lists": the dash, the separator and the new item.
        if (!item) return "-";
        // Room for 63 characters and the terminating zero; the zeroed buffer gives an empty text
        // if the tree writes nothing.
        char text[64] = {};
        TVITEM query;
        query.mask = TVIF_TEXT;
        query.hItem = item;
        query.pszText = text;
        query.cchTextMax = sizeof text;
        ::SendDlgItemMessage(m_hWnd, kTree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&query));
        return text;
    }

    void noteCommand(int id, WORD code) {
        // Commands from other ids, and list box codes other than the two below, leave no trace in
        // the log.
        if (id < kSingleList || id > kOwnerDrawnList) return;
        if (code == LBN_SELCHANGE) m_log.push_back("LBN_SELCHANGE " + std::to_string(id));
        if (code == LBN_DBLCLK) m_log.push_back("LBN_DBLCLK " + std::to_string(id));
    }

    void noteNotify(const NMHDR& header) {
        // The header's notifications are recognised by code, not by id, as they carry the id of
        // neither control. Common-control codes are unsigned values that count downwards, so the
        // header's range runs from HDN_FIRST down to HDN_LAST, which is why the comparisons look
        // reversed.
        const UINT code = header.code;
        if (code == NM_SETFOCUS || code == NM_KILLFOCUS || code == LVN_ITEMCHANGING) return;
        if (header.idFrom == kListView) noteList(header);
        else if (header.idFrom == kTree) noteTree(header);
        else if (code <= HDN_FIRST && code > HDN_LAST) noteHeader(header);
    }

    void noteList(const NMHDR& header) {
        // Both references view the same memory: these structures begin with an NMHDR, and
        // header.code decides which of them may be read. Only the cases below that match a
        // structure use it.
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
        char line[96] = {};
        switch (header.code) {
        case LVN_ITEMCHANGED:
            // States are printed in hexadecimal without a prefix: 0x1000 becoming 0x1003 gives
            // "1000>1003", an unticked item that gains focus and selection together.
            std::snprintf(line, sizeof line, "LVN_ITEMCHANGED %d %X>%X", change.iItem, change.uOldState, change.uNewState);
            break;
        case NM_CLICK: std::snprintf(line, sizeof line, "NM_CLICK %d", click.iItem); break;
        case NM_DBLCLK: std::snprintf(line, sizeof line, "NM_DBLCLK %d", click.iItem); break;
        case NM_RCLICK: std::snprintf(line, sizeof line, "NM_RCLICK %d", click.iItem); break;
        case LVN_ITEMACTIVATE: std::snprintf(line, sizeof line, "LVN_ITEMACTIVATE %d", click.iItem); break;
        // A click on a title concerns a column, which arrives in iSubItem rather than iItem.
        case LVN_COLUMNCLICK: std::snprintf(line, sizeof line, "LVN_COLUMNCLICK %d", change.iSubItem); break;
        case LVN_KEYDOWN:
            // Key codes are logged in decimal while the tables give them in hexadecimal: the Down
            // key, 0x28, is logged as "LVN_KEYDOWN 40".
            std::snprintf(line, sizeof line, "LVN_KEYDOWN %u", reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
            break;
        // Leaving here keeps codes that are not listed from adding an empty line to the log.
        default: return;
        }
        m_log.push_back(line);
    }

    void noteHeader(const NMHDR& header) {
        const auto& notice = reinterpret_cast<const NMHEADER&>(header);
        const char* name = nullptr;
        switch (header.code) {
        case HDN_BEGINTRACK: name = "HDN_BEGINTRACK"; break;
        case HDN_ITEMCHANGING: name = "HDN_ITEMCHANGING"; break;
        case HDN_ITEMCHANGED: name = "HDN_ITEMCHANGED"; break;
        case HDN_ENDTRACK: name = "HDN_ENDTRACK"; break;
        case HDN_ITEMCLICK: name = "HDN_ITEMCLICK"; break;
        default: return;
        }
        std::string line = std::string(name) + " " + std::to_string(notice.iItem);
        // The width is added only if the notice carries an item whose mask marks it as valid. A
        // drag therefore logs "HDN_ITEMCHANGED 0 120", while a title click is expected as plain
        // "HDN_ITEMCLICK 1".
        if (notice.pitem && (notice.pitem->mask & HDI_WIDTH)) line += " " + std::to_string(notice.pitem->cxy);
        m_log.push_back(line);
    }

    void noteTree(const NMHDR& header) {
        const auto& change = reinterpret_cast<const NMTREEVIEW&>(header);
        switch (header.code) {
        case TVN_SELCHANGING:
        case TVN_SELCHANGED:
            // The closing number is the cause of the change: 1 for the mouse, 2 for the keyboard.
            // "TVN_SELCHANGED Lists>Batch 7 1" is a change made by a click.
            m_log.push_back(std::string(header.code == TVN_SELCHANGING ? "TVN_SELCHANGING " : "TVN_SELCHANGED ") +
                            treeText(change.itemOld.hItem) + ">" + treeText(change.itemNew.hItem) + " " +
                            std::to_string(change.action));
            break;
        case TVN_ITEMEXPANDING:
        case TVN_ITEMEXPANDED:
            // The item concerned comes in itemNew for both expanding codes; an action other than
            // TVE_EXPAND is written as "close".
            m_log.push_back(std::string(header.code == TVN_ITEMEXPANDING ? "TVN_ITEMEXPANDING " : "TVN_ITEMEXPANDED ") +
                            treeText(change.itemNew.hItem) + (change.action == TVE_EXPAND ? " open" : " close"));
            break;
        case NM_CLICK: m_log.push_back("NM_CLICK"); break;
        case NM_DBLCLK: m_log.push_back("NM_DBLCLK"); break;
        case NM_RCLICK: m_log.push_back("NM_RCLICK"); break;
        case TVN_KEYDOWN:
            m_log.push_back("TVN_KEYDOWN " + std::to_string(reinterpret_cast<const NMTVKEYDOWN&>(header).wVKey));
            break;
        default: break;
        }
    }

    // The owner's picture of an item: a band of the item's own colour before its text, the selection and
    // the focus in the system's way.
    static void drawItem(const DRAWITEMSTRUCT& item) {
        RECT rect = item.rcItem;
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        FillRect(item.hDC, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        // The band ends 14 pixels from the left and the label begins at 18, which leaves a gap of
        // 4 between them.
        RECT band{rect.left + 2, rect.top + 2, rect.left + 14, rect.bottom - 2};
        // The colour repeats after six items: item 7 has remainder 1 and gets RGB(40, 120, 215),
        // the same as item 1. The largest remainder, 5, gives 200 and 55, so the parts stay within
        // 0 to 255.
        const HBRUSH colour = CreateSolidBrush(RGB(40 * (item.itemID % 6), 120, 255 - 40 * (item.itemID % 6)));
        FillRect(item.hDC, &band, colour);
        // This brush is created anew for each drawing and must be released, or GDI objects pile
        // up; the system colour brush above belongs to the system and is not deleted.
        DeleteObject(colour);
        // LB_GETTEXT is given no buffer size, so item texts must stay under 32 characters; the
        // longest name in the dialog has seven.
        char text[32] = {};
        ::SendMessage(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        RECT label{rect.left + 18, rect.top, rect.right, rect.bottom};
        DrawText(item.hDC, text, -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        // Drawn last, since the fills above would cover the focus frame.
        if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &rect);
    }
};

// The tree item with the text, searched in the rows shown.
inline HTREEITEM treeItemNamed(HWND tree, const char* text) {
    // The control fills this vector directly through the pointer in lParam, so the query works
    // only with this library's own tree and within the same process.
    std::vector<win32::detail::TreeRow> rows;
    ::SendMessage(tree, win32::detail::kTreeRowsQuery, 0, reinterpret_cast<LPARAM>(&rows));
    for (const auto& row : rows) {
        char name[64] = {};
        TVITEM query;
        query.mask = TVIF_TEXT;
        query.hItem = row.item;
        query.pszText = name;
        query.cchTextMax = sizeof name;
        ::SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&query));
        if (std::string(name) == text) return row.item;
    }
    return nullptr;
}

// A point of the header in its list's client coordinates.
inline POINT fromHeader(HWND header, HWND list, POINT at) {
    ::ClientToScreen(header, &at);
    ::ScreenToClient(list, &at);
    return at;
}

// Where the gesture lands in the control (client coordinates): the middle of a list box item, of a list
// view item's name (its check box with `item` negative: -1 - the index), of a tree item's label or button,
// of a header's title or divider; the wheel turns over the middle of the control.
inline POINT gesturePoint(HWND dialog, const Gesture& g) {
    const HWND control = ::GetDlgItem(dialog, g.control);
    RECT rect{};
    // The wheel turns over the middle of the control.
    if (g.act == Act::WheelDown || g.act == Act::WheelUp || (g.control == kTree && !g.text)) {
        ::GetClientRect(control, &rect);
        // Also taken for a tree gesture without a text, such as a key. It keeps the null pointer
        // away from treeItemNamed, which compares the text with a std::string.
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    switch (g.control) {
    case kListView: {
        if (g.act == Act::ClickTitle) {
            // The header is a window of its own and gives its rectangles in its own coordinates,
            // hence the conversion at the end.
            const HWND header = reinterpret_cast<HWND>(::SendMessage(control, LVM_GETHEADER, 0, 0));
            ::SendMessage(header, HDM_GETITEMRECT, static_cast<WPARAM>(g.item), reinterpret_cast<LPARAM>(&rect));
            return fromHeader(header, control, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        }
        if (g.act == Act::DragDivider) {
            const HWND header = reinterpret_cast<HWND>(::SendMessage(control, LVM_GETHEADER, 0, 0));
            ::SendMessage(header, HDM_GETITEMRECT, static_cast<WPARAM>(g.item), reinterpret_cast<LPARAM>(&rect));
            // One pixel inside the column's right edge, so the press falls on the divider that
            // belongs to g.item and not on the next title.
            return fromHeader(header, control, POINT{rect.right - 1, (rect.top + rect.bottom) / 2});
        }
        const bool onCheck = g.item < 0;
        // Undoes the encoding of check boxes: -2 becomes -1 - (-2) = 1, the second item.
        const int index = onCheck ? -1 - g.item : g.item;
        // The rectangle is input as well as output for this message: left carries the part wanted
        // and top the sub-item, here 0, the name.
        rect = RECT{LVIR_LABEL, 0, 0, 0};
        ::SendMessage(control, LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
        const LONG box = win32::detail::kStateImageWidth;
        // The check box takes up the first kStateImageWidth pixels of this rectangle, so its
        // middle is half of that from the left, and a click on the name goes 20 pixels past it.
        return POINT{onCheck ? rect.left + box / 2 : rect.left + box + 20, (rect.top + rect.bottom) / 2};
    }
    case kTree: {
        const HTREEITEM item = treeItemNamed(control, g.text);
        *reinterpret_cast<HTREEITEM*>(&rect) = item;
        ::SendMessage(control, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
        if (g.act == Act::ClickButton) {
            // The button lies left of the label. With a normal image list the point moves 19
            // pixels further to pass the icon; OnInitDialog sets no such list, so here it is half
            // of TV_INDENT left of the label.
            const LONG icon = ::SendMessage(control, TVM_GETIMAGELIST, TVSIL_NORMAL, 0) ? 19 : 0;
            return POINT{rect.left - icon - TV_INDENT / 2, (rect.top + rect.bottom) / 2};
        }
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    default:
        ::SendMessage(control, LB_GETITEMRECT, static_cast<WPARAM>(g.item), reinterpret_cast<LPARAM>(&rect));
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
}

// What the control shows: the chosen items, the caret or focus and the first row, the open tree items.
inline std::string shows(HWND dialog, int id) {
    const HWND control = ::GetDlgItem(dialog, id);
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : " ") + part; };
    if (id == kListView) {
        std::string chosen;
        std::string checked;
        const auto count = static_cast<int>(::SendMessage(control, LVM_GETITEMCOUNT, 0, 0));
        // Stays -1 if no item has the focus.
        int focus = -1;
        for (int i = 0; i < count; ++i) {
            // The mask of all ones asks for every state bit at once, so one query serves
            // selection, focus and check box.
            const auto state = static_cast<UINT>(::SendMessage(control, LVM_GETITEMSTATE, static_cast<WPARAM>(i), ~0u));
            if (state & LVIS_SELECTED) chosen += (chosen.empty() ? "" : ",") + std::to_string(i);
            // The state image's number sits in the four bits from bit 12 up: 0x2003 gives 2, a
            // ticked box, and 0x1003 gives 1, an empty one.
            if ((state & LVIS_STATEIMAGEMASK) >> 12 == win32::detail::kCheckedImage) checked += (checked.empty() ? "" : ",") + std::to_string(i);
            if (state & LVIS_FOCUSED) focus = i;
        }
        add("chosen " + (chosen.empty() ? "-" : chosen));
        add("focus " + std::to_string(focus));
        add("checked " + (checked.empty() ? "-" : checked));
        add("top " + std::to_string(::SendMessage(control, LVM_GETTOPINDEX, 0, 0)));
        // Column 0 alone is reported, which is the one whose divider the table drags.
        add("width " + std::to_string(::SendMessage(control, LVM_GETCOLUMNWIDTH, 0, 0)));
        return text;
    }
    if (id == kTree) {
        std::string chosen = "-";
        std::string open;
        int rows = 0;
        const auto next = [control](UINT code, HTREEITEM from) {
            return reinterpret_cast<HTREEITEM>(::SendMessage(control, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(from)));
        };
        // TVGN_NEXTVISIBLE follows items whose parents are open, including those scrolled out of
        // the window. That is why rows can be 8 although seven fit on a page.
        for (HTREEITEM item = next(TVGN_ROOT, nullptr); item; item = next(TVGN_NEXTVISIBLE, item), ++rows) {
            char name[64] = {};
            TVITEM query;
            query.mask = TVIF_TEXT | TVIF_STATE;
            query.hItem = item;
            query.pszText = name;
            query.cchTextMax = sizeof name;
            query.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
            ::SendMessage(control, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&query));
            if (query.state & TVIS_SELECTED) chosen = name;
            // Items below a closed parent are not walked, so their own state goes unseen: with
            // Groups closed, "Lab : 2" drops out of the list, and it is back once Groups opens,
            // because it was still open underneath.
            if (query.state & TVIS_EXPANDED) open += (open.empty() ? "" : ",") + std::string(name);
        }
        add("chosen " + chosen);
        add("open " + (open.empty() ? "-" : open));
        add("rows " + std::to_string(rows));
        char first[64] = {};
        TVITEM top;
        top.mask = TVIF_TEXT;
        // This one does depend on scrolling: it is the first row in the window, "Groups" after the
        // tree has moved down by one.
        top.hItem = next(TVGN_FIRSTVISIBLE, nullptr);
        top.pszText = first;
        top.cchTextMax = sizeof first;
        ::SendMessage(control, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&top));
        add(std::string("top ") + first);
        return text;
    }
    std::string chosen;
    const auto count = static_cast<int>(::SendMessage(control, LB_GETCOUNT, 0, 0));
    // In a box with several choices LB_GETCURSEL gives the item with the focus rectangle, not the
    // selection, so such boxes are asked item by item.
    const bool several = (::GetWindowLong(control, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    const auto current = static_cast<int>(::SendMessage(control, LB_GETCURSEL, 0, 0));
    for (int i = 0; i < count; ++i) {
        // The comparison with 0 also rejects LB_ERR, which is negative. In a single-choice box
        // without a selection current is -1 and matches no index.
        const bool selected = several ? ::SendMessage(control, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0 : i == current;
        if (selected) chosen += (chosen.empty() ? "" : ",") + std::to_string(i);
    }
    add("chosen " + (chosen.empty() ? "-" : chosen));
    // Reported apart from the selection because the two can differ: in the toggling box the Down
    // key moves the caret to 3 while 4 stays chosen.
    add("caret " + std::to_string(::SendMessage(control, LB_GETCARETINDEX, 0, 0)));
    add("top " + std::to_string(::SendMessage(control, LB_GETTOPINDEX, 0, 0)));
    return text;
}

// The tables: what a person does to each kind of control, one case after the other on the same dialog, and
// what follows. Windows' own orders: a list box reports LBN_SELCHANGE when the button is released, even for
// the item chosen already; a list view clears the other items' selection, then takes the focus from its
// item before it reports the new item's change; a tree view reports NM_CLICK on an item before the item is
// selected, and a click on a button before the button opens or closes. List-view states: 1 focused, 2
// selected, 1000 the check box empty, 2000 ticked.
inline std::vector<Case> listBoxCases() {
    const std::string single = std::to_string(kSingleList);
    const std::string extended = std::to_string(kExtendedList);
    const std::string toggle = std::to_string(kToggleList);
    const std::string owner = std::to_string(kOwnerDrawnList);
    // One wheel notch moves three rows, so top goes from 0 to 3 and back while choice and caret
    // stay. In the toggling box a click flips one item: 2, then 2,4, then 4 when 2 is clicked
    // again.
    return {
        {{Act::Click, kSingleList, 2}, {"LBN_SELCHANGE " + single}, "chosen 2 caret 2 top 0"},
        {{Act::Click, kSingleList, 2}, {"LBN_SELCHANGE " + single}, "chosen 2 caret 2 top 0"},
        {{Act::DoubleClick, kSingleList, 3}, {"LBN_SELCHANGE " + single, "LBN_DBLCLK " + single}, "chosen 3 caret 3 top 0"},
        {{Act::Key, kSingleList, 0, nullptr, 0x28, "Down"}, {"LBN_SELCHANGE " + single}, "chosen 4 caret 4 top 0"},
        {{Act::WheelDown, kSingleList, 0, nullptr, 0, nullptr, 1}, {}, "chosen 4 caret 4 top 3"},
        {{Act::WheelUp, kSingleList, 0, nullptr, 0, nullptr, 1}, {}, "chosen 4 caret 4 top 0"},
        {{Act::Key, kSingleList, 0, nullptr, 0x24, "Home"}, {"LBN_SELCHANGE " + single}, "chosen 0 caret 0 top 0"},
        {{Act::Click, kExtendedList, 0}, {"LBN_SELCHANGE " + extended}, "chosen 0 caret 0 top 0"},
        {{Act::ShiftClick, kExtendedList, 2}, {"LBN_SELCHANGE " + extended}, "chosen 0,1,2 caret 2 top 0"},
        {{Act::CtrlClick, kExtendedList, 1}, {"LBN_SELCHANGE " + extended}, "chosen 0,2 caret 1 top 0"},
        {{Act::Click, kExtendedList, 2}, {"LBN_SELCHANGE " + extended}, "chosen 2 caret 2 top 0"},
        {{Act::Key, kExtendedList, 0, nullptr, 0x28, "shift+Down", 0, 0x10}, {"LBN_SELCHANGE " + extended}, "chosen 2,3 caret 3 top 0"},
        {{Act::Key, kExtendedList, 0, nullptr, 0x28, "Down"}, {"LBN_SELCHANGE " + extended}, "chosen 4 caret 4 top 0"},
        {{Act::Click, kToggleList, 2}, {"LBN_SELCHANGE " + toggle}, "chosen 2 caret 2 top 0"},
        {{Act::Click, kToggleList, 4}, {"LBN_SELCHANGE " + toggle}, "chosen 2,4 caret 4 top 0"},
        {{Act::Click, kToggleList, 2}, {"LBN_SELCHANGE " + toggle}, "chosen 4 caret 2 top 0"},
        {{Act::Key, kToggleList, 0, nullptr, 0x28, "Down"}, {}, "chosen 4 caret 3 top 0"},
        {{Act::Key, kToggleList, 0, nullptr, 0x20, "space"}, {"LBN_SELCHANGE " + toggle}, "chosen 3,4 caret 3 top 0"},
        {{Act::Click, kOwnerDrawnList, 3}, {"LBN_SELCHANGE " + owner}, "chosen 3 caret 3 top 0"},
        {{Act::DoubleClick, kOwnerDrawnList, 1}, {"LBN_SELCHANGE " + owner, "LBN_DBLCLK " + owner}, "chosen 1 caret 1 top 0"},
    };
}

// The Shift or Ctrl key itself reaches the focused list view before the click, so those cases
// begin with LVN_KEYDOWN 16 or 17. The list boxes report no such thing.
inline std::vector<Case> listViewCases() {
    // Ticks outlast later selections: once the box of item 1 is clicked, "checked 1" stays in each
    // following row, and Space adds the focused item 6 by taking it from 1003 to 2003. The click
    // on the box leaves selection 4,6 and focus 5 alone.
    return {
        {{Act::Click, kListView, 2}, {"LVN_ITEMCHANGED 2 1000>1003", "NM_CLICK 2"}, "chosen 2 focus 2 checked - top 0 width 90"},
        {{Act::Click, kListView, 4},
         {"LVN_ITEMCHANGED 2 1003>1001", "LVN_ITEMCHANGED 2 1001>1000", "LVN_ITEMCHANGED 4 1000>1003", "NM_CLICK 4"},
         "chosen 4 focus 4 checked - top 0 width 90"},
        {{Act::ShiftClick, kListView, 6},
         {"LVN_KEYDOWN 16", "LVN_ITEMCHANGED 4 1003>1002", "LVN_ITEMCHANGED 6 1000>1001", "LVN_ITEMCHANGED 5 1000>1002",
          "LVN_ITEMCHANGED 6 1001>1003", "NM_CLICK 6"},
         "chosen 4,5,6 focus 6 checked - top 0 width 90"},
        {{Act::CtrlClick, kListView, 5}, {"LVN_KEYDOWN 17", "LVN_ITEMCHANGED 6 1003>1002", "LVN_ITEMCHANGED 5 1002>1001", "NM_CLICK 5"},
         "chosen 4,6 focus 5 checked - top 0 width 90"},
        // The check box of item 1.
        {{Act::Click, kListView, -2}, {"LVN_ITEMCHANGED 1 1000>2000", "NM_CLICK 1"}, "chosen 4,6 focus 5 checked 1 top 0 width 90"},
        {{Act::DoubleClick, kListView, 3},
         {"LVN_ITEMCHANGED 4 1002>1000", "LVN_ITEMCHANGED 6 1002>1000", "LVN_ITEMCHANGED 5 1001>1000", "LVN_ITEMCHANGED 3 1000>1003",
          "NM_CLICK 3", "NM_DBLCLK 3", "LVN_ITEMACTIVATE 3"},
         "chosen 3 focus 3 checked 1 top 0 width 90"},
        {{Act::RightClick, kListView, 5},
         {"LVN_ITEMCHANGED 3 1003>1002", "LVN_ITEMCHANGED 5 1000>1001", "LVN_ITEMCHANGED 3 1002>1000", "LVN_ITEMCHANGED 5 1001>1003",
          "NM_RCLICK 5"},
         "chosen 5 focus 5 checked 1 top 0 width 90"},
        {{Act::Key, kListView, 0, nullptr, 0x28, "Down"},
         {"LVN_KEYDOWN 40", "LVN_ITEMCHANGED 5 1003>1001", "LVN_ITEMCHANGED 5 1001>1000", "LVN_ITEMCHANGED 6 1000>1003"},
         "chosen 6 focus 6 checked 1 top 0 width 90"},
        {{Act::Key, kListView, 0, nullptr, 0x20, "space"}, {"LVN_KEYDOWN 32", "LVN_ITEMCHANGED 6 1003>2003"},
         "chosen 6 focus 6 checked 1,6 top 0 width 90"},
        {{Act::WheelDown, kListView, 0, nullptr, 0, nullptr, 1}, {}, "chosen 6 focus 6 checked 1,6 top 3 width 90"},
        {{Act::WheelUp, kListView, 0, nullptr, 0, nullptr, 1}, {}, "chosen 6 focus 6 checked 1,6 top 0 width 90"},
        // The divider right of column 0 dragged 30 pixels to the right; a click on the title of column 1.
        {{Act::DragDivider, kListView, 0, nullptr, 0, nullptr, 30},
         {"HDN_BEGINTRACK 0 90", "HDN_ITEMCHANGING 0 120", "HDN_ITEMCHANGED 0 120", "HDN_ENDTRACK 0 120"},
         "chosen 6 focus 6 checked 1,6 top 0 width 120"},
        {{Act::ClickTitle, kListView, 1}, {"HDN_ITEMCLICK 1", "LVN_COLUMNCLICK 1"}, "chosen 6 focus 6 checked 1,6 top 0 width 120"},
    };
}

inline std::vector<Case> treeCases() {
    // The state with all parents open: Document, Groups, Samples : 3, Lab : 2, Batch 7, Night : 4,
    // Lists and All targets make eight rows. Closing Groups hides four of them, hence "rows 4".
    const std::string all = "open Document,Groups,Lab : 2,Lists rows 8";
    // The same key acts by state: Right on the closed Groups opens it, a second Right goes to its
    // first child, and Left returns to the parent. The wheel moves the tree by one row only, as
    // eight rows less a page of seven leave no more to scroll.
    return {
        {{Act::Click, kTree, 0, "Lists"}, {"NM_CLICK", "TVN_SELCHANGING ->Lists 1", "TVN_SELCHANGED ->Lists 1"},
         "chosen Lists open Document,Groups,Lists rows 7 top Document"},
        {{Act::ClickButton, kTree, 0, "Lab : 2"}, {"NM_CLICK", "TVN_ITEMEXPANDING Lab : 2 open", "TVN_ITEMEXPANDED Lab : 2 open"},
         "chosen Lists " + all + " top Document"},
        {{Act::DoubleClick, kTree, 0, "Batch 7"},
         {"NM_CLICK", "TVN_SELCHANGING Lists>Batch 7 1", "TVN_SELCHANGED Lists>Batch 7 1", "NM_DBLCLK"},
         "chosen Batch 7 " + all + " top Document"},
        {{Act::DoubleClick, kTree, 0, "Groups"},
         {"NM_CLICK", "TVN_SELCHANGING Batch 7>Groups 1", "TVN_SELCHANGED Batch 7>Groups 1", "NM_DBLCLK",
          "TVN_ITEMEXPANDING Groups close", "TVN_ITEMEXPANDED Groups close"},
         "chosen Groups open Document,Lists rows 4 top Document"},
        {{Act::Key, kTree, 0, nullptr, 0x27, "Right"}, {"TVN_KEYDOWN 39", "TVN_ITEMEXPANDING Groups open", "TVN_ITEMEXPANDED Groups open"},
         "chosen Groups " + all + " top Document"},
        {{Act::Key, kTree, 0, nullptr, 0x27, "Right"},
         {"TVN_KEYDOWN 39", "TVN_SELCHANGING Groups>Samples : 3 2", "TVN_SELCHANGED Groups>Samples : 3 2"},
         "chosen Samples : 3 " + all + " top Document"},
        {{Act::Key, kTree, 0, nullptr, 0x25, "Left"},
         {"TVN_KEYDOWN 37", "TVN_SELCHANGING Samples : 3>Groups 2", "TVN_SELCHANGED Samples : 3>Groups 2"},
         "chosen Groups " + all + " top Document"},
        {{Act::Key, kTree, 0, nullptr, 0x6D, "KP_Subtract"},
         {"TVN_KEYDOWN 109", "TVN_ITEMEXPANDING Groups close", "TVN_ITEMEXPANDED Groups close"},
         "chosen Groups open Document,Lists rows 4 top Document"},
        {{Act::Key, kTree, 0, nullptr, 0x6B, "KP_Add"}, {"TVN_KEYDOWN 107", "TVN_ITEMEXPANDING Groups open", "TVN_ITEMEXPANDED Groups open"},
         "chosen Groups " + all + " top Document"},
        {{Act::Key, kTree, 0, nullptr, 0x28, "Down"},
         {"TVN_KEYDOWN 40", "TVN_SELCHANGING Groups>Samples : 3 2", "TVN_SELCHANGED Groups>Samples : 3 2"},
         "chosen Samples : 3 " + all + " top Document"},
        // A right-click leaves the selection where it is.
        {{Act::RightClick, kTree, 0, "Lists"}, {"NM_RCLICK"}, "chosen Samples : 3 " + all + " top Document"},
        // Eight rows, seven to a page.
        {{Act::WheelDown, kTree, 0, nullptr, 0, nullptr, 1}, {}, "chosen Samples : 3 " + all + " top Groups"},
        {{Act::WheelUp, kTree, 0, nullptr, 0, nullptr, 1}, {}, "chosen Samples : 3 " + all + " top Document"},
    };
}

}  // namespace list_tree_test
