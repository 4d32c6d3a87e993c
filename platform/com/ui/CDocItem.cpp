/*
 * Takes a dying item off its document's list, if it has one.
 */
#include "com/ui/CDocItem.h"

#include "com/ui/COleDocument.h"

IMPLEMENT_SERIAL(CDocItem, CCmdTarget, 0)

CDocItem::~CDocItem() {
    if (m_pDocument != nullptr) m_pDocument->RemoveItem(this);
}
