#pragma once
// COleDocument: a document that owns OLE client items (the controls embedded in it). The document is
// always one flat archive: compound files are off. Its Serialize stores the items that are not blank as
// a 32-bit count followed by each item as an archive object reference (class record or back-reference,
// then the item's own data); loading reads them back into the document.

#include <vector>

#include "com/ui/CDocItem.h"
#include "mfc/CDocument.h"

class COleClientItem;
class CWnd;

class COleDocument : public CDocument {
    DECLARE_DYNAMIC(COleDocument)
public:
    COleDocument();
    ~COleDocument() override;

    // Kept for the callers' sake: compound files are not supported, so the document stays one archive.
    void EnableCompoundFile(BOOL bEnable = TRUE);
    BOOL IsCompoundFile() const { return FALSE; }

    // An item belongs to one document at a time; adding it again changes nothing.
    virtual void AddItem(CDocItem* pItem);
    virtual void RemoveItem(CDocItem* pItem);
    POSITION GetStartPosition() const;
    virtual CDocItem* GetNextItem(POSITION& pos) const;
    // The next client item from pos on (other items are skipped); null at the end.
    COleClientItem* GetNextClientItem(POSITION& pos) const;
    // The client item active in place in the window; null when none is.
    COleClientItem* GetInPlaceActiveItem(CWnd* pWnd);
    BOOL HasBlankItems() const;
    // A modified item marks the document modified.
    virtual void UpdateModifiedFlag();

    BOOL SaveModified() override;
    // Deletes every item.
    void DeleteContents() override;
    void Serialize(CArchive& ar) override;

protected:
    std::vector<CDocItem*> m_docItemList;
};
