/*
 * Toggles through the base class, then notifies synchronously; without a notify window nothing is
 * sent.
 */
#include "CGridCheckBox.h"

#include "MeasureIds.h"
#include "win32/Messages.h"

void CGridCheckBox::OnCheckClicked(ROWCOL nRow, ROWCOL nCol) {
    CGXCheckBox::OnCheckClicked(nRow, nCol);
    if (m_notify != nullptr)
        ::SendMessage(m_notify, MeasureIds::kCellChanged, static_cast<WPARAM>(m_nRow), static_cast<LPARAM>(m_nCol));
}
