#pragma once
// The document as the objects of its layout sheets see it: an OLE document (it holds the embedded
// controls' items) that takes new objects onto a sheet and names banks and items for their captions. The
// application's document implements it.

#include "com/ui/COleDocument.h"
#include "mfc/CString.h"

class CDrawObj;
class CDrawRect;
class CSerializeData;

class CSheetDocument : public COleDocument {
public:
    // List 0 or 1: a layout sheet; 2: the outline copies of objects being moved. Null changes nothing.
    virtual void AddDrawObject(CDrawObj* object, int list) = 0;
    virtual void GetBankName(int bankValue, CString& name) const = 0;
    // Leaves the name as it is when nothing matches the code.
    virtual void GetItemName(int code, CString& name) = 0;
    // -1 when no observer is selected.
    virtual int GetObserver() const = 0;
    virtual CSerializeData& GetSerializeData() = 0;
    virtual int GetSignificantFigure(int code) = 0;
    // The property sheet of a plain shape, run until the person closes it.
    virtual void EditShapeProperties(CDrawRect& shape) = 0;
};
