#pragma once
// The chosen-items list of the item selection dialog as data: the four moves of its selected entries and
// the change between the items a document had and the ones chosen.

#include <vector>

#include "ItemMap.h"
#include "mfc/CString.h"

struct ChosenEntry {
    CString text;
    int code = 0;
    bool selected = false;
};

namespace ItemSelectionOrder {

// Each keeps its entries' texts, codes and selections; a block already at its end stays.
void MoveToTop(std::vector<ChosenEntry>& entries);
void MoveUp(std::vector<ChosenEntry>& entries);
void MoveDown(std::vector<ChosenEntry>& entries);
void MoveToBottom(std::vector<ChosenEntry>& entries);

// 0: the same codes in the same order; 2: only removed or reordered; 1: some code is new, or there are
// more chosen than initial items.
int ChangeCode(const std::vector<ItemMap>& initial, const std::vector<ItemMap>& chosen);

}  // namespace ItemSelectionOrder
