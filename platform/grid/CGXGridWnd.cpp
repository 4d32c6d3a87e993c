// The grid window: construction, its window class, the parameter object, cell controls and the routing
// of window messages to the grid's handlers.

#include "grid/CGXGridWnd.h"

#include <algorithm>
#include <mutex>

#include "grid/CGXCheckBox.h"
#include "grid/CGXControl.h"
#include "grid/CGXEditControl.h"
#include "grid/CGXStatic.h"
#include "mfc/MessageMap.h"
#include "ui/GridInput.h"
#include "win32/Capture.h"
#include "win32/Cursors.h"
#include "win32/Focus.h"
#include "win32/KeyboardState.h"
#include "win32/MouseKeys.h"
#include "win32/ScrollBars.h"
#include "win32/VirtualKeys.h"

IMPLEMENT_DYNCREATE(CGXGridWnd, CWnd)

namespace {

const UINT kCellQueryMessage = RegisterWindowMessage(ui::kGridCellQueryMessage);

}  // namespace

void GXInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASS wndClass;
        // Through the grid objects from the first message, so that their WM_CREATE handlers run.
        wndClass.style = CS_DBLCLKS;
        wndClass.lpfnWndProc = &AfxWndProc;
        wndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wndClass.lpszClassName = GX_WNDCLASS;
        RegisterClass(&wndClass);
    });
}

CGXGridWnd::CGXGridWnd() { GXInit(); }

CGXGridWnd::~CGXGridWnd() {
    m_pCurrentControl = nullptr;
    m_controls.clear();
    if (m_bOwnParam) delete m_pParam;
    m_pParam = nullptr;
}

BOOL CGXGridWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (!CWnd::Create(GX_WNDCLASS, "", dwStyle, rect, pParentWnd, nID)) return FALSE;
    if (!m_pParam) Initialize();
    return TRUE;
}

void CGXGridWnd::Initialize() {
    if (!m_pParam) SetParam(new CGXGridParam, TRUE);
    if (!GetRegisteredControl(GX_IDS_CTRL_EDIT)) RegisterControl(GX_IDS_CTRL_EDIT, new CGXEditControl(this));
    if (!GetRegisteredControl(GX_IDS_CTRL_STATIC)) RegisterControl(GX_IDS_CTRL_STATIC, new CGXStatic(this));
    if (!GetRegisteredControl(GX_IDS_CTRL_CHECKBOX)) RegisterControl(GX_IDS_CTRL_CHECKBOX, new CGXCheckBox(this));
    InitialUpdate();
}

void CGXGridWnd::InitialUpdate() {}

void CGXGridWnd::SetParam(CGXGridParam* pParam, BOOL bMustDelete) {
    if (pParam == m_pParam) {
        m_bOwnParam = bMustDelete;
        return;
    }
    ForgetCurrentControl();
    if (m_bOwnParam) delete m_pParam;
    m_pParam = pParam;
    m_bOwnParam = bMustDelete;
}

void CGXGridWnd::RegisterControl(WORD nID, CGXControl* pControl) {
    if (!pControl) return;
    auto& slot = m_controls[nID];
    if (slot.get() == m_pCurrentControl) m_pCurrentControl = nullptr;
    slot.reset(pControl);
}

CGXControl* CGXGridWnd::GetRegisteredControl(WORD nID) const {
    const auto found = m_controls.find(nID);
    return found == m_controls.end() ? nullptr : found->second.get();
}

CGXControl* CGXGridWnd::GetControl(ROWCOL nRow, ROWCOL nCol) {
    if (!m_pParam) return nullptr;
    if (IsCurrentCell(nRow, nCol) && m_pCurrentControl) return m_pCurrentControl;
    CGXStyle style;
    ComposeStyleRowCol(nRow, nCol, &style);
    // Header cells show their text and are not edited.
    const WORD id = (nRow < 1 || nCol < 1) && !style.GetIncludeControl() ? GX_IDS_CTRL_STATIC : style.GetControl();
    CGXControl* control = GetRegisteredControl(id);
    return control ? control : GetRegisteredControl(GX_IDS_CTRL_EDIT);
}

CGXControl* CGXGridWnd::GetCurrentCellControl() { return m_pCurrentControl; }

void CGXGridWnd::ForgetCurrentControl() {
    if (m_pCurrentControl) m_pCurrentControl->SetActive(FALSE);
    m_pCurrentControl = nullptr;
}

BOOL CGXGridWnd::LockUpdate(BOOL bLock) {
    const BOOL previous = m_bLockUpdate;
    m_bLockUpdate = bLock ? TRUE : FALSE;
    return previous;
}

void CGXGridWnd::Redraw(UINT) {
    ++m_nRedraws;
    if (m_hWnd) Invalidate();
    UpdateScrollBars();
}

void CGXGridWnd::Changed(UINT flags) {
    if (m_bLockUpdate || (flags & GX_INVALIDATE)) return;
    Redraw();
}

void CGXGridWnd::UpdateScrollBars() {
    if (!m_hWnd || !m_pParam) return;
    // A bar is needed while rows (columns) lie beyond the window or above the top row.
    const ROWCOL lastRow = NextShownRow(GetRowCount(), -1);
    const ROWCOL lastCol = NextShownCol(GetColCount(), -1);
    const ROWCOL visibleRow = GetLastVisibleRow();
    const ROWCOL visibleCol = GetLastVisibleCol();
    const int vertical = (m_nTopRow > m_nFrozenRows + 1 || (lastRow != GX_INVALID && visibleRow != GX_INVALID && visibleRow < lastRow)) ? 1 : 0;
    const int horizontal = (m_nLeftCol > m_nFrozenCols + 1 || (lastCol != GX_INVALID && visibleCol != GX_INVALID && visibleCol < lastCol)) ? 1 : 0;
    if (vertical != m_nVertBarShown) {
        m_nVertBarShown = vertical;
        ShowGridScrollBar(SB_VERT, vertical);
    }
    if (horizontal != m_nHorzBarShown) {
        m_nHorzBarShown = horizontal;
        ShowGridScrollBar(SB_HORZ, horizontal);
    }
    UpdateScrollInfo();
}

void CGXGridWnd::UpdateScrollInfo() {
    CRect client;
    GetClientRect(&client);
    // Along one dimension: the scrolling items, those fully on show from the first on show, and where the
    // first on show stands among them.
    const auto update = [this](int bar, ROWCOL frozen, ROWCOL first, ROWCOL count, int extent, auto sizeOf) {
        int room = extent;
        for (ROWCOL i = 0; i <= std::min(frozen, count); ++i) room -= sizeOf(i);
        int page = 0;
        for (ROWCOL i = first; i <= count && room > 0; ++i) {
            room -= sizeOf(i);
            if (room >= 0) ++page;
        }
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = count > frozen ? static_cast<int>(std::min<ROWCOL>(count - frozen - 1, GX_MAXROWCOL)) : 0;
        info.nPage = static_cast<UINT>(std::max(page, 1));
        info.nPos = first > frozen ? static_cast<int>(first - frozen - 1) : 0;
        ::SetScrollInfo(m_hWnd, bar, &info, TRUE);
    };
    update(SB_VERT, m_nFrozenRows, m_nTopRow, GetRowCount(), client.Height(), [this](ROWCOL r) { return GetRowHeight(r); });
    update(SB_HORZ, m_nFrozenCols, m_nLeftCol, GetColCount(), client.Width(), [this](ROWCOL c) { return GetColWidth(c); });
}

BOOL CGXGridWnd::HasFocus() const {
    const HWND focus = ::GetFocus();
    return m_hWnd && focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus)) ? TRUE : FALSE;
}

// A grid with the focus always shows a current cell, however the focus came (the dialog's first focus, Tab,
// F6, a click, the focus given back after a modal loop): the person sees at once where the keys go, and the
// first arrow key moves from there.
void CGXGridWnd::ShowCurrentCellOnFocus() {
    if (m_nCurrentRow != GX_INVALID || !m_pParam || GetRowCount() == 0 || GetColCount() == 0 || !HasFocus()) return;
    // Tab and F6 go into the grid as its first key would, selecting as that key does.
    if (isKeyHeld(VK_TAB) || isKeyHeld(VK_F6)) {
        MoveCurrentCellBy(0, 0, FALSE);
        return;
    }
    // Any other road leaves the selection and the scrolled place as they are: the first cell of what is
    // selected becomes current, else the first cell on show (a right click on a far cell stays there).
    ROWCOL row = m_nFrozenRows > 0 ? 1 : m_nTopRow;
    ROWCOL col = m_nFrozenCols > 0 ? 1 : m_nLeftCol;
    const CGXRangeList& selection = m_pParam->GetRangeList();
    if (!selection.IsEmpty()) {
        const CGXRange& first = selection.GetAt(0);
        row = first.IsCols() || first.IsTable() ? 1 : first.top;
        col = first.IsRows() || first.IsTable() ? 1 : first.left;
    }
    SetCurrentCell(std::clamp<ROWCOL>(row, 1, GetRowCount()), std::clamp<ROWCOL>(col, 1, GetColCount()), GX_UPDATENOW);
}

void CGXGridWnd::OnGridFocusChanged() {
    if (m_nCurrentRow != GX_INVALID) RedrawRowCol(m_nCurrentRow, m_nCurrentCol);
}

void CGXGridWnd::PostNcDestroy() {
    CWnd::PostNcDestroy();
    OnDestroyed();
}

void CGXGridWnd::OnDestroyed() {
    if (m_bAutoDelete) delete this;
}

BOOL CGXGridWnd::ShowGridScrollBar(int nBar, BOOL bShow) { return m_hWnd ? ::ShowScrollBar(m_hWnd, nBar, bShow) : FALSE; }

LRESULT CGXGridWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kCellQueryMessage) return OnCellQuery(lParam);
    LRESULT result = 0;
    // Handlers of derived grids' message maps come first; what they leave goes to the grid.
    if (OnWndMsg(message, wParam, lParam, &result)) return result;
    const CPoint point(static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam))),
                       static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam))));
    const UINT repeat = LOWORD(static_cast<DWORD_PTR>(lParam));
    const UINT keyFlags = HIWORD(static_cast<DWORD_PTR>(lParam));
    switch (message) {
    case WM_LBUTTONDOWN:
        OnGridLButtonDown(static_cast<UINT>(wParam), point);
        ShowCurrentCellOnFocus();
        return 0;
    case WM_LBUTTONDBLCLK:
        OnGridLButtonDblClk(static_cast<UINT>(wParam), point);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != m_hWnd) OnGridCaptureLost();
        return 0;
    case WM_CANCELMODE:
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        OnGridCaptureLost();
        return DefWindowProc(message, wParam, lParam);
    case WM_TIMER:
        if (wParam == kAutoScrollTimer) {
            OnGridAutoScroll();
            return 0;
        }
        break;
    case WM_SETCURSOR:
        if (OnGridSetCursor(LOWORD(static_cast<DWORD_PTR>(lParam)))) return TRUE;
        break;
    case WM_SETFOCUS:
        if (!m_bFocusByPress) ShowCurrentCellOnFocus();
        OnGridFocusChanged();
        break;
    case WM_KILLFOCUS:
        OnGridFocusChanged();
        break;
    case WM_MOUSEMOVE:
        OnGridMouseMove(static_cast<UINT>(wParam), point);
        return 0;
    case WM_LBUTTONUP:
        OnGridLButtonUp(static_cast<UINT>(wParam), point);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        OnGridButton(message, static_cast<UINT>(wParam), point);
        ShowCurrentCellOnFocus();
        return 0;
    case WM_KEYDOWN:
        OnGridKeyDown(static_cast<UINT>(wParam), repeat, keyFlags);
        return 0;
    case WM_SYSKEYDOWN:
        if (OnSysKeyDown(static_cast<UINT>(wParam), repeat, keyFlags)) return 0;
        return DefWindowProc(message, wParam, lParam);
    case WM_CHAR:
        OnGridChar(static_cast<UINT>(wParam), repeat, keyFlags);
        return 0;
    case WM_VSCROLL:
        OnGridScroll(SB_VERT, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        OnGridMouseWheel(static_cast<short>(HIWORD(wParam)));
        return TRUE;
    case WM_HSCROLL:
        OnGridScroll(SB_HORZ, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_PAINT:
        OnGridPaint();
        return 0;
    case WM_ERASEBKGND:
        // The paint covers the whole update area.
        return TRUE;
    case WM_GETDLGCODE: {
        // Return while a cell is being edited ends the edit there, as it does in a grid outside a dialog: it
        // is the dialog's default button only when no cell is being edited.
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        const bool enter = msg != nullptr && ((msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) ||
                                              (msg->message == WM_CHAR && msg->wParam == '\r'));
        const bool editing = m_pCurrentControl != nullptr && (m_pCurrentControl->IsActive() || m_pCurrentControl->GetModify());
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (enter && editing ? DLGC_WANTALLKEYS : 0);
    }
    case WM_SIZE:
        // A smaller window shows less: the current top row and left column stay.
        UpdateScrollBars();
        return DefWindowProc(message, wParam, lParam);
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CGXGridWnd::OnCellQuery(LPARAM lParam) {
    auto* query = reinterpret_cast<ui::GridCellQuery*>(lParam);
    if (!query || !m_pParam || query->row > GetRowCount() || query->col > GetColCount()) return FALSE;
    if (query->bringIntoView && !IsCellVisible(query->row, query->col)) ScrollCellInView(query->row, query->col);
    RECT rect;
    query->shown = GetCellRect(query->row, query->col, rect);
    if (query->shown) query->rect = rect;
    return TRUE;
}
