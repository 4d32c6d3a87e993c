// The embedded items of the document file: each item is stored with its drawing object, so the items'
// block holds only their count and references back to them.

#include "CLumetraDoc.h"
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
