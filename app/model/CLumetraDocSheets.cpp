// The drawing objects of the two layout sheets and the outline copies of objects being moved.

#include "CLumetraDoc.h"

#include "CDrawObj.h"
#include "CLumetraView.h"
#include "ShapePropertySheet.h"

void CLumetraDoc::AddDrawObject(CDrawObj* object, int list) {
    if (object == nullptr) return;
    switch (list) {
    case 0:
    case 1: m_sheetObjects[list].AddTail(object); break;
    case 2: m_outlineObjects.AddTail(object); break;
    default: return;
    }
    object->SetDocument(this);
    SetModifiedFlag();
}

void CLumetraDoc::RemoveDrawObject(CDrawObj* object, int sheet) {
    DrawObjList& objects = GetSheetObjects(sheet);
    if (POSITION pos = objects.Find(object)) objects.RemoveAt(pos);
    SetModifiedFlag();
    for (POSITION pos = GetFirstViewPosition(); pos != nullptr;) {
        if (auto* view = dynamic_cast<CLumetraView*>(GetNextView(pos))) view->RemoveFromSelection(object);
    }
}

CDrawObj* CLumetraDoc::ObjectAt(const CPoint& point, int sheet) {
    const CRect hit(point.x, point.y, point.x + 1, point.y + 1);
    DrawObjList& objects = GetSheetObjects(sheet);
    for (POSITION pos = objects.GetTailPosition(); pos != nullptr;) {
        CDrawObj* object = objects.GetPrev(pos);
        if (object->Intersects(hit)) return object;
    }
    return nullptr;
}

void CLumetraDoc::RefreshSheetCaptions() {
    for (DrawObjList& sheet : m_sheetObjects) {
        for (POSITION pos = sheet.GetHeadPosition(); pos != nullptr;) sheet.GetNext(pos)->RefreshCaption();
    }
}

void CLumetraDoc::EditShapeProperties(CDrawRect& shape) { ShowShapePropertySheet(shape); }
