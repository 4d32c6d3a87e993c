/*
 * Collects global blocks by format in a shared store and hands them over to the clipboard on
 * request.
 */
#include "com/ui/COleDataSource.h"

COleDataSource::COleDataSource() : m_store(std::make_shared<com::detail::OleDataStore>()) {}

COleDataSource::~COleDataSource() = default;

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, FORMATETC*) {
    if (hGlobal) m_store->put(cfFormat, hGlobal);
}

void COleDataSource::Empty() { m_store->clear(); }

BOOL COleDataSource::SetClipboard() {
    if (!::OpenClipboard(nullptr)) return FALSE;
    ::EmptyClipboard();
    for (const auto& [format, block] : m_store->release()) {
        // Ownership passes only when SetClipboardData succeeds, so a refused block is freed here.
        if (!::SetClipboardData(format, block)) ::GlobalFree(block);
    }
    ::CloseClipboard();
    // The object must not be touched after a TRUE result.
    delete this;
    return TRUE;
}
