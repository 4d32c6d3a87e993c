#pragma once
// CDocItem: an item that a COleDocument owns (its OLE client items). An item leaves its document when it
// is destroyed.

#include "mfc/CCmdTarget.h"

class COleDocument;

class CDocItem : public CCmdTarget {
    DECLARE_SERIAL(CDocItem)
public:
    CDocItem() = default;
    ~CDocItem() override;
    CDocItem(const CDocItem&) = delete;
    CDocItem& operator=(const CDocItem&) = delete;

    COleDocument* GetDocument() const { return m_pDocument; }
    // A blank item holds nothing worth storing; documents do not store it.
    virtual BOOL IsBlank() const { return FALSE; }

protected:
    COleDocument* m_pDocument = nullptr;
    friend class COleDocument;
};
