#pragma once
// CComboBoxEx: a combo box whose items carry images of an image list (an image, one for the selected item,
// an overlay and an indent) beside their text and item data. The items live in the list of the combo box
// window it is attached to (a dialog's combo box, subclassed), so that a person selects them as in any
// combo box; their images are kept here. Nothing is drawn.

#include <vector>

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
    // The list the images come from; answers the previous one. The caller keeps the list alive.
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const { return m_pImageList; }

private:
    struct Images {
        int image = 0;
        int selectedImage = 0;
        int overlay = 0;
        int indent = 0;
    };
    void takeImages(Images& images, const COMBOBOXEXITEM& item);

    std::vector<Images> m_images;
    CImageList* m_pImageList = nullptr;
};
