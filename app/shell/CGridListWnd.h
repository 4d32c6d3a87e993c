#pragma once
// CGridListWnd: the list panel's grid of all targets (tree entry -6) or all samples (tree entry -5).
// Selections are mirrored into the document's row selection; the arrow keys move by entries; a drag
// starts the application's data transfer; a right click opens the editing menu.

#include "CListManager.h"
#include "CMyGridWnd.h"

class CLumetraDoc;

class CGridListWnd : public CMyGridWnd {
public:
    static constexpr int kTargetsEntry = -6;
    static constexpr int kSamplesEntry = -5;

    CGridListWnd();
    explicit CGridListWnd(bool transposed);

    // Set-up for the document: font, settings, item headers, 100 rows, fitted widths, focus.
    void AttachDocument(CLumetraDoc* pDoc) { SetUpForDocument(pDoc); }
    // Loads the list of the tree entry (targets or samples; other entries load nothing).
    void Reload(int treeEntry);
    // Appends the last entry of the tree entry's list after a measurement.
    void Refresh(int treeEntry);

    // Writes entry 1 and the last 1000 entries of the list from row 1 and gives the others their rows;
    // selects the last entry. A null or empty list leaves the headers and the empty rows.
    void LoadList(CListManager::EntryList* list, bool targets);
    // Writes entries above the first filled one once they come into view (the top-row hook).
    void FillEarlierEntries(ROWCOL nNewTopRow);
    // Writes the list's last entry after the data rows; the fill state stays.
    void AppendLastEntry(CListManager::EntryList* list);

    void OnTopRowChanged(ROWCOL nNewTopRow) override { FillEarlierEntries(nNewTopRow); }

protected:
    // The document's current list is its all-targets list.
    bool ShowsTargets() const override;
};
