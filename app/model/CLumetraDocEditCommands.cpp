// The document's editing commands on its lists: deleting entries, the named lists, linking a list to a
// target, copying entries to the targets, sorting and the data properties, with their update handlers.

#include <vector>

#include "CCreateFolderDlg.h"
#include "CChildFrame.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CSelectTargetDataDlg.h"
#include "CSortItemDlg.h"
#include "CTabDataPropertyDlg.h"
#include "CTreeListDlg.h"
#include "EditCommandIds.h"
#include "ItemComponent.h"
#include "ItemComposite.h"
#include "ListStrings.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CCmdUI.h"
#include "ItemCodes.h"
#include "DocumentInternals.h"

namespace {

int CountOf(const CListManager::EntryList* list) { return list != nullptr ? static_cast<int>(list->size()) : 0; }

}  // namespace

void CLumetraDoc::FinishListCommand(bool updateViews) {
    SetModifiedFlag();
    if (CTreeListDlg* tree = GetActiveTreeList()) tree->ReloadGridKeepingSelection();
    ClearTransfer();
    if (updateViews) UpdateAllViews(nullptr, kHintListData);
}

void CLumetraDoc::ShowNewLinks() { UpdateAllViews(nullptr, kHintListData); }

void CLumetraDoc::DeleteSelectedData() {
    CString key;
    int index = 0;
    m_listManager.GetCurrentListKey(key, index);
    // Deleted targets take the sample lists named after them out of the tree.
    std::vector<CString> removedNames;
    if (key == CListManager::kAllTargets) {
        CListManager::EntryList selected;
        m_listManager.GetSelectedItems(selected);
        for (ItemComposite* entry : selected) removedNames.push_back(entry->GetFirstName());
    }
    if (!m_listManager.DeleteSelected()) return;
    m_nextSampleNumber = CountOf(m_listManager.GetAllSampleList()) + 1;
    m_nextTargetNumber = CountOf(m_listManager.GetAllTargetList()) + 1;
    CChildFrame* frame = CChildFrame::GetActive();
    RefreshTreeGroups(index, frame, removedNames);
    if (frame != nullptr && !frame->GetTreeList().SelectGroup(key)) frame->GetTreeList().ReloadGridKeepingSelection();
    // The views show the lists as the deletion left them, the samples of a deleted target linked to another
    // of its name or to none: the grid's reselection tells them only of a changed selection, and an emptied
    // list selects nothing.
    ShowNewLinks();
    ClearTransfer();
    SetModifiedFlag();
}

void CLumetraDoc::OnCreateFolder() {
    CString name;
    for (;;) {
        CCreateFolderDlg dialog;
        dialog.SetFolderName(name);
        if (dialog.DoModal() != IDOK) return;
        dialog.GetFolderName(name);
        if (m_listManager.CreateList(name)) break;
        AfxMessageBox(ListStrings::kNameTaken, MB_OK | MB_ICONEXCLAMATION);
    }
    if (CTreeListDlg* tree = GetActiveTreeList()) {
        tree->AddGroupItem(name);
        tree->SelectGroup(name);
    }
    ClearTransfer();
    SetModifiedFlag();
}

void CLumetraDoc::OnRenameFolder() {
    CString key;
    int index = 0;
    m_listManager.GetCurrentListKey(key, index);
    CString name = key;
    for (;;) {
        CCreateFolderDlg dialog;
        dialog.SetFolderName(name);
        if (dialog.DoModal() != IDOK) return;
        dialog.GetFolderName(name);
        if (m_listManager.RenameList(key, name)) break;
        AfxMessageBox(ListStrings::kNameTaken, MB_OK | MB_ICONEXCLAMATION);
    }
    CTreeListDlg* tree = GetActiveTreeList();
    if (tree != nullptr) tree->RenameGroupItem(key, name, m_listManager.GetEntryCount(name));
    SetCurrentList(name, index);
    // The grid's Group column and the views name the list the samples belong to.
    if (tree != nullptr) tree->ReloadGridKeepingSelection();
    UpdateAllViews(nullptr, kHintListData);
    ClearTransfer();
    SetModifiedFlag();
}

void CLumetraDoc::OnDeleteFolder() {
    if (AfxMessageBox(EditStrings::kDeleteList, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return;
    CString key;
    int index = 0;
    m_listManager.GetCurrentListKey(key, index);
    m_listManager.DeleteList(key);
    if (CTreeListDlg* tree = GetActiveTreeList()) tree->RemoveGroupItem(key);
    m_nextSampleNumber = CountOf(m_listManager.GetAllSampleList()) + 1;
    m_nextTargetNumber = CountOf(m_listManager.GetAllTargetList()) + 1;
    SelectListByName(CListManager::kNoList);
    ClearTransfer();
    SetModifiedFlag();
}

void CLumetraDoc::OnUpdateFolderCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(m_listManager.IsNamedListCurrent()); }

void CLumetraDoc::OnSelectTarget() {
    CString key;
    int index = 0;
    m_listManager.GetCurrentListKey(key, index);
    int targetNo = -1;
    CString targetName;
    {
        CSelectTargetDataDlg dialog(nullptr, this);
        if (dialog.DoModal() != IDOK) return;
        dialog.GetSelection(targetNo, targetName);
    }
    m_listManager.SetCurrentTarget(targetNo, targetName);
    SetModifiedFlag();
    CTreeListDlg* tree = GetActiveTreeList();
    if (index == CListManager::kAllSamplesId) {
        if (tree != nullptr) {
            std::vector<ListNameEntry> names;
            m_listManager.GetListNames(names);
            for (const ListNameEntry& entry : names) tree->RenameGroupItem(entry.name, entry.name, entry.count);
            if (!tree->SelectGroup(key)) tree->ReloadGridKeepingSelection();
        }
        m_listManager.SelectRows(false, {});
    } else if (tree != nullptr) {
        tree->ReloadGridKeepingSelection();
    }
    ShowNewLinks();
    ClearTransfer();
}

void CLumetraDoc::OnCopyToTargets() {
    if (AfxMessageBox(EditStrings::kCopyToTargets, MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) != IDOK) return;
    CLumetraApp* app = GetLumetraApp();
    if (app == nullptr) return;
    CString key;
    int index = 0;
    m_listManager.GetCurrentListKey(key, index);
    app->BeginDataTransfer(this, key, index);
    CTreeListDlg* tree = GetActiveTreeList();
    // A copy: the samples stay where they are.
    app->SetTransferTarget(tree != nullptr ? &tree->GetTreeCtrl() : nullptr, CListManager::kAllTargets,
                           CListManager::kAllTargetsId, true, true);
    app->CompleteDataTransfer();
}

void CLumetraDoc::OnUpdateCopyToTargets(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_listManager.HasSampleSelection() && m_multiPoint <= 1);
}

void CLumetraDoc::OnUpdateAverage(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_listManager.HasListSelection() && m_multiPoint <= 1);
}

void CLumetraDoc::OnSort() {
    CSortItemDlg dialog;
    dialog.SetSortItems(m_settings.GetItemList());
    if (m_bank.GetBank() > 1) {
        CListManager::EntryList* list = m_listManager.GetCurrentList();
        if (list == nullptr) return;
        std::vector<CString> names;
        if (!list->empty()) {
            ItemComposite* first = list->front();
            for (first->First(); !first->IsDone(); first->Next())
                names.push_back(first->CurrentItem()->GetPropertyText(kPropertyGroup));
        }
        dialog.SetDataNames(names);
    }
    if (dialog.DoModal() != IDOK) return;
    m_listManager.SortCurrentList(dialog.GetSortItem(), dialog.GetOrder() != 0, dialog.GetDataIndex());
    FinishListCommand(false);
}

void CLumetraDoc::OnUpdateSort(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_listManager.HasCurrentEntries() && m_multiPoint == 1);
}

void CLumetraDoc::OnDataProperty() {
    std::vector<CString> oldNames;
    std::vector<CString> newNames;
    {
        CTabDataPropertyDlg dialog(this);
        // What the dialog saved on a step, and the changes that act at once, stay after Cancel: the
        // document, its targets' references and the grid take them as after OK.
        if (dialog.DoModal() != IDOK && !dialog.HasChangedEntries()) return;
        if (dialog.HasChanges()) dialog.GetChangedItems(oldNames, newNames);
    }
    if (!oldNames.empty()) {
        m_listManager.RenameTargets(oldNames, newNames);
        if (CTreeListDlg* tree = GetActiveTreeList()) {
            for (std::size_t i = 0; i < oldNames.size() && i < newNames.size(); ++i)
                tree->RenameGroupItem(oldNames[i], newNames[i], m_listManager.GetEntryCount(newNames[i]));
        }
    }
    // The entries edited stay selected in the grid, as the person left them.
    SetModifiedFlag();
    if (CTreeListDlg* tree = GetActiveTreeList()) tree->ReloadGridKeepingSelection();
    ShowNewLinks();
    ClearTransfer();
}

void CLumetraDoc::OnUpdateDataProperty(CCmdUI* pCmdUI) { pCmdUI->Enable(m_listManager.HasListSelection()); }
