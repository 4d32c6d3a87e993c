#pragma once
// Inside the platform only: what a combo box and its drop-down list show, for their painting
// (platform/gdi), and where the list's items lie, for the operator that clicks them headless.

#include "win32/GdiTypes.h"

namespace win32::detail {

// The class of the pop-up window that holds a combo box's dropped list.
constexpr const char* kComboListClass = "ComboLBox";

struct ComboLook {
    // The face that shows the selected item (or holds the edit), and the drop-down button beside it (empty
    // for a simple combo box); client coordinates.
    RECT field{};
    RECT button{};
    bool buttonPushed = false;
    bool hasEdit = false;
};

struct ComboListLook {
    HWND combo = nullptr;
    // The first item shown, the item under the mouse or the keys (highlighted), and the height of a row.
    int top = 0;
    int hot = -1;
    int itemHeight = 0;
};

ComboLook comboLookOf(HWND combo);
ComboListLook comboListLookOf(HWND list);

// The images of the items of an image combo box (CComboBoxEx): an image list, and for each item its image,
// its image while selected, its overlay and its indent (in steps of 10 pixels). A box with an image list
// shows each item's image before its text, and its rows are as high as the images.
struct ComboItemImages {
    int image = 0;
    int selectedImage = 0;
    int overlay = 0;
    int indent = 0;
};

void setComboImageList(HWND combo, HANDLE imageList);
HANDLE comboImageList(HWND combo);
// False for an item that does not exist.
bool setComboItemImages(HWND combo, int index, const ComboItemImages& images);
ComboItemImages comboItemImages(HWND combo, int index);
// How high the images of an image list are; the drawing side tells when it is loaded.
void setImageHeightMeasure(int (*measure)(HANDLE imageList));

// The dropped list of the combo box; null while it is closed.
HWND droppedListOf(HWND combo);
// Scrolls the dropped list so that the item shows, and answers where it is (client coordinates of the
// list); an empty rectangle for an item that does not exist.
RECT showListItem(HWND list, int index);

}  // namespace win32::detail
