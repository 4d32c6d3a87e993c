/*
 * Reads data by format from one of two sources: an attached store, which takes precedence, or the
 * system clipboard. Attaching either one first releases the other and resets the enumeration.
 * Clipboard reads open and close the clipboard within the call, so nothing stays locked between
 * calls.
 */
#include "com/ui/COleDataObject.h"

#include "mfc/CSharedFile.h"

void COleDataObject::Attach(std::shared_ptr<com::detail::OleDataStore> store) {
    Release();
    m_store = std::move(store);
}

BOOL COleDataObject::AttachClipboard() {
    Release();
    m_clipboard = true;
    return TRUE;
}

void COleDataObject::Release() {
    m_clipboard = false;
    m_store.reset();
    m_formats.clear();
    m_nextFormat = 0;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC) {
    if (m_store) return m_store->has(cfFormat);
    return m_clipboard && ::IsClipboardFormatAvailable(cfFormat);
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC) {
    // A bitmap is a drawing object, not a block.
    if (cfFormat == CF_BITMAP) return nullptr;
    if (m_store) return m_store->copyOf(cfFormat);
    if (!m_clipboard || !::OpenClipboard(nullptr)) return nullptr;
    HGLOBAL copy = nullptr;
    // The clipboard owns its block, and the handle must not be used after CloseClipboard, so the
    // copy is made while it is open.
    if (HANDLE block = ::GetClipboardData(cfFormat)) copy = com::detail::copyGlobalBlock(block);
    ::CloseClipboard();
    return copy;
}

CFile* COleDataObject::GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
    HGLOBAL block = GetGlobalData(cfFormat, lpFormatEtc);
    if (!block) return nullptr;
    auto* file = new CSharedFile();
    file->SetHandle(block, FALSE);
    return file;
}

// Takes a snapshot of the formats, which GetNextFormat then walks without the clipboard being
// open; without this call it returns FALSE.
void COleDataObject::BeginEnumFormats() {
    m_formats.clear();
    m_nextFormat = 0;
    if (m_store) {
        m_formats = m_store->formats();
    } else if (m_clipboard && ::OpenClipboard(nullptr)) {
        // Zero both starts the enumeration and marks its end.
        for (UINT format = ::EnumClipboardFormats(0); format; format = ::EnumClipboardFormats(format)) {
            m_formats.push_back(static_cast<CLIPFORMAT>(format));
        }
        ::CloseClipboard();
    }
}

BOOL COleDataObject::GetNextFormat(LPFORMATETC lpFormatEtc) {
    if (!lpFormatEtc || m_nextFormat >= m_formats.size()) return FALSE;
    *lpFormatEtc = FORMATETC{};
    lpFormatEtc->cfFormat = m_formats[m_nextFormat++];
    return TRUE;
}
