// Painting of a layout sheet for the layout views, on the screen, the printer and pictures.

#include "CDrawObj.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "gdi/CDC.h"

// Paints in list order, so later objects cover earlier ones, and a selected object's mark is drawn
// right after it, beneath whatever follows. Marks need an active view and a device that isn't
// printing; without a view the sheet is drawn plain. Edit mode adds the outline objects last, on
// top.
void CLumetraDoc::DrawSheet(CDC* pDC, CLumetraView* pView, int sheet) {
    const bool marks = pView != nullptr && pView->IsActive() && !pDC->IsPrinting();
    const bool editMode = m_settings.IsEditMode();
    DrawObjList& objects = GetSheetObjects(sheet);
    for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;) {
        CDrawObj* object = objects.GetNext(pos);
        object->Draw(pDC);
        if (marks && pView->IsSelected(object)) {
            if (editMode) {
                object->DrawHandles(pDC, CDrawObj::kSelected);
            } else {
                object->DrawSelectionFrame(pDC, CDrawObj::kSelected);
            }
        }
    }
    if (!editMode) return;
    for (POSITION pos = m_outlineObjects.GetHeadPosition(); pos != nullptr;) m_outlineObjects.GetNext(pos)->Draw(pDC);
}
