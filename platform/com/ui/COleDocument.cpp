/*
 * Keeps the list of items a document owns, walks it, and saves and loads it. Two records must
 * agree: the document's list and each item's m_pDocument, which AddItem and RemoveItem change
 * together. The client item walks rest on GetNextClientItem, which passes over other kinds of
 * item. Deleting the contents or the document deletes the items too.
 */
#include "com/ui/COleDocument.h"

#include <algorithm>

#include "com/ui/COleClientItem.h"
#include "mfc/CArchive.h"
#include "mfc/CView.h"
#include "mfc/IndexPosition.h"

IMPLEMENT_DYNAMIC(COleDocument, CDocument)

namespace {

void deleteItems(std::vector<CDocItem*>& items) {
    // Each item leaves the list as it goes.
    while (!items.empty()) delete items.back();
}

}  // namespace

COleDocument::COleDocument() = default;

// Runs in the destructor body, while the list still exists, because each deleted item takes itself
// out of it.
COleDocument::~COleDocument() { deleteItems(m_docItemList); }

void COleDocument::EnableCompoundFile(BOOL) {}

void COleDocument::AddItem(CDocItem* pItem) {
    if (pItem == nullptr || pItem->m_pDocument == this) return;
    // The old owner lets go first, so an item is never on two lists and two documents never delete
    // the same one.
    if (pItem->m_pDocument != nullptr) pItem->m_pDocument->RemoveItem(pItem);
    m_docItemList.push_back(pItem);
    pItem->m_pDocument = this;
}

void COleDocument::RemoveItem(CDocItem* pItem) {
    if (pItem == nullptr || pItem->m_pDocument != this) return;
    std::erase(m_docItemList, pItem);
    pItem->m_pDocument = nullptr;
}

POSITION COleDocument::GetStartPosition() const { return mfc::detail::firstPosition(m_docItemList); }

CDocItem* COleDocument::GetNextItem(POSITION& pos) const { return mfc::detail::nextAt(m_docItemList, pos); }

COleClientItem* COleDocument::GetNextClientItem(POSITION& pos) const {
    while (pos != nullptr) {
        // GetNextItem has already moved pos on when the cast fails, so an item of another kind is
        // simply passed over.
        if (auto* item = DYNAMIC_DOWNCAST(COleClientItem, GetNextItem(pos))) return item;
    }
    return nullptr;
}

COleClientItem* COleDocument::GetInPlaceActiveItem(CWnd* pWnd) {
    POSITION pos = GetStartPosition();
    while (COleClientItem* item = GetNextClientItem(pos)) {
        if (item->IsInPlaceActive() && (pWnd == nullptr || static_cast<CWnd*>(item->GetActiveView()) == pWnd)) return item;
    }
    return nullptr;
}

BOOL COleDocument::HasBlankItems() const {
    return std::any_of(m_docItemList.begin(), m_docItemList.end(), [](const CDocItem* item) { return item->IsBlank(); });
}

void COleDocument::UpdateModifiedFlag() {
    POSITION pos = GetStartPosition();
    while (COleClientItem* item = GetNextClientItem(pos)) {
        if (item->IsModified()) {
            // One modified item settles it. The flag is only ever set here: finding none leaves an
            // earlier TRUE in place.
            SetModifiedFlag(TRUE);
            return;
        }
    }
}

BOOL COleDocument::SaveModified() {
    UpdateModifiedFlag();
    return CDocument::SaveModified();
}

void COleDocument::DeleteContents() {
    CDocument::DeleteContents();
    deleteItems(m_docItemList);
}

void COleDocument::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        const auto count = static_cast<DWORD>(
            std::count_if(m_docItemList.begin(), m_docItemList.end(), [](const CDocItem* item) { return !item->IsBlank(); }));
        // The count must use the same blank test as the loop below, since loading reads exactly
        // this many objects. Three items with one blank give a count of 2 and two objects.
        ar << count;
        for (const CDocItem* item : m_docItemList) {
            if (!item->IsBlank()) ar << static_cast<const CObject*>(item);
        }
        return;
    }
    DWORD count = 0;
    ar >> count;
    // Each item takes bytes of its own, so a count beyond the data ends at the end of the file.
    for (DWORD i = 0; i < count; ++i) {
        auto* item = static_cast<CDocItem*>(ar.ReadObject(RUNTIME_CLASS(CDocItem)));
        // A null reference is skipped. A back-reference to an item already loaded returns the same
        // pointer, which AddItem ignores because the item belongs to this document.
        if (item != nullptr) AddItem(item);
    }
}
