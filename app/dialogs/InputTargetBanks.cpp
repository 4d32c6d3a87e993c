/*
 * Builds the list of banks for a measurement type, puts it into a combo box and turns an entry
 * number back into the id and name stored with a target. Type 0 gets its items made here, while
 * other types are asked of the instrument control. The combo box carries bank ids as item data,
 * whereas BankOf goes by position in the same list.
 */
#include "InputTargetBanks.h"

#include "CLumetraApp.h"
#include "Devolux.h"
#include "mfc/CComboBox.h"
#include "win32/Locale.h"

namespace InputTargetBanks {

std::vector<ItemMap> MakeBankList(int measurementType, int bankCount) {
    std::vector<ItemMap> banks;
    if (measurementType == 0) {
        for (int id = 0; id < bankCount; ++id) {
            ItemMap item;
            item.id = id;
            item.name = CString(formatInCLocale("<%d>", id + 1).c_str());
            banks.push_back(item);
        }
        return banks;
    }
    const CLumetraApp* app = GetLumetraApp();
    // Without the application object or its instrument control the list stays empty, and BankOf
    // then answers with an empty bank.
    if (app != nullptr && app->m_pDevolux != nullptr)
        app->m_pDevolux->getBankList(static_cast<enumBANK>(measurementType), banks);
    return banks;
}

void FillComboFromItemMaps(CComboBox& combo, const std::vector<ItemMap>& banks, int bankCount) {
    combo.ResetContent();
    for (const ItemMap& bank : banks) {
        const int index = combo.AddString(bank.name);
        combo.SetItemData(index, static_cast<DWORD_PTR>(bank.id));
    }
    combo.SetCurSel(0);
    combo.EnableWindow(banks.size() > 1 && bankCount > 1);
}

TargetPair BankOf(const std::vector<ItemMap>& banks, int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= banks.size()) return {0, CString()};
    const ItemMap& bank = banks[static_cast<std::size_t>(entry)];
    return {bank.id, bank.name};
}

}  // namespace InputTargetBanks
