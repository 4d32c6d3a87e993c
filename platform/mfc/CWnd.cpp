// Window objects and their handles: the permanent and temporary maps, attaching, subclassing, creating.

#include "mfc/CWnd.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "mfc/AfxUiThread.h"
#include "mfc/CWinApp.h"
#include "win32/AsciiCase.h"
#include "win32/Cursors.h"
#include "win32/CommonControls.h"
#include "win32/Dialogs.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

struct PermanentMap {
    std::mutex mutex;
    std::unordered_map<HWND, CWnd*> windows;
};

PermanentMap& permanentMap() {
    static auto* map = new PermanentMap;
    return *map;
}

struct TempMap {
    std::unordered_map<HWND, std::unique_ptr<CWnd>> windows;
    // Objects whose window was attached elsewhere since; kept until idle so that pointers still held stay
    // valid objects (without a window).
    std::vector<std::unique_ptr<CWnd>> retired;
};

TempMap& tempMap() {
    thread_local TempMap map;
    return map;
}

struct TempFactory {
    std::string windowClass;
    CWnd* (*create)();
};

std::vector<TempFactory>& tempFactories() {
    static auto* factories = new std::vector<TempFactory>;
    return *factories;
}

std::mutex& factoriesMutex() {
    static std::mutex mutex;
    return mutex;
}

thread_local CWnd* t_windowBeingCreated = nullptr;

CWnd* makeTemporary(HWND hwnd) {
    char name[64] = {};
    ::GetClassName(hwnd, name, sizeof name);
    CWnd* (*create)() = nullptr;
    {
        std::lock_guard lock(factoriesMutex());
        for (const TempFactory& f : tempFactories()) {
            if (win32::equalNoCase(f.windowClass, name)) {
                create = f.create;
                break;
            }
        }
    }
    return create ? create() : new CWnd;
}

void retireTemporary(HWND hwnd) {
    TempMap& temps = tempMap();
    const auto it = temps.windows.find(hwnd);
    if (it == temps.windows.end()) return;
    it->second->m_hWnd = nullptr;
    temps.retired.push_back(std::move(it->second));
    temps.windows.erase(it);
}

void addPermanent(HWND hwnd, CWnd* wnd) {
    retireTemporary(hwnd);
    std::lock_guard lock(permanentMap().mutex);
    permanentMap().windows[hwnd] = wnd;
}

void removePermanent(HWND hwnd, const CWnd* wnd) {
    std::lock_guard lock(permanentMap().mutex);
    auto& windows = permanentMap().windows;
    const auto it = windows.find(hwnd);
    if (it != windows.end() && it->second == wnd) windows.erase(it);
}

// The first message of a window created under AfxHookWindowCreate attaches it to its object.
CWnd* attachWindowBeingCreated(HWND hwnd) {
    CWnd* wnd = t_windowBeingCreated;
    if (!wnd) return nullptr;
    t_windowBeingCreated = nullptr;
    wnd->Attach(hwnd);
    return wnd;
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (m_pCtrlSite) {
        // The hosted control owns the window this object only stands for.
        m_pCtrlSite.reset();
        m_hWnd = nullptr;
    }
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        // The object goes first: its window goes with it.
        if (::IsWindow(m_hWnd)) {
            ::DestroyWindow(m_hWnd);
        }
        if (m_hWnd) Detach();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    if (!hwnd) return nullptr;
    std::lock_guard lock(permanentMap().mutex);
    const auto& windows = permanentMap().windows;
    const auto it = windows.find(hwnd);
    return it == windows.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (!hwnd) return nullptr;
    if (CWnd* permanent = FromHandlePermanent(hwnd)) return permanent;
    TempMap& temps = tempMap();
    auto& slot = temps.windows[hwnd];
    if (!slot) {
        slot.reset(makeTemporary(hwnd));
        slot->m_hWnd = hwnd;
    }
    return slot.get();
}

BOOL CWnd::Attach(HWND hwnd) {
    if (!hwnd || m_hWnd) return FALSE;
    m_hWnd = hwnd;
    addPermanent(hwnd, this);
    return TRUE;
}

HWND CWnd::Detach() {
    const HWND hwnd = m_hWnd;
    if (hwnd) removePermanent(hwnd, this);
    m_hWnd = nullptr;
    return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    if (!::IsWindow(hwnd) || FromHandlePermanent(hwnd) || !Attach(hwnd)) return FALSE;
    const auto previous = reinterpret_cast<WNDPROC>(::SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // A window that already runs through AfxWndProc keeps its class procedure as the default.
    if (previous != &AfxWndProc) m_pfnSuper = previous;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent) return FALSE;
    return SubclassWindow(::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)));
}

HWND CWnd::UnsubclassWindow() {
    if (!m_hWnd) return nullptr;
    if (m_pfnSuper) ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

void CWnd::PostNcDestroy() {}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    // Windows are made on the user-interface thread.
    if (!AfxIsUiThread()) {
        return static_cast<BOOL>(AfxRunOnUiThread([&]() -> LRESULT {
            return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent,
                            nIDorHMenu, lpParam);
        }));
    }
    AfxEnsureUiThread();
    InitCommonControls();
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    // A class named by nobody is chosen by PreCreateWindow (a frame's or a view's), else kAfxWndClass.
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(0);
    AfxHookWindowCreate(this);
    const HWND hwnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                       cs.cx, cs.cy, cs.hwndParent, cs.hMenu, nullptr, cs.lpCreateParams);
    if (AfxUnhookWindowCreate() == FALSE && hwnd && !m_hWnd) {
        // A class with a procedure of its own (a control): its messages reach the object from now on.
        SubclassWindow(hwnd);
    }
    if (!hwnd) {
        if (m_hWnd) Detach();
        return FALSE;
    }
    return m_hWnd == hwnd;
}

BOOL CWnd::DestroyWindow() {
    if (m_pCtrlSite) {
        const BOOL hadWindow = m_hWnd != nullptr;
        m_pCtrlSite.reset();
        m_hWnd = nullptr;
        return hadWindow;
    }
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

void AfxHookWindowCreate(CWnd* pWnd) { t_windowBeingCreated = pWnd; }

BOOL AfxUnhookWindowCreate() {
    const bool taken = t_windowBeingCreated == nullptr;
    t_windowBeingCreated = nullptr;
    return taken ? TRUE : FALSE;
}

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd) wnd = attachWindowBeingCreated(hwnd);
    if (!wnd) return ::DefWindowProc(hwnd, message, wParam, lParam);
    return AfxCallWndProc(wnd, hwnd, message, wParam, lParam);
}

INT_PTR AfxDlgProc(HWND hwnd, UINT, WPARAM, LPARAM) {
    // The dialog's object takes the window over at its first message; from then on AfxWndProc sees every
    // message first, and the dialog procedure leaves all of them to the default dialog processing.
    if (!CWnd::FromHandlePermanent(hwnd) && t_windowBeingCreated) {
        CWnd* wnd = t_windowBeingCreated;
        t_windowBeingCreated = nullptr;
        wnd->SubclassWindow(hwnd);
    }
    return FALSE;
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HANDLE hCursor, HANDLE hbrBackground, HANDLE hIcon) {
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASS wndClass;
        wndClass.style = CS_DBLCLKS;
        wndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wndClass.lpfnWndProc = &AfxWndProc;
        wndClass.lpszClassName = kAfxWndClass;
        RegisterClass(&wndClass);
    });
    (void)nClassStyle;
    (void)hCursor;
    (void)hbrBackground;
    (void)hIcon;
    return kAfxWndClass;
}

LPCTSTR AfxRegisterFrameOrViewClass() {
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASS wndClass;
        wndClass.style = CS_DBLCLKS;
        wndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        // A class background names a system colour by its index plus one: COLOR_WINDOW is 5.
        constexpr UINT_PTR kWindowColour = 5;
        wndClass.hbrBackground = reinterpret_cast<HBRUSH>(kWindowColour + 1);
        wndClass.lpfnWndProc = &AfxWndProc;
        wndClass.lpszClassName = kAfxFrameOrViewClass;
        RegisterClass(&wndClass);
    });
    return kAfxFrameOrViewClass;
}

void AfxDeleteTempMap() {
    TempMap& temps = tempMap();
    for (auto& [hwnd, wnd] : temps.windows) wnd->m_hWnd = nullptr;
    temps.windows.clear();
    temps.retired.clear();
}

void AfxRegisterTempWindowClass(LPCTSTR windowClass, CWnd* (*create)()) {
    std::lock_guard lock(factoriesMutex());
    tempFactories().push_back({windowClass, create});
}

CWnd* AfxGetMainWnd() {
    if (CWinThread* thread = AfxGetThread()) {
        if (CWnd* main = thread->GetMainWnd()) return main;
    }
    if (CWinApp* app = AfxGetApp()) return app->m_pMainWnd;
    return nullptr;
}
