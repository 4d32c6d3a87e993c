#include "mfc/CComboBoxEx.h"

#include <algorithm>
#include <cstring>

#include "win32/ControlMessages.h"

IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)

void CComboBoxEx::takeImages(Images& images, const COMBOBOXEXITEM& item) {
    if (item.mask & CBEIF_IMAGE) images.image = item.iImage;
    if (item.mask & CBEIF_SELECTEDIMAGE) images.selectedImage = item.iSelectedImage;
    if (item.mask & CBEIF_OVERLAY) images.overlay = item.iOverlay;
    if (item.mask & CBEIF_INDENT) images.indent = item.iIndent;
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* pCBItem) {
    if (pCBItem == nullptr || m_hWnd == nullptr) return -1;
    const char* text = (pCBItem->mask & CBEIF_TEXT) && pCBItem->pszText ? pCBItem->pszText : "";
    const int count = GetCount();
    const int at = pCBItem->iItem < 0 || pCBItem->iItem > count ? count : static_cast<int>(pCBItem->iItem);
    const int index = InsertString(at, text);
    if (index < 0) return -1;
    if (pCBItem->mask & CBEIF_LPARAM) SetItemData(index, static_cast<DWORD_PTR>(pCBItem->lParam));
    Images images;
    takeImages(images, *pCBItem);
    if (m_images.size() < static_cast<std::size_t>(count)) m_images.resize(static_cast<std::size_t>(count));
    m_images.insert(m_images.begin() + index, images);
    return index;
}

int CComboBoxEx::DeleteItem(int iIndex) {
    const int left = DeleteString(static_cast<UINT>(iIndex));
    if (left >= 0 && iIndex >= 0 && static_cast<std::size_t>(iIndex) < m_images.size()) {
        m_images.erase(m_images.begin() + iIndex);
    }
    return left;
}

BOOL CComboBoxEx::GetItem(COMBOBOXEXITEM* pCBItem) {
    if (pCBItem == nullptr || pCBItem->iItem < 0 || pCBItem->iItem >= GetCount()) return FALSE;
    const int index = static_cast<int>(pCBItem->iItem);
    const Images images =
        static_cast<std::size_t>(index) < m_images.size() ? m_images[static_cast<std::size_t>(index)] : Images{};
    if ((pCBItem->mask & CBEIF_TEXT) && pCBItem->pszText && pCBItem->cchTextMax > 0) {
        CString text;
        GetLBText(index, text);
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
    if ((pCBItem->mask & CBEIF_TEXT) && pCBItem->pszText) {
        const DWORD_PTR data = GetItemData(index);
        const bool selected = GetCurSel() == index;
        DeleteString(static_cast<UINT>(index));
        InsertString(index, pCBItem->pszText);
        SetItemData(index, data);
        if (selected) SetCurSel(index);
    }
    if (pCBItem->mask & CBEIF_LPARAM) SetItemData(index, static_cast<DWORD_PTR>(pCBItem->lParam));
    if (m_images.size() <= static_cast<std::size_t>(index)) m_images.resize(static_cast<std::size_t>(index) + 1);
    takeImages(m_images[static_cast<std::size_t>(index)], *pCBItem);
    return TRUE;
}

CImageList* CComboBoxEx::SetImageList(CImageList* pImageList) {
    CImageList* previous = m_pImageList;
    m_pImageList = pImageList;
    return previous;
}
