// The layout of the document file: the objects of both sheets, then the embedded items. Each item is
// stored with its drawing object, so the items' block holds only their count and references back to them.

#include "CDrawObj.h"
#include "CLumetraDoc.h"
#include "CLumetraDocFileCommands.h"
#include "DrawObjListArchive.h"
#include "mfc/AfxMessageBox.h"
#include "com/ui/COleClientItem.h"
#include "mfc/CArchive.h"
#include "mfc/CArchiveException.h"

namespace {

// More items than the sheets ever hold marks a damaged block.
constexpr DWORD kMaxEmbeddedItems = 4096;

}  // namespace

void CLumetraDoc::ReadEmbeddedItems(CArchive& ar) {
    DWORD count = 0;
    ar >> count;
    if (count > kMaxEmbeddedItems) AfxThrowArchiveException(CArchiveException::badIndex);
    for (DWORD i = 0; i < count; ++i) {
        CObject* read = ar.ReadObject(RUNTIME_CLASS(COleClientItem));
        auto* item = dynamic_cast<COleClientItem*>(read);
        // Only the items the sheets' objects brought along belong here.
        if (item == nullptr || item->GetDocument() != this) AfxThrowArchiveException(CArchiveException::badIndex);
    }
}

void CLumetraDoc::ReadLayout(CArchive& ar) {
    try {
        // Only drawing objects are created from a sheet's list, and none is owned twice.
        ReadDrawObjects(ar, m_sheetObjects[0]);
        ReadDrawObjects(ar, m_sheetObjects[1], &m_sheetObjects[0]);
        for (DrawObjList& sheet : m_sheetObjects) {
            for (POSITION pos = sheet.GetHeadPosition(); pos != nullptr;) sheet.GetNext(pos)->SetDocument(this);
        }
        ReadEmbeddedItems(ar);
    } catch (CArchiveException* e) {
        // Objects this program cannot load (an earlier release's embedded controls) or a damaged layout:
        // the file ends with the layout, so the records and settings already read are kept.
        e->Delete();
        for (DrawObjList& sheet : m_sheetObjects) {
            for (POSITION pos = sheet.GetHeadPosition(); pos != nullptr;) sheet.GetNext(pos)->SetDocument(this);
        }
        AfxMessageBox(DocumentFileStrings::kLayoutNotRead, MB_OK | MB_ICONEXCLAMATION);
    }
}
