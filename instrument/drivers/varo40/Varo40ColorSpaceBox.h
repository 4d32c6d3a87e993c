#pragma once
// The colour-space box of the upload and download dialogs: "Lvxy", "Lvu'v'", "XYZ" with their codes.

class CComboBox;

namespace varo40 {

// Fills the box, selects the first entry and then the one of `colorSpace`; answers the code selected.
int fillColorSpaceBox(CComboBox& box, int colorSpace);
// The code of the box's selection; `fallback` when nothing is selected.
int selectedColorSpace(const CComboBox& box, int fallback);

}  // namespace varo40
