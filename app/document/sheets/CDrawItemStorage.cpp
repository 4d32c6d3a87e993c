// The item's block in the document file. Controls are made only from classes the program registered; a
// block naming any other class, or data its control refuses, is kept as read and written back unchanged.

#include <cstring>

#include "CDrawItem.h"
#include "CSheetDocument.h"
#include "com/HResults.h"
#include "com/ui/COleDispatchException.h"
#include "com/ui/OleObjectSupport.h"
#include "mfc/CArchive.h"
#include "mfc/CArchiveException.h"
#include "mfc/CFile.h"

namespace {

void ReadExactly(CArchive& ar, void* buffer, UINT length) {
    if (length != 0 && ar.Read(buffer, length) != length) AfxThrowArchiveException(CArchiveException::endOfFile);
}

}  // namespace

void CDrawItem::Serialize(CArchive& ar) {
    // The block replaces the client item's own data; only the document-item part is shared.
    CDocItem::Serialize(ar);
    if (ar.IsStoring()) {
        StoreBlock(ar);
    } else {
        LoadBlock(ar);
    }
}

void CDrawItem::StoreBlock(CArchive& ar) {
    CLSID clsid = m_keptClsid;
    SIZE extent = m_keptExtent;
    std::vector<BYTE> saved;
    const std::vector<BYTE>* data = &m_keptData;
    if (!m_keptBlock) {
        extent = SIZE{0, 0};
        GetClassID(&clsid);
        if (m_lpObject != nullptr) {
            CSize size;
            if (GetExtent(&size)) extent = size;
            const HRESULT hr = afxole::saveToBytes(m_lpObject, saved, TRUE);
            if (FAILED(hr)) AfxThrowOleException(hr);
        }
        data = &saved;
    }
    ar.Write(kBlockMarker, sizeof kBlockMarker);
    ar << kBlockVersion;
    afxole::storeGuid(ar, clsid);
    ar << static_cast<LONG>(extent.cx) << static_cast<LONG>(extent.cy);
    ar << static_cast<DWORD>(data->size());
    if (!data->empty()) ar.Write(data->data(), static_cast<UINT>(data->size()));
}

bool CDrawItem::GetControlState(std::vector<BYTE>& bytes) {
    bytes.clear();
    return m_lpObject != nullptr && SUCCEEDED(afxole::saveToBytes(m_lpObject, bytes, FALSE));
}

CLSID CDrawItem::ReadBlockHead(CArchive& ar) {
    char marker[sizeof kBlockMarker] = {};
    ReadExactly(ar, marker, sizeof marker);
    // Anything else, an OLE compound file in particular, is an item this program cannot read.
    if (std::memcmp(marker, kBlockMarker, sizeof marker) != 0) {
        AfxThrowArchiveException(CArchiveException::badSchema, ar.GetFile() != nullptr ? ar.GetFile()->GetFilePath().GetString() : nullptr);
    }
    WORD version = 0;
    ar >> version;
    if (version != kBlockVersion) AfxThrowArchiveException(CArchiveException::badSchema);
    return afxole::loadGuid(ar);
}

void CDrawItem::LoadBlock(CArchive& ar) {
    if (GetDocument() == nullptr) {
        if (auto* document = dynamic_cast<COleDocument*>(ar.m_pDocument)) document->AddItem(this);
    }
    const CLSID clsid = ReadBlockHead(ar);
    LONG cx = 0;
    LONG cy = 0;
    DWORD length = 0;
    ar >> cx >> cy >> length;
    if (length > kMaxBlockBytes || (clsid == CLSID_NULL && length != 0)) AfxThrowArchiveException(CArchiveException::badIndex);
    std::vector<BYTE> data(length);
    ReadExactly(ar, data.data(), length);

    Release();
    m_keptBlock = false;
    m_keptData.clear();
    if (clsid == CLSID_NULL) return;
    // A class this program does not have, or a control that refuses its data: the block is kept as read, so
    // that saving the document loses nothing of it.
    if (FAILED(LoadObject(clsid, data))) {
        m_keptBlock = true;
        m_keptClsid = clsid;
        m_keptExtent = SIZE{cx, cy};
        m_keptData = std::move(data);
        return;
    }
    if (cx > 0 && cy > 0) {
        SIZEL extent{cx, cy};
        m_lpObject->SetExtent(DVASPECT_CONTENT, &extent);
    }
}
