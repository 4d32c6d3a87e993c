// The drawing objects of the layout sheets as the views and the person meet them.

#include "CLumetraDoc.h"

#include "CDrawObj.h"
#include "CLumetraView.h"
#include "ShapePropertySheet.h"

void CLumetraDoc::RemoveDrawObject(CDrawObj* object, int sheet) {
    DrawObjList& objects = GetSheetObjects(sheet);
    if (POSITION pos = objects.Find(object)) objects.RemoveAt(pos);
    SetModifiedFlag();
    ForgetSheetObject(object);
}

void CLumetraDoc::ForgetSheetObject(CDrawObj* object) {
    for (POSITION pos = GetFirstViewPosition(); pos != nullptr;) {
        if (auto* view = dynamic_cast<CLumetraView*>(GetNextView(pos))) view->RemoveFromSelection(object);
    }
}


void CLumetraDoc::EditShapeProperties(CDrawRect& shape) { ShowShapePropertySheet(shape); }
