#pragma once
// CSplitterCustom: the splitter of the list panel's layout. After each relayout it tells the panel
// (message 1054), which then places its caption along the grid area again.

#include "grid/SECLayoutNodeSplitter.h"

class CSplitterCustom : public SECLayoutNodeSplitter {
public:
    static constexpr UINT kRelayoutMessage = WM_USER + 30;

    // The panel's window handle; the splitter never owns the panel.
    void SetOwnerWindow(HWND* pOwner) { m_pOwner = pOwner; }

    using SECLayoutNodeSplitter::RecalcLayout;
    // The toolkit's relayout, then the message to the panel; answers the panel's result.
    LRESULT RecalcLayout(int first, int second) override;

private:
    HWND* m_pOwner = nullptr;
};
