#pragma once
// CComboBoxEx: a combo box whose items carry images of an image list (an image, one for the selected item,
// an overlay and an indent) beside their text and item data. The items and their images live in the combo
// box window it is attached to (a dialog's combo box, subclassed), which shows each item's image before its
// text, so that a person sees and selects them as in any combo box.

#include "mfc/CComboBox.h"

class CImageList;

constexpr UINT CBEIF_TEXT = 0x00000001;
constexpr UINT CBEIF_IMAGE = 0x00000002;
constexpr UINT CBEIF_SELECTEDIMAGE = 0x00000004;
constexpr UINT CBEIF_OVERLAY = 0x00000008;
constexpr UINT CBEIF_INDENT = 0x00000010;
constexpr UINT CBEIF_LPARAM = 0x00000020;

struct COMBOBOXEXITEM {
    UINT mask = 0;
    // Where the item goes (-1: at the end) or which item is asked for.
    INT_PTR iItem = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int iOverlay = 0;
    int iIndent = 0;
    LPARAM lParam = 0;
};

class CComboBoxEx : public CComboBox {
    DECLARE_DYNAMIC(CComboBoxEx)
public:
    // The index of the new item, -1 when it could not be inserted.
    int InsertItem(const COMBOBOXEXITEM* pCBItem);
    int DeleteItem(int iIndex);
    // Fills what the mask asks for; FALSE for an item that does not exist.
    BOOL GetItem(COMBOBOXEXITEM* pCBItem);
    BOOL SetItem(const COMBOBOXEXITEM* pCBItem);
    // The list the images come from; answers the previous one. The caller keeps the list alive. (The list's
    // handle is read in the caller, which has the drawing library that image lists belong to.)
    template <class ImageList>
    CImageList* SetImageList(ImageList* pImageList) {
        return takeImageList(pImageList, pImageList ? pImageList->m_hImageList : nullptr);
    }
    CImageList* GetImageList() const { return m_pImageList; }

private:
    CImageList* takeImageList(CImageList* pImageList, HIMAGELIST hImageList);

    CImageList* m_pImageList = nullptr;
};
