#pragma once
// What the item selection dialog offers behind each category button and tab, free of any window. The
// buttons sit in one row; the first three categories are fixed, then come the document's illuminants (one
// to three), the items that do not depend on an illuminant, the user formulas, and hidden buttons.

#include <vector>

#include "ItemMap.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

enum class ItemCategory { hidden, attributes, wavelengths, properties, illuminant, otherItems, formulas };

struct CategoryPlace {
    ItemCategory category = ItemCategory::hidden;
    int illuminant = 0;  // 1 to 3 for an illuminant category
};

// One entry of the available-items list: its text and the code it stands for (the item data).
struct ItemOffer {
    CString text;
    int code = 0;

    friend bool operator==(const ItemOffer&, const ItemOffer&) = default;
};

// The lists the offers are taken from, owned by the caller.
struct ItemOfferSources {
    const std::vector<ItemMap>* attributes = nullptr;
    const std::vector<ItemMap>* properties = nullptr;
    const std::vector<ItemMap>* colorSpaces = nullptr;
    const std::vector<ItemMap>* wavelengths = nullptr;
    int measurementType = 0;
};

namespace ColorSpaceItemOffers {

constexpr int kButtonCount = 8;

// position: 1 to 8 along the row; illuminantCount: 1 to 3 (fewer counts as 1, more as 3).
CategoryPlace CategoryAt(int position, int illuminantCount);
// The string ids of the category's tab titles.
std::vector<UINT> TabsOf(ItemCategory category);
// What is added to (colour values) or taken from (differences) an item's code in this category.
int CodeOffsetOf(const CategoryPlace& place);
std::vector<ItemOffer> OffersOf(const CategoryPlace& place, int tab, const ItemOfferSources& sources);

}  // namespace ColorSpaceItemOffers
