#pragma once
// What the two target input dialogs share about banks: the list of banks offered for a measurement type,
// its combo box, the bank each entry carries and which entries are handed to the document.

#include <utility>
#include <vector>

#include "ItemMap.h"
#include "mfc/CString.h"

class CComboBox;

// A bank as the document stores it with a target: id and name.
using TargetPair = std::pair<int, CString>;

namespace InputTargetBanks {

// The instrument control's banks of the measurement type; for type 0 one item per bank, ids 0 .. count - 1,
// named "<1>", "<2>", ...
std::vector<ItemMap> MakeBankList(int measurementType, int bankCount);
// Every item in order (text the name, data the id), item 0 selected; enabled only with more than one item
// and more than one bank.
void FillComboFromItemMaps(CComboBox& combo, const std::vector<ItemMap>& banks, int bankCount);
// The bank of entry k: item k of the list, or an empty bank (id 0, no name) where the list has none.
TargetPair BankOf(const std::vector<ItemMap>& banks, int entry);
// Only the entries of the document's banks are handed out: 0 .. last.
inline bool IsHandedOut(int entry, int lastEntry) { return entry >= 0 && entry <= lastEntry; }
// Entries exist for 0 .. 4 and every further bank.
inline int EntryCountFor(int lastEntry) { return lastEntry + 1 > 5 ? lastEntry + 1 : 5; }

}  // namespace InputTargetBanks
