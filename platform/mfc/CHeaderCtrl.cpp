/*
 * Registers a factory for header control windows and reads the item count by message.
 */
#include "mfc/CHeaderCtrl.h"

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace {
const bool kTemporaryHeader = (AfxRegisterTempWindowClass(WC_HEADER, []() -> CWnd* { return new CHeaderCtrl; }), true);
}  // namespace

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
