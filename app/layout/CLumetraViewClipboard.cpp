// Copy, cut and paste. With the list panel focused they move measurement data between lists through the
// application's data transfer and never touch the layout; otherwise they carry the selected drawing
// objects through the clipboard format "Lumetra".

#include <algorithm>
#include <memory>
#include <vector>

#include "CChildFrame.h"
#include "CDrawItem.h"
#include "CDrawObj.h"
#include "CDrawOleObj.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "com/ui/COleDataObject.h"
#include "com/ui/COleDataSource.h"
#include "mfc/CArchive.h"
#include "mfc/CCmdUI.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "mfc/CSharedFile.h"

namespace {

// The name is the identity of the format: running copies of the program that register the same
// string get the same number, which is what lets them exchange objects. Changing it ends that
// exchange.
constexpr const char* kFormatName = "Lumetra";

// A snapshot of pointers only; the items still belong to the document. PasteNative takes one
// before it reads, so that additions can be told apart afterwards.
std::vector<CDocItem*> ItemsOf(const COleDocument& doc) {
    std::vector<CDocItem*> items;
    for (POSITION pos = doc.GetStartPosition(); pos != nullptr;) items.push_back(doc.GetNextItem(pos));
    return items;
}

// The client items that objects read from damaged data left in the document go with them.
void DeleteItemsAddedSince(COleDocument& doc, const std::vector<CDocItem*>& before) {
    // The loop walks a fresh snapshot, not the document's own list, because deleting an item
    // changes that list and would spoil a running position.
    for (CDocItem* item : ItemsOf(doc)) {
        if (std::find(before.begin(), before.end(), item) != before.end()) continue;
        // A client item also holds an embedded object, so it goes through its own Delete; other
        // items are simply destroyed.
        if (auto* client = dynamic_cast<COleClientItem*>(item)) {
            client->Delete(TRUE);
        } else {
            delete item;
        }
    }
}

}  // namespace

CLIPFORMAT CLumetraView::GetClipboardFormat() {
    // Registered on the first call and kept for the life of the process. Registered formats lie
    // between 0xC000 and 0xFFFF, so the narrowing cast loses nothing.
    static const auto format = static_cast<CLIPFORMAT>(::RegisterClipboardFormat(kFormatName));
    return format;
}

CChildFrame* CLumetraView::GetChildFrame() const { return dynamic_cast<CChildFrame*>(GetParentFrame()); }

// Only notes the source list and the mode with the application. The transfer is completed later,
// when OnEditPaste names a target list.
void CLumetraView::BeginListTransfer(bool copy) {
    CLumetraDoc* doc = GetDocument();
    CLumetraApp* app = GetLumetraApp();
    if (doc == nullptr || app == nullptr) return;
    doc->SyncListGridSelection();
    // A cut is enabled only with selected entries; a copy checks here.
    if (copy && !doc->HasSelectedItems()) return;
    CString key;
    int index = 0;
    doc->GetCurrentListKey(key, index);
    app->BeginDataTransfer(doc, key, index);
    app->SetTransferIsCopy(copy);
}

void CLumetraView::OnEditCopy() {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return;
    if (HasListFocus()) {
        // The selected cells go to the clipboard as text for other programs, and the selected entries
        // wait for Paste in a list.
        if (CChildFrame* frame = GetChildFrame()) frame->GetTreeList().CopyGridSelection();
        return BeginListTransfer(true);
    }
    // Runs before the edit mode check, so a waiting list transfer is dropped even when no object
    // is copied.
    if (CLumetraApp* app = GetLumetraApp()) app->ClearDataTransfer();
    if (!IsEditMode()) {
        // Outside edit mode a control gives its picture.
        if (auto* ole = dynamic_cast<CDrawOleObj*>(FirstSelected())) ole->CopyToClipboard();
        return;
    }
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, kClipboardBlock);
    {
        // The archive buffers its output, so it must be closed before the memory is detached, or
        // the tail of the data would be missing.
        CArchive ar(&file, CArchive::store, kClipboardBlock);
        ar.m_pDocument = doc;
        WriteDrawObjects(ar, m_selection);
        ar.Close();
    }
    auto source = std::make_unique<COleDataSource>();
    // Detach gives up the memory block, so the file's destructor does not free what the data
    // source now holds.
    source->CacheGlobalData(GetClipboardFormat(), file.Detach());
    // A single embedded control adds its own formats beside the layout's.
    if (m_selection.GetCount() == 1) {
        if (auto* ole = dynamic_cast<CDrawOleObj*>(m_selection.GetHead()); ole != nullptr && ole->m_pClientItem != nullptr)
            ole->m_pClientItem->GetClipboardData(source.get());
    }
    // The clipboard owns the data source once it took it.
    if (source->SetClipboard()) source.release();
    m_pasteCounter = 1;
}

void CLumetraView::OnUpdateEditCopy(CCmdUI* pCmdUI) {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return pCmdUI->Enable(FALSE);
    if (HasListFocus()) {
        CChildFrame* frame = GetChildFrame();
        // A selection of single cells is copied as text, too.
        return pCmdUI->Enable((frame != nullptr && (frame->GetTreeList().HasGridSelection() ||
                                                    frame->GetTreeList().HasGridCellsSelected())) ||
                              doc->HasSelectedItems());
    }
    if (IsEditMode()) return pCmdUI->Enable(!m_selection.IsEmpty());
    pCmdUI->Enable(m_selection.GetCount() == 1);
}

void CLumetraView::OnEditCut() {
    if (GetDocument() == nullptr) return;
    if (HasListFocus()) return BeginListTransfer(false);
    if (CLumetraApp* app = GetLumetraApp()) app->ClearDataTransfer();
    if (!IsEditMode()) return;
    // Copy has to come first, while the selection still holds the objects. It also resets the
    // paste counter, so the first paste after a cut lands one grid step away from the old place.
    OnEditCopy();
    OnEditClear();
}

void CLumetraView::OnUpdateEditCut(CCmdUI* pCmdUI) {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return pCmdUI->Enable(FALSE);
    // BeginListTransfer does not check the selection for a cut and relies on this condition.
    if (HasListFocus()) return pCmdUI->Enable(doc->HasSelectedItems() && doc->GetMultiPoint() == 1);
    pCmdUI->Enable(!m_selection.IsEmpty() && IsEditMode());
}

void CLumetraView::OnEditPaste() {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return;
    if (HasListFocus()) {
        CLumetraApp* app = GetLumetraApp();
        CChildFrame* frame = GetChildFrame();
        if (app == nullptr || frame == nullptr || !app->CanPasteData()) return;
        CString key;
        int index = 0;
        doc->GetCurrentListKey(key, index);
        app->SetTransferTarget(&frame->GetTreeList().GetTreeCtrl(), key, index, false, false);
        app->CompleteDataTransfer();
        return;
    }
    if (!IsEditMode()) return;
    COleDataObject data;
    if (!data.AttachClipboard()) return;
    // Emptied first, so that the pasted objects alone form the new selection.
    Select(nullptr, false);
    if (data.IsDataAvailable(GetClipboardFormat())) PasteNative(data);
    doc->SetModifiedFlag();
    doc->UpdateAllViews(nullptr, kHintObjects, &m_selection);
}

void CLumetraView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return pCmdUI->Enable(FALSE);
    if (HasListFocus()) {
        const CLumetraApp* app = GetLumetraApp();
        return pCmdUI->Enable(app != nullptr && app->CanPasteData());
    }
    // Asks only whether the format is present, which does not need the clipboard to be opened.
    pCmdUI->Enable(::IsClipboardFormatAvailable(GetClipboardFormat()) && IsEditMode());
}

void CLumetraView::PasteNative(COleDataObject& dataObject) {
    CLumetraDoc* doc = GetDocument();
    // The caller owns the returned file. It is declared before the archive and therefore outlives
    // it.
    std::unique_ptr<CFile> file(dataObject.GetFileData(GetClipboardFormat()));
    if (doc == nullptr || file == nullptr) return;
    const std::vector<CDocItem*> itemsBefore = ItemsOf(*doc);
    DrawObjList pasted;
    CArchive ar(file.get(), CArchive::load, kClipboardBlock);
    // Embedded controls read their items into the document.
    ar.m_pDocument = doc;
    try {
        // Objects are read into a local list, so a failed read adds nothing to the page or the
        // selection.
        ReadDrawObjects(ar, pasted);
        ar.Close();
    } catch (CException* e) {
        // Abort closes the archive without throwing, which Close could do again on a broken file.
        ar.Abort();
        DeleteItemsAddedSince(*doc, itemsBefore);
        e->ReportError();
        e->Delete();
        return;
    }
    // Counted from the stored position, not from the last paste: with a step of 10, an object at
    // (100, -200) goes to (110, -210) first and to (120, -220) next. The y axis points up, so down
    // is negative.
    const CSize offset(kGridStep * m_pasteCounter, -kGridStep * m_pasteCounter);
    for (POSITION pos = pasted.GetHeadPosition(); pos != nullptr;) {
        CDrawObj* object = pasted.GetNext(pos);
        CRect position = object->GetPosition();
        position.OffsetRect(offset);
        object->SetPosition(position);
        // The target is the sheet this view shows, whichever sheet the objects were copied from.
        doc->AddDrawObject(object, m_pageIndex);
        m_selection.AddTail(object);
    }
    OnUpdate(nullptr, kHintData, &pasted);
    // Reached only after a successful read, so a failed paste does not use up an offset.
    ++m_pasteCounter;
}
