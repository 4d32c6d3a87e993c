// The layout of the document file: the objects of both sheets, then the embedded items. Each item is
// stored with its drawing object, so the items' block holds only their count and references back to them.

#include "CDrawItem.h"
#include "CDrawObj.h"
#include "CLumetraDocBase.h"
#include "DocumentFileStrings.h"
#include "DrawObjListArchive.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CArchive.h"
#include "mfc/CArchiveException.h"

namespace {

// More items than the sheets ever hold marks a damaged block.
constexpr DWORD kMaxEmbeddedItems = 4096;

// Whether an embedded item holds a control's data that this program could not make a control of.
bool HasUnreadableControls(const COleDocument& doc) {
    POSITION pos = doc.GetStartPosition();
    while (CDocItem* item = doc.GetNextItem(pos)) {
        if (const auto* drawItem = dynamic_cast<const CDrawItem*>(item); drawItem != nullptr && drawItem->HasKeptBlock()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CLumetraDocBase::ReadEmbeddedItems(CArchive& ar) {
    DWORD count = 0;
    ar >> count;
    if (count > kMaxEmbeddedItems) AfxThrowArchiveException(CArchiveException::badIndex);
    for (DWORD i = 0; i < count; ++i) {
        // The archive refuses anything but an item of the layout before it makes one.
        auto* item = static_cast<CDrawItem*>(ar.ReadObject(RUNTIME_CLASS(CDrawItem)));
        if (item == nullptr) AfxThrowArchiveException(CArchiveException::badIndex);
        // Only the items the sheets' objects brought along belong here; one that no object holds is damage.
        if (item->GetDrawObj() == nullptr) {
            delete item;
            AfxThrowArchiveException(CArchiveException::badIndex);
        }
        if (item->GetDocument() != this) AfxThrowArchiveException(CArchiveException::badIndex);
    }
}

void CLumetraDocBase::ReadLayout(CArchive& ar) {
    bool complete = true;
    try {
        // Only drawing objects are created from a sheet's list, and none is owned twice.
        ReadDrawObjects(ar, m_sheetObjects[0]);
        ReadDrawObjects(ar, m_sheetObjects[1], &m_sheetObjects[0]);
        ReadEmbeddedItems(ar);
    } catch (CArchiveException* e) {
        // A damaged layout: the file ends with the layout, so the records and settings already read are kept.
        e->Delete();
        complete = false;
    }
    for (DrawObjList& sheet : m_sheetObjects) {
        for (POSITION pos = sheet.GetHeadPosition(); pos != nullptr;) sheet.GetNext(pos)->SetDocument(this);
    }
    // A control this program cannot make keeps its place and its data, to be written back as read, but
    // shows nothing.
    if (!complete || HasUnreadableControls(*this)) AfxMessageBox(DocumentFileStrings::kLayoutNotRead, MB_OK | MB_ICONEXCLAMATION);
}
