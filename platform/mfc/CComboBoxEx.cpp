/*
 * Adds images, overlays and indents to the items of an ordinary combo box. Text and item data go
 * through the CComboBox methods, while the image fields are kept for the window and index by
 * helpers in win32::detail. The item's mask decides which fields are read or written. The window
 * must be attached before items are used.
 */
#include "mfc/CComboBoxEx.h"

#include <algorithm>
#include <cstring>

#include "win32/ComboBoxLook.h"
#include "win32/ControlMessages.h"

IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)

namespace {

// Copies only the fields the mask names, so the others keep what the caller put in images:
// defaults for a new item, present values for a changed one.
void takeImages(win32::detail::ComboItemImages& images, const COMBOBOXEXITEM& item) {
    if (item.mask & CBEIF_IMAGE) images.image = item.iImage;
    if (item.mask & CBEIF_SELECTEDIMAGE) images.selectedImage = item.iSelectedImage;
    if (item.mask & CBEIF_OVERLAY) images.overlay = item.iOverlay;
    if (item.mask & CBEIF_INDENT) images.indent = item.iIndent;
}

}  // namespace

int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* pCBItem) {
    if (pCBItem == nullptr || m_hWnd == nullptr) return -1;
    const char* text = (pCBItem->mask & CBEIF_TEXT) && pCBItem->pszText ? pCBItem->pszText : "";
    const int count = GetCount();
    // With 3 items, -1 and 7 both become 3, which appends; 0 to 3 are used as given.
    const int at = pCBItem->iItem < 0 || pCBItem->iItem > count ? count : static_cast<int>(pCBItem->iItem);
    const int index = InsertString(at, text);
    if (index < 0) return -1;
    if (pCBItem->mask & CBEIF_LPARAM) SetItemData(index, static_cast<DWORD_PTR>(pCBItem->lParam));
    win32::detail::ComboItemImages images;
    takeImages(images, *pCBItem);
    // Stored even when the mask names no image field, so the new item gets the defaults.
    win32::detail::setComboItemImages(m_hWnd, index, images);
    return index;
}

int CComboBoxEx::DeleteItem(int iIndex) { return DeleteString(static_cast<UINT>(iIndex)); }

BOOL CComboBoxEx::GetItem(COMBOBOXEXITEM* pCBItem) {
    if (pCBItem == nullptr || pCBItem->iItem < 0 || pCBItem->iItem >= GetCount()) return FALSE;
    const int index = static_cast<int>(pCBItem->iItem);
    const win32::detail::ComboItemImages images = win32::detail::comboItemImages(m_hWnd, index);
    if ((pCBItem->mask & CBEIF_TEXT) && pCBItem->pszText && pCBItem->cchTextMax > 0) {
        CString text;
        GetLBText(index, text);
        // One character is reserved for the null. With cchTextMax 4, "Hello" is cut to "Hel" and
        // the terminator goes to position 3.
        const std::size_t room = static_cast<std::size_t>(pCBItem->cchTextMax) - 1;
        const std::size_t n = std::min<std::size_t>(room, static_cast<std::size_t>(text.GetLength()));
        std::memcpy(pCBItem->pszText, text.GetString(), n);
        pCBItem->pszText[n] = '\0';
    }
    if (pCBItem->mask & CBEIF_IMAGE) pCBItem->iImage = images.image;
    if (pCBItem->mask & CBEIF_SELECTEDIMAGE) pCBItem->iSelectedImage = images.selectedImage;
    if (pCBItem->mask & CBEIF_OVERLAY) pCBItem->iOverlay = images.overlay;
    if (pCBItem->mask & CBEIF_INDENT) pCBItem->iIndent = images.indent;
    if (pCBItem->mask & CBEIF_LPARAM) pCBItem->lParam = static_cast<LPARAM>(GetItemData(index));
    return TRUE;
}

BOOL CComboBoxEx::SetItem(const COMBOBOXEXITEM* pCBItem) {
    if (pCBItem == nullptr || pCBItem->iItem < 0 || pCBItem->iItem >= GetCount()) return FALSE;
    const int index = static_cast<int>(pCBItem->iItem);
    // Read before the text is replaced, because deleting the item below may discard its images.
    win32::detail::ComboItemImages images = win32::detail::comboItemImages(m_hWnd, index);
    if ((pCBItem->mask & CBEIF_TEXT) && pCBItem->pszText) {
        // The text is changed by deleting and reinserting the item, which loses its data and
        // selection; both are saved first and put back.
        const DWORD_PTR data = GetItemData(index);
        const bool selected = GetCurSel() == index;
        DeleteString(static_cast<UINT>(index));
        InsertString(index, pCBItem->pszText);
        SetItemData(index, data);
        if (selected) SetCurSel(index);
    }
    // Comes after the old data is restored, so a new lParam wins.
    if (pCBItem->mask & CBEIF_LPARAM) SetItemData(index, static_cast<DWORD_PTR>(pCBItem->lParam));
    takeImages(images, *pCBItem);
    win32::detail::setComboItemImages(m_hWnd, index, images);
    return TRUE;
}

CImageList* CComboBoxEx::takeImageList(CImageList* pImageList, HIMAGELIST hImageList) {
    CImageList* previous = m_pImageList;
    m_pImageList = pImageList;
    // The window gets the handle only if it is already attached; before that, just the pointer is
    // remembered.
    if (m_hWnd != nullptr) win32::detail::setComboImageList(m_hWnd, hImageList);
    return previous;
}
