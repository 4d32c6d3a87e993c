/*
 * Works out which entries of the five-bank list a bank type uses, and builds the record that
 * stands for a bank without a measurement. bankPlaceholder starts from the instrument control's
 * empty property list, clears the time, lets nameBankGroup write the bank's identity and then
 * fills in missing values.
 */
#include "BankResult.h"

#include <cfloat>

#include "Devolux.h"
#include "enumBANK.h"

namespace {

constexpr int kPropertyTimestamp = 2005;
constexpr int kPropertyGroup = 2010;
constexpr int kPlaceholderFormatType = 2;
constexpr int kPlaceholderValueCount = 3;
constexpr int kPlaceholderDataKind = 1;

PropertyMap* FirstProperty(MeasData& data, int id) {
    // The pointer leads into the record's own list, so callers edit the property in place; it
    // holds only until the list is changed.
    for (PropertyMap& property : data.properties) {
        if (property.id == id) return &property;
    }
    return nullptr;
}

}  // namespace

std::vector<int> bankPositionsOf(int bankType) {
    switch (bankType) {
    case BANK_CONTRAST: return {0, 1};
    case BANK_RGB: return {2, 3, 4};
    case BANK_RGB_CONTRAST: return {0, 1, 2, 3, 4};
    default: return {0};
    }
}

int firstBankPositionOf(int bankType) { return bankType == BANK_RGB ? 2 : 0; }

void nameBankGroup(MeasData& data, int bankType, const std::vector<ItemMap>& banks, int position) {
    PropertyMap* group = FirstProperty(data, kPropertyGroup);
    if (group == nullptr) return;
    // Cleared before the checks below, so that each early return leaves id 0 and no text instead
    // of an earlier bank's name.
    group->value = 0;
    group->text.Empty();
    if (bankType == BANK_NORMAL || bankType == BANK_REFLECTANCE) return;
    if (position < 0 || static_cast<std::size_t>(position) >= banks.size()) return;
    group->value = banks[static_cast<std::size_t>(position)].id;
    group->text = banks[static_cast<std::size_t>(position)].name;
}

BankResult bankPlaceholder(Devolux* control, int bankType, const std::vector<ItemMap>& banks, int position) {
    BankResult result;
    if (control != nullptr) control->getPropertyEmpty(result.data.properties);
    if (PropertyMap* time = FirstProperty(result.data, kPropertyTimestamp)) time->text.Empty();
    nameBankGroup(result.data, bankType, banks, position);
    // FLT_MAX is the mark for a missing value that the result grid also tests for.
    result.data.values.assign(kPlaceholderValueCount, FLT_MAX);
    result.format.type = kPlaceholderFormatType;
    result.format.amount = kPlaceholderValueCount;
    result.dataKind = kPlaceholderDataKind;
    return result;
}
