#include "ColorSpaceItemOffers.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr int kReflectanceType = 3;  // object colour: no luminance item
constexpr int kLuminance = 1301;
constexpr int kFirstIlluminantOnly = 2100;  // not offered under the first illuminant
constexpr int kOtherItemsOffset = 40000;
constexpr int kIlluminantSlotStep = 10000;

struct Range {
    int first;
    int last;
    bool holds(int code) const { return code >= first && code <= last; }
};

bool InAny(std::initializer_list<Range> ranges, int code) {
    return std::any_of(ranges.begin(), ranges.end(), [code](const Range& r) { return r.holds(code); });
}

// Every entry of the list that the rule accepts, with the code the rule makes of it (none: left out).
using OfferRule = std::function<std::optional<int>(int code)>;

std::vector<ItemOffer> Collect(const std::vector<ItemMap>* list, const OfferRule& rule) {
    std::vector<ItemOffer> offers;
    if (list == nullptr) return offers;
    for (const ItemMap& entry : *list) {
        if (const std::optional<int> code = rule(entry.id)) offers.push_back({entry.name, *code});
    }
    return offers;
}

std::vector<ItemOffer> ColourTab(int tab, int offset, int measurementType, const std::vector<ItemMap>* list) {
    return Collect(list, [=](int code) -> std::optional<int> {
        switch (tab) {
        case 0:
            if (code <= 0 || code >= 1650 || code == 1501) return std::nullopt;
            if (code == kLuminance && measurementType == kReflectanceType) return std::nullopt;
            return code + offset;
        case 1: return code >= -1999 && code <= -1 ? std::optional<int>(code - offset) : std::nullopt;
        case 2: return code <= -6000 ? std::optional<int>(code - offset) : std::nullopt;
        case 3:
            if (InAny({{2100, 2119}, {2150, 2199}, {3051, 3099}}, code)) {
                if (code == kFirstIlluminantOnly && offset == kIlluminantSlotStep) return std::nullopt;
                return code + offset;
            }
            if (InAny({{-3099, -3051}, {-4129, -4121}, {-4229, -4221}}, code)) return code - offset;
            return std::nullopt;
        default: return std::nullopt;
        }
    });
}

std::vector<ItemOffer> OtherItemsTab(int tab, int offset, const std::vector<ItemMap>* list) {
    return Collect(list, [=](int code) -> std::optional<int> {
        if (tab == 0 && InAny({{1701, 1703}, {2200, 2499}, {2600, 3049}, {3100, 3999}}, code)) return code + offset;
        if (tab == 1 && InAny({{-2499, -2200}, {-3049, -2600}, {-4119, -3100}, {-4219, -4130}, {-4499, -4230}}, code)) {
            return code - offset;
        }
        return std::nullopt;
    });
}

std::vector<ItemOffer> Formulas(int offset, const std::vector<ItemMap>* list) {
    return Collect(list, [=](int code) -> std::optional<int> {
        if (InAny({{2501, 2503}, {2120, 2120}}, code)) return code + offset;
        return std::nullopt;
    });
}

std::vector<ItemOffer> AsTheyAre(const std::vector<ItemMap>* list, std::initializer_list<int> leftOut = {}) {
    return Collect(list, [leftOut](int code) -> std::optional<int> {
        if (std::find(leftOut.begin(), leftOut.end(), code) != leftOut.end()) return std::nullopt;
        return code;
    });
}

}  // namespace

namespace ColorSpaceItemOffers {

CategoryPlace CategoryAt(int position, int illuminantCount) {
    const int n = std::clamp(illuminantCount, 1, 3);
    switch (position) {
    case 1: return {ItemCategory::attributes, 0};
    case 2: return {ItemCategory::wavelengths, 0};
    case 3: return {ItemCategory::properties, 0};
    default: break;
    }
    const int k = position - 3;  // 1 from the first illuminant's button on
    if (k >= 1 && k <= n) return {ItemCategory::illuminant, k};
    if (k == n + 1) return {ItemCategory::otherItems, 0};
    if (k == n + 2) return {ItemCategory::formulas, 0};
    return {};
}

std::vector<UINT> TabsOf(ItemCategory category) {
    switch (category) {
    case ItemCategory::attributes: return {11600};
    case ItemCategory::wavelengths: return {11601};
    case ItemCategory::properties: return {11602};
    case ItemCategory::illuminant: return {11603, 11604, 11605, 11612};
    case ItemCategory::otherItems: return {11606, 11607};
    case ItemCategory::formulas: return {11612};
    case ItemCategory::hidden: break;
    }
    return {};
}

int CodeOffsetOf(const CategoryPlace& place) {
    switch (place.category) {
    case ItemCategory::illuminant: return place.illuminant * kIlluminantSlotStep;
    case ItemCategory::otherItems:
    case ItemCategory::formulas: return kOtherItemsOffset;
    default: return 0;
    }
}

std::vector<ItemOffer> OffersOf(const CategoryPlace& place, int tab, const ItemOfferSources& sources) {
    const int offset = CodeOffsetOf(place);
    switch (place.category) {
    case ItemCategory::attributes: return AsTheyAre(sources.attributes);
    case ItemCategory::wavelengths: return AsTheyAre(sources.wavelengths);
    // Three properties that the lists never show as columns.
    case ItemCategory::properties: return AsTheyAre(sources.properties, {2010, 2024, 2050});
    case ItemCategory::illuminant: return ColourTab(tab, offset, sources.measurementType, sources.colorSpaces);
    case ItemCategory::otherItems: return OtherItemsTab(tab, offset, sources.colorSpaces);
    case ItemCategory::formulas: return Formulas(offset, sources.colorSpaces);
    case ItemCategory::hidden: break;
    }
    return {};
}

}  // namespace ColorSpaceItemOffers
