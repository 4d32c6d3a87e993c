/*
 * Keeps image list handles and their wrappers in step through a map of their own, and forwards the
 * image operations to the ImageList functions. Each Create ends in Attach, which refuses a second
 * handle, so a list must be empty before it is created again. Operations that take a bitmap or
 * device context object turn a null pointer into their failure value before any handle is read.
 */
#include "gdi/CImageList.h"

#include "gdi/CDC.h"
#include "gdi/TemporaryObjects.h"

using gdi::detail::WrapperMaps;

IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace {

WrapperMaps<CImageList>& imageListMaps() {
    static auto* all = new WrapperMaps<CImageList>;
    return *all;
}

}  // namespace

CImageList* CImageList::FromHandle(HIMAGELIST hImageList) {
    // A handle passes only if it yields an image count and is not a drawing object, so a bitmap
    // handle gets no image list wrapper. The last callback clears the handle so that the
    // temporary's destructor does not destroy a list it does not own.
    return imageListMaps().fromHandle<CImageList>(
        hImageList, [](void* h) { return ImageList_GetImageCount(static_cast<HIMAGELIST>(h)) >= 0 && GetObjectType(h) == 0; },
        [](CImageList& list, void* h) { list.m_hImageList = static_cast<HIMAGELIST>(h); },
        [](CImageList* list) { list->m_hImageList = nullptr; });
}

BOOL CImageList::Attach(HIMAGELIST hImageList) {
    if (!hImageList || m_hImageList) return FALSE;
    m_hImageList = hImageList;
    imageListMaps().add(hImageList, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach() {
    const HIMAGELIST list = m_hImageList;
    if (list) imageListMaps().remove(list, this);
    m_hImageList = nullptr;
    return list;
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    // Detach takes the handle out of the map before the list is destroyed, so no lookup can return
    // this object for a dead handle.
    return ImageList_Destroy(Detach());
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
    // MAKEINTRESOURCE turns the number into a resource name pointer, which selects the string
    // overload below.
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask) {
    const HINSTANCE module = AfxFindResourceHandle(lpszBitmapID, RT_BITMAP);
    // The number of images follows from the bitmap's width: a strip 64 pixels wide with cx 16
    // gives four.
    return Attach(ImageList_LoadBitmap(module, lpszBitmapID, cx, nGrow, crMask));
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
    if (!pbmImage) return -1;
    return ImageList_Add(m_hImageList, static_cast<HBITMAP>(pbmImage->m_hObject),
                         pbmMask ? static_cast<HBITMAP>(pbmMask->m_hObject) : nullptr);
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
    return pbmImage ? ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(pbmImage->m_hObject), crMask) : -1;
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask) {
    if (!pbmImage) return FALSE;
    return ImageList_Replace(m_hImageList, nImage, static_cast<HBITMAP>(pbmImage->m_hObject),
                             pbmMask ? static_cast<HBITMAP>(pbmMask->m_hObject) : nullptr);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
    return pDC ? ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle) : FALSE;
}
