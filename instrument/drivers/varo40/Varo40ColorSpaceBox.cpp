/*
 * Fills a combo box with the three colour spaces and reads the choice back. Each entry carries its
 * colour-space code as item data, so callers work with codes and depend neither on the order of
 * the entries nor on their wording.
 */
#include "Varo40ColorSpaceBox.h"

#include <utility>

#include "Varo40StoredDataIds.h"
#include "Varo40Text.h"
#include "mfc/CComboBox.h"

namespace varo40 {

int fillColorSpaceBox(CComboBox& box, int colorSpace) {
    const std::pair<UINT, int> spaces[] = {
        {kTextLvxy, kColorSpaceLvxy}, {kTextLvuv, kColorSpaceLvuv}, {kTextXyz, kColorSpaceXyz}};
    // AddString answers the index the entry landed on, so each code stays with its text even in a
    // sorted box.
    for (const auto& [text, code] : spaces)
        box.SetItemData(box.AddString(driverString(text)), static_cast<DWORD_PTR>(code));
    // A `colorSpace` that matches no entry leaves this first one selected.
    box.SetCurSel(0);
    for (int i = 0; i < box.GetCount(); ++i)
        if (static_cast<int>(box.GetItemData(i)) == colorSpace)
            box.SetCurSel(i);
    return selectedColorSpace(box, colorSpace);
}

int selectedColorSpace(const CComboBox& box, int fallback) {
    const int selected = box.GetCurSel();
    return selected < 0 ? fallback : static_cast<int>(box.GetItemData(selected));
}

}  // namespace varo40
