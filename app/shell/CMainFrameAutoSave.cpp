// The auto-save timer of the main frame.

#include "CMainFrame.h"

namespace {

constexpr UINT_PTR kAutoSaveTimerId = 19800;
constexpr UINT kMillisecondsPerMinute = 60000;

}  // namespace

void CMainFrame::StartAutoSaveTimer(int minutes) {
    // A period of 0 would fire at every idle moment.
    const UINT period = static_cast<UINT>(minutes > 0 ? minutes : 1) * kMillisecondsPerMinute;
    m_nAutoSaveTimer = SetTimer(kAutoSaveTimerId, period);
    m_nAutoSaveNesting = 0;
}

void CMainFrame::StopAutoSaveTimer() {
    m_nAutoSaveNesting = 0;
    KillTimer(m_nAutoSaveTimer);
}
