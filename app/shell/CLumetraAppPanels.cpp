// The list panel of the active document window follows the window's size.

#include "CChildFrame.h"
#include "CLumetraApp.h"

void CLumetraApp::FitTreeListPanels(int) {
    if (CChildFrame* frame = CChildFrame::GetActive()) frame->RecalcLayout();
}
