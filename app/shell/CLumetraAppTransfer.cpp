// Copying and moving list entries within a document and between documents: the application keeps the
// pending transfer, the documents do the work.

#include "CChildFrame.h"
#include "CListManager.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CMainFrame.h"
#include "CTreeListDlg.h"
#include "com/ui/COleDataSource.h"
#include "mfc/CDocTemplate.h"

namespace {

// Tree entries that stand for no list: none, the document root, the list root and the group root.
bool IsListEntry(int entry) {
    // CTreeListDlg::kAllSamples is not excluded, so it counts as a list here, and CanPasteData has
    // a rule of its own for it.
    return entry != 0 && entry != CTreeListDlg::kDocumentRoot && entry != CTreeListDlg::kListRoot &&
           entry != CTreeListDlg::kGroupRoot;
}

// Entries from 1 up are groups; 0 and negative entries are not.
bool IsGroup(int entry) { return entry >= 1; }

// The frame among the document windows whose list panel holds the tree, with its document.
CChildFrame* FrameOfTree(const CTreeCtrl* tree, CLumetraDoc*& document) {
    // Cleared before any return, so a caller may test the document alone, as IsSourceDocumentTree
    // does.
    document = nullptr;
    CWinApp* app = AfxGetApp();
    if (app == nullptr || tree == nullptr) return nullptr;
    for (POSITION templates = app->GetFirstDocTemplatePosition(); templates != nullptr;) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(templates);
        for (POSITION docs = docTemplate->GetFirstDocPosition(); docs != nullptr;) {
            auto* doc = dynamic_cast<CLumetraDoc*>(docTemplate->GetNextDoc(docs));
            if (doc == nullptr) continue;
            for (POSITION views = doc->GetFirstViewPosition(); views != nullptr;) {
                auto* view = dynamic_cast<CLumetraView*>(doc->GetNextView(views));
                auto* frame = view != nullptr ? dynamic_cast<CChildFrame*>(view->GetParentFrame()) : nullptr;
                // The match is by the address of the control itself, not by its contents, so two
                // windows on one document are told apart.
                if (frame != nullptr && &frame->GetTreeList().GetTreeCtrl() == tree) {
                    document = doc;
                    return frame;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace

void CLumetraApp::ClearDataTransfer() { m_transfer = DataTransferInfo(); }

// The record holds plain pointers to documents, so it is dropped as a whole when either side is
// this document. The null test matters: without it, a null argument would match a side that is not
// set.
void CLumetraApp::ClearDataTransferOf(const CLumetraDoc* document) {
    if (document != nullptr && (m_transfer.m_pSourceDocument == document || m_transfer.m_pDestinationDocument == document))
        ClearDataTransfer();
}

// Starts a transfer and has to come before SetTransferIsCopy and SetTransferTarget, since it wipes
// what they store. Row marks of an earlier move are taken off the active panel, and the source's
// selection is recorded now, so later selection changes do not alter what is transferred.
void CLumetraApp::BeginDataTransfer(CLumetraDoc* source, const CString& sourceName, int sourceEntry) {
    ClearDataTransfer();
    m_transfer.m_sourceId = sourceEntry;
    m_transfer.m_sourceKey = sourceName;
    m_transfer.m_pSourceDocument = source;
    CChildFrame* frame = CChildFrame::GetActive();
    if (frame != nullptr) frame->GetTreeList().MarkRows(false, false);
    m_transfer.m_pSourceFrame = frame;
    if (source != nullptr) source->GetSelectedItems(m_transfer.m_draggedEntries);
}

// The flag is 1 for a copy and 0 for a move. Only a move marks rows, in the active window's panel.
void CLumetraApp::SetTransferIsCopy(bool copy) {
    m_transfer.m_copyFlag = copy ? 1 : 0;
    if (copy) return;
    if (CChildFrame* frame = CChildFrame::GetActive())
        frame->GetTreeList().MarkRows(true, m_transfer.m_sourceKey == CListManager::kAllTargets);
}

void CLumetraApp::SetTransferTarget(const CTreeCtrl* tree, const CString& targetName, int targetEntry, bool hasCopyFlag,
                                    bool copy) {
    m_transfer.m_destinationId = targetEntry;
    m_transfer.m_destinationKey = targetName;
    // Without a flag of its own, the call keeps the choice that SetTransferIsCopy stored earlier.
    if (hasCopyFlag) m_transfer.m_copyFlag = copy ? 1 : 0;
    CLumetraDoc* document = nullptr;
    if (CChildFrame* frame = FrameOfTree(tree, document)) {
        m_transfer.m_pDestinationDocument = document;
        m_transfer.m_pDestinationFrame = frame;
    }
}

bool CLumetraApp::IsSourceDocumentTree(const CTreeCtrl* tree) const {
    CLumetraDoc* document = nullptr;
    FrameOfTree(tree, document);
    // The null test keeps a tree outside all document windows from matching a record that has no
    // source document.
    return document != nullptr && document == m_transfer.m_pSourceDocument;
}

// Judges a paste into the current list of the active document, without changing the record. It is
// refused when no real list is current or the document's multi-point count is above 1.
bool CLumetraApp::CanPasteData() const {
    if (!HasTransferSource()) return false;
    CChildFrame* frame = CChildFrame::GetActive();
    auto* document = frame != nullptr ? dynamic_cast<CLumetraDoc*>(frame->GetActiveDocument()) : nullptr;
    if (document == nullptr) return false;
    CString key;
    int entry = 0;
    document->GetCurrentListKey(key, entry);
    if (!IsListEntry(entry) || document->GetMultiPoint() > 1) return false;
    const int source = m_transfer.m_sourceId;
    // Within one document an entry cannot go onto itself, nor a group into a group: source 3 is
    // refused for both 3 and 5.
    if (document == m_transfer.m_pSourceDocument) return entry != source && !(IsGroup(entry) && IsGroup(source));
    // Between documents a group may go to another group, even one with the same number, but not to
    // the entry of all samples.
    return !(IsGroup(source) && entry == CTreeListDlg::kAllSamples);
}

// Carries out the recorded transfer. Within one document the data are moved directly. Between two,
// the source makes copies, the target takes them in, and the source then discards them.
void CLumetraApp::CompleteDataTransfer() {
    // The documents' list changes may clear the application's record on the way; they work on this one.
    DataTransferInfo transfer = m_transfer;
    CLumetraDoc* source = transfer.m_pSourceDocument;
    CLumetraDoc* target = transfer.m_pDestinationDocument;
    if (source != nullptr && target != nullptr) {
        if (source == target) {
            if (target->MoveDroppedData(transfer)) target->FinishDrop(transfer);
        } else if (source->CopyDraggedData(transfer)) {
            // The result is kept in a variable because the copies must be discarded whether or not
            // the target accepted them.
            const bool dropped = target->DropData(transfer);
            source->DiscardDragCopies(transfer);
            if (dropped) {
                // The originals of a move go only after the target has taken the data, so a
                // refused drop loses nothing.
                if (transfer.m_copyFlag == 0) source->DeleteDraggedEntries(transfer);
                source->FinishDrop(transfer);
                target->FinishDrop(transfer);
                CMainFrame* main = GetMainFrame();
                if (main != nullptr && transfer.m_pDestinationFrame != nullptr) main->MDIActivate(transfer.m_pDestinationFrame);
            }
        }
    }
    // Runs on every path, refused transfers included; DragEntries relies on the empty record to
    // tell a finished drop from an abandoned drag.
    ClearDataTransfer();
}

// A drag borrows the same record that a pending copy or move uses, so that record and the panel's
// row marks are saved before BeginDataTransfer overwrites them.
void CLumetraApp::DragEntries(CLumetraDoc* source, const CString& sourceName, int sourceEntry) {
    const DataTransferInfo pending = m_transfer;
    CChildFrame* frame = CChildFrame::GetActive();
    const CTreeListDlg::RowMarks marks = frame != nullptr ? frame->GetTreeList().GetRowMarks() : CTreeListDlg::RowMarks{};
    BeginDataTransfer(source, sourceName, sourceEntry);
    // The tree judges a drag by the transfer record alone; the data carries nothing of its own.
    COleDataSource data;
    // Returns only when the drag is over. Its result is not used, since the record shows what
    // happened.
    data.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
    // A completed drop (or one the documents refused) has emptied the record.
    if (!HasTransferSource()) return;
    // The drag was abandoned: a move that was pending before it can still be pasted.
    m_transfer = pending;
    // The old frame pointer is only compared, and the marks go back only if that frame is still
    // the active one.
    if (frame != nullptr && CChildFrame::GetActive() == frame) frame->GetTreeList().SetRowMarks(marks);
}
