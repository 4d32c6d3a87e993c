#pragma once
// Lists of drawing objects in the document file and on the clipboard: the element count, then each object
// in the archive's object format. Only drawing objects are ever created from such a list.

#include "mfc/CObList.h"
#include "mfc/CTypedPtrList.h"

class CArchive;
class CDrawObj;

using DrawObjList = CTypedPtrList<CObList, CDrawObj*>;

// More objects than a page ever holds marks a damaged list.
constexpr int kMaxDrawObjects = 4096;

void WriteDrawObjects(CArchive& ar, DrawObjList& objects);

// Appends the objects read to `objects`. A count above kMaxDrawObjects, a null, an object of another class
// or one already read (here or into `ownedElsewhere`) throws CArchiveException; then nothing is appended
// and what was read is deleted.
void ReadDrawObjects(CArchive& ar, DrawObjList& objects, const DrawObjList* ownedElsewhere = nullptr);
