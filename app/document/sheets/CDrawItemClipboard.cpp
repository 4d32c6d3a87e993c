// The item's data on the clipboard and in drags: its block under "Embedded Object", what it is under
// "Object Descriptor" and a picture of the control. Only a block naming a control class of the program's
// own registry makes a control again; nothing is ever loaded because of a class id in such data.

#include <memory>

#include "CDrawItem.h"
#include "CSheetDocument.h"
#include "com/ClassRegistry.h"
#include "com/ui/COleDataObject.h"
#include "com/ui/COleDataSource.h"
#include "com/ui/ObjectDescriptor.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/ClipboardPictures.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "mfc/CSharedFile.h"

namespace {

constexpr const char* kItemFormatName = "Embedded Object";

// A picture of the item at its extent on the screen, as a packed DIB; null when it has no extent.
HGLOBAL ItemPicture(COleClientItem& item, const CSize& extent) {
    const SIZE pixels = com::himetricToScreen(extent);
    if (pixels.cx <= 0 || pixels.cy <= 0) return nullptr;
    CClientDC screen(nullptr);
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, pixels.cx, pixels.cy)) return nullptr;
    CBitmap* previous = memory.SelectObject(&bitmap);
    const CRect bounds(0, 0, pixels.cx, pixels.cy);
    memory.FillSolidRect(bounds, RGB(255, 255, 255));
    item.Draw(&memory, bounds);
    memory.SelectObject(previous);
    return gdi::packedDibOfBitmap(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
}

}  // namespace

CLIPFORMAT CDrawItem::GetItemClipboardFormat() {
    static const auto format = static_cast<CLIPFORMAT>(::RegisterClipboardFormat(kItemFormatName));
    return format;
}

CLIPFORMAT CDrawItem::GetObjectDescriptorFormat() {
    static const auto format = static_cast<CLIPFORMAT>(::RegisterClipboardFormat(CF_OBJECTDESCRIPTOR_NAME));
    return format;
}

BOOL CDrawItem::CanCreateFromData(COleDataObject* pDataObject) {
    if (pDataObject == nullptr) return FALSE;
    std::unique_ptr<CFile> file(pDataObject->GetFileData(GetItemClipboardFormat()));
    if (file == nullptr) return FALSE;
    CLSID clsid{};
    try {
        CArchive ar(file.get(), CArchive::load);
        clsid = ReadBlockHead(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    com::ClassRegistration registration;
    return clsid != CLSID_NULL && com::findRegisteredClass(clsid, registration) ? TRUE : FALSE;
}

BOOL CDrawItem::CreateFromData(COleDataObject* pDataObject) {
    if (pDataObject == nullptr || m_lpObject != nullptr) return FALSE;
    std::unique_ptr<CFile> file(pDataObject->GetFileData(GetItemClipboardFormat()));
    if (file == nullptr) return FALSE;
    CArchive ar(file.get(), CArchive::load);
    ar.m_pDocument = GetDocument();
    try {
        LoadBlock(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        ar.Abort();
        Release();
        return FALSE;
    }
    // A block kept for a control the program does not have is no control.
    if (m_lpObject == nullptr || m_keptBlock) {
        Release();
        m_keptBlock = false;
        m_keptData.clear();
        return FALSE;
    }
    return TRUE;
}

void CDrawItem::GetClipboardData(COleDataSource* pDataSource, BOOL, LPPOINT lpOffset, LPSIZE lpSize) {
    if (pDataSource == nullptr) return;
    CSharedFile file;
    {
        CArchive ar(&file, CArchive::store);
        StoreBlock(ar);
        ar.Close();
    }
    pDataSource->CacheGlobalData(GetItemClipboardFormat(), file.Detach());

    CSize extent(0, 0);
    if (lpSize != nullptr) {
        extent = *lpSize;
    } else if (!GetExtent(&extent)) {
        extent = CSize(0, 0);
    }
    OBJECTDESCRIPTOR descriptor;
    GetClassID(&descriptor.clsid);
    descriptor.dwDrawAspect = GetDrawAspect();
    descriptor.sizel = extent;
    if (lpOffset != nullptr) {
        descriptor.pointl.x = lpOffset->x;
        descriptor.pointl.y = lpOffset->y;
    }
    if (HGLOBAL block = com::makeObjectDescriptor(descriptor, u"", u"")) pDataSource->CacheGlobalData(GetObjectDescriptorFormat(), block);

    if (m_lpObject == nullptr) return;
    if (HGLOBAL picture = ItemPicture(*this, extent)) pDataSource->CacheGlobalData(CF_DIB, picture);
}
