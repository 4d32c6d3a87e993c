#include "EntryOrder.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "IsSpecialItemId.h"
#include "ItemComposite.h"

namespace {

// Colour item codes sorted by value: all families but the display colours (1) and the user formulas (8),
// which have keys of their own.
constexpr unsigned char kValueItemMask = 246;
constexpr int kFirstOrderedProperty = 2001;
constexpr int kLastOrderedProperty = 2998;
constexpr int kName = 1000;
constexpr int kComment = 1001;
constexpr int kJudge = 1002;
constexpr int kKindText = 1003;
constexpr int kGroupText = 1004;
constexpr int kTargetNo = 1005;
constexpr int kDisplayColor = 1007;
constexpr int kFirstFormula = 42501;
constexpr int kLastFormula = 42503;

constexpr double kValueSentinelDescending = -99999999.99;
constexpr double kFormulaSentinelDescending = -100000000.0;

bool IsDisplayColorItem(int id) { return id == 12110 || id == 22110 || id == 32110; }

ItemComponent* ChildWithIndex(ItemComposite& entry, int childIndex) {
    for (entry.First(); !entry.IsDone(); entry.Next()) {
        if (entry.CurrentItem()->GetIndex() == childIndex) return entry.CurrentItem();
    }
    return nullptr;
}

}  // namespace

EntryOrder::EntryOrder(bool ascending, int itemId, std::vector<int> itemIds, int childIndex)
    : m_ascending(ascending), m_itemId(itemId), m_itemIds(std::move(itemIds)), m_childIndex(childIndex) {}

EntryOrder::Key EntryOrder::KeyOf(ItemComposite& entry) const {
    const int id = m_itemId;
    const double valueSentinel = m_ascending ? static_cast<double>(FLT_MAX) : kValueSentinelDescending;
    const std::uint32_t unsignedSentinel = m_ascending ? std::numeric_limits<std::uint32_t>::max() : 0u;
    // A value that is no number could not be ordered at all; it sorts with the entries that have none.
    auto number = [](double value, double sentinel) -> Key { return std::isnan(value) ? sentinel : value; };

    if (IsSpecialItemId(id, kValueItemMask)) {
        ItemComponent* child = ChildWithIndex(entry, m_childIndex);
        return child != nullptr ? number(child->GetItemValue(id), valueSentinel) : Key(valueSentinel);
    }
    if (id >= kFirstOrderedProperty && id <= kLastOrderedProperty) {
        ItemComponent* child = ChildWithIndex(entry, m_childIndex);
        return child != nullptr ? child->GetPropertyText(id) : CString();
    }
    switch (id) {
    case kName:
        return entry.GetFirstName();
    case kComment:
        return entry.GetFirstComment();
    case kJudge: {
        ItemComponent* child = ChildWithIndex(entry, m_childIndex);
        if (child == nullptr) return CString();
        CString text;
        COLORREF textColor = 0;
        COLORREF backColor = 0;
        child->GetJudgeTextAndColors(text, textColor, backColor);
        return text;
    }
    case kKindText:
        return entry.GetFirstKindText();
    case kGroupText:
        return entry.GetFirstGroupName();
    case kTargetNo:
        return entry.GetFirstTargetNoText();
    case kDisplayColor: {
        ItemComponent* child = ChildWithIndex(entry, m_childIndex);
        return child != nullptr ? Key(static_cast<std::uint32_t>(child->GetColor())) : Key(unsignedSentinel);
    }
    default:
        break;
    }
    if (IsDisplayColorItem(id)) {
        ItemComponent* child = ChildWithIndex(entry, m_childIndex);
        return child != nullptr ? Key(static_cast<std::uint32_t>(child->GetItemValueAsInt(id))) : Key(unsignedSentinel);
    }
    if (id >= kFirstFormula && id <= kLastFormula) {
        const double sentinel = m_ascending ? static_cast<double>(FLT_MAX) : kFormulaSentinelDescending;
        ItemComponent* child = ChildWithIndex(entry, m_childIndex);
        return child != nullptr ? number(child->GetFormulaValue(id), sentinel) : Key(sentinel);
    }
    return std::monostate();
}

namespace {

// Keys of one sort are of one kind. Texts compare as texts: the variant's own comparison could take a
// text's conversion to a pointer and order by address.
bool Less(const EntryOrder::Key& a, const EntryOrder::Key& b) {
    if (a.index() != b.index()) return a.index() < b.index();
    if (const auto* text = std::get_if<CString>(&a)) return text->Compare(std::get<CString>(b)) < 0;
    if (const auto* number = std::get_if<double>(&a)) return *number < std::get<double>(b);
    if (const auto* value = std::get_if<std::uint32_t>(&a)) return *value < std::get<std::uint32_t>(b);
    return false;
}

}  // namespace

bool EntryOrder::Before(const Key& a, const Key& b) const { return m_ascending ? Less(a, b) : Less(b, a); }
