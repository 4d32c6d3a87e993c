#include "CMainFrame.h"

#include <atomic>

namespace {

// Mode texts of measurement types 2 to 6; every other type shows the default text.
constexpr UINT kModeTextFirst = 11730;
constexpr int kFirstModeType = 2;
constexpr int kLastModeType = 6;
constexpr UINT kDefaultText = 11515;

std::atomic<CMainFrame*> g_appMainFrame{nullptr};

}  // namespace

CMainFrame::~CMainFrame() {
    CMainFrame* self = this;
    g_appMainFrame.compare_exchange_strong(self, nullptr);
}

CMainFrame* CMainFrame::GetAppMainFrame() { return g_appMainFrame.load(); }

void CMainFrame::SetAppMainFrame(CMainFrame* frame) { g_appMainFrame.store(frame); }

void CMainFrame::ShowModeStatus(int measurementType) {
    const bool isMode = measurementType >= kFirstModeType && measurementType <= kLastModeType;
    const UINT id = isMode ? kModeTextFirst + static_cast<UINT>(measurementType - kFirstModeType) : kDefaultText;
    CString text;
    if (!text.LoadString(id)) return;
    // The number of measuring points of the active document follows the mode text; this frame holds no
    // document windows, so there is no active document to take it from.
    SetPaneText(kPaneMode, text);
}

CString CMainFrame::GetPaneText(int pane) const {
    if (pane < 0 || pane >= kPaneCount) return CString();
    return m_paneTexts[static_cast<std::size_t>(pane)];
}

void CMainFrame::SetPaneText(int pane, const CString& text) {
    if (pane < 0 || pane >= kPaneCount) return;
    m_paneTexts[static_cast<std::size_t>(pane)] = text;
}
