#pragma once
// COleDataObject: data offered by the clipboard (AttachClipboard) or by a drag of this process (Attach),
// read by format. GetGlobalData answers a copy that the caller frees; GetFileData a file over a copy that
// the caller deletes.

#include <memory>
#include <vector>

#include "com/ui/OleDataStore.h"
#include "com/ui/OleInterfaces.h"

class CFile;

constexpr DWORD TYMED_HGLOBAL = 1;

struct FORMATETC {
    CLIPFORMAT cfFormat = 0;
    void* ptd = nullptr;
    DWORD dwAspect = DVASPECT_CONTENT;
    LONG lindex = -1;
    DWORD tymed = TYMED_HGLOBAL;
};
using LPFORMATETC = FORMATETC*;

class COleDataObject {
public:
    COleDataObject() = default;
    ~COleDataObject() = default;
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    void Attach(std::shared_ptr<com::detail::OleDataStore> store);
    BOOL AttachClipboard();
    void Release();
    BOOL IsAttached() const { return m_clipboard || m_store; }

    BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    // Null when the format is not there (or is not a global block, as CF_BITMAP).
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    CFile* GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);

    // The formats offered, one per GetNextFormat, in their order.
    void BeginEnumFormats();
    BOOL GetNextFormat(LPFORMATETC lpFormatEtc);

private:
    bool m_clipboard = false;
    std::shared_ptr<com::detail::OleDataStore> m_store;
    std::vector<CLIPFORMAT> m_formats;
    std::size_t m_nextFormat = 0;
};
