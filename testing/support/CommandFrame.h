#pragma once
// The toolkit's main frame, as the program's frame is, with a handler for every command: its menu items stay
// enabled, and each command that reaches it is written down. The test program links platform_grid.

#include <functional>
#include <vector>

#include "grid/SECMDIFrameWnd.h"
#include "mfc/CCmdUI.h"

namespace testing_support {

class CommandFrame : public SECMDIFrameWnd {
public:
    std::vector<UINT> commands;
    // Runs inside each command's handling, before the frame returns to any loop.
    std::function<void(UINT)> whileCommandRuns;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        if (nCode == CN_UPDATE_COMMAND_UI) {
            static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
            return TRUE;
        }
        if (nCode == CN_COMMAND && pHandlerInfo == nullptr) {
            commands.push_back(nID);
            if (whileCommandRuns) whileCommandRuns(nID);
        }
        return nCode == CN_COMMAND ? TRUE : SECMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

}  // namespace testing_support
