#pragma once
// COleDataSource: data offered to the clipboard or to a drag, as global blocks by format. SetClipboard
// puts the blocks on the clipboard (which then owns them) and deletes the data source, as the clipboard
// owns it from then on: make it with new.

#include <memory>

#include "com/ui/OleDataStore.h"
#include "mfc/CCmdTarget.h"

struct FORMATETC;

class COleDataSource : public CCmdTarget {
public:
    COleDataSource();
    ~COleDataSource() override;

    // The data source owns the block from now on.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, FORMATETC* lpFormatEtc = nullptr);
    void Empty();
    // FALSE (and the data source stays the caller's) when the clipboard cannot be opened.
    BOOL SetClipboard();

    // The blocks, shared with the data objects of a drag of this data (com/ui/OleDragSession.h).
    std::shared_ptr<com::detail::OleDataStore> GetStore() const { return m_store; }

private:
    std::shared_ptr<com::detail::OleDataStore> m_store;
};
