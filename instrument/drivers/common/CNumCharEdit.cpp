/*
 * Passes an accepted character on unchanged through Default and drops a refused one by returning;
 * it keeps no text itself.
 */
#include "CNumCharEdit.h"

#include "mfc/MessageMap.h"
#include "win32/VirtualKeys.h"

BEGIN_MESSAGE_MAP(CNumCharEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CNumCharEdit::OnChar(UINT nChar, UINT, UINT) {
    const bool digit = nChar >= '0' && nChar <= '9';
    const bool signOrPoint = m_nMode == MODE_DIGITS_SIGN_POINT && (nChar == '-' || nChar == '.');
    if (digit || signOrPoint || nChar == VK_BACK || nChar == VK_TAB) Default();
}
