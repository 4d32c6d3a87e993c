// The toolbar manager's copy of the frame's accelerators.

#include "grid/SECToolBarManager.h"

BOOL SECToolBarManager::SetAccelTable(const SECShortcutTable& table) {
    m_accelTable = table;
    return m_menus.empty() ? FALSE : TRUE;
}
