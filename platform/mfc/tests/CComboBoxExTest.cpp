// The image combo box: items keep their images beside the combo box's own list, so a person selects them as
// in any combo box.

#include <gtest/gtest.h>

#include "mfc/CComboBoxEx.h"
#include "mfc/CWnd.h"
#include "win32/ControlStyles.h"
#include "win32/Window.h"

namespace {

// Three items go into an image combo box out of order, and each is read back by index to see that
// its image, selected image and data moved along with it. The insert helper fills one item
// structure and returns the index the item was given. Deleting the first item then has to shift
// the rest up, and an index past the end has to fail.
TEST(ImageComboBox, ItemsKeepTheirImagesIndexesAndDataWhereverTheyAreInserted) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CComboBoxEx combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, RECT{0, 0, 100, 80}, &host, 7));
    const auto insert = [&combo](INT_PTR at, int image, int selected, LPARAM data) {
        COMBOBOXEXITEM item;
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
        item.iItem = at;
        item.pszText = const_cast<char*>("");
        item.iImage = image;
        item.iSelectedImage = selected;
        item.lParam = data;
        return combo.InsertItem(&item);
    };
    EXPECT_EQ(insert(0, 0, 10, 100), 0);
    EXPECT_EQ(insert(-1, 2, 12, 102), 1);   // -1: at the end
    // Inserting at 1 pushes the item with image 2 from index 1 to 2, so the images read 0, 1, 2
    // although they were added as 0, 2, 1.
    EXPECT_EQ(insert(1, 1, 11, 101), 1);    // between the two
    ASSERT_EQ(combo.GetCount(), 3);

    struct Expected {
        int image;
        int selected;
        LPARAM data;
    };
    const Expected expected[] = {{0, 10, 100}, {1, 11, 101}, {2, 12, 102}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        COMBOBOXEXITEM item;
        // The mask names the fields GetItem has to fill in.
        item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
        item.iItem = i;
        ASSERT_TRUE(combo.GetItem(&item));
        EXPECT_EQ(item.iImage, expected[i].image);
        EXPECT_EQ(item.iSelectedImage, expected[i].selected);
        EXPECT_EQ(item.lParam, expected[i].data);
    }

    EXPECT_GE(combo.DeleteItem(0), 0);
    COMBOBOXEXITEM first;
    first.mask = CBEIF_IMAGE;
    first.iItem = 0;
    ASSERT_TRUE(combo.GetItem(&first));
    EXPECT_EQ(first.iImage, 1);
    COMBOBOXEXITEM missing;
    missing.iItem = 5;
    EXPECT_FALSE(combo.GetItem(&missing));
    host.DestroyWindow();
}

}  // namespace
