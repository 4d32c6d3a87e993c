/*
 * Lays out the splitter first, then notifies the owner window, if set.
 */
#include "CSplitterCustom.h"

LRESULT CSplitterCustom::RecalcLayout(int first, int second) {
    SECLayoutNodeSplitter::RecalcLayout(first, second);
    if (m_pOwner == nullptr || *m_pOwner == nullptr) return 0;
    return ::SendMessage(*m_pOwner, kRelayoutMessage, 0, 0);
}
