#pragma once
// The list panel's tree item of an entry number, searched through the whole tree; null when none has it.

#include <vector>

#include "mfc/CTreeCtrl.h"

namespace shell_test {

inline HTREEITEM treeItemOfEntry(CTreeCtrl& tree, int entry) {
    std::vector<HTREEITEM> open{tree.GetRootItem()};
    while (!open.empty()) {
        HTREEITEM item = open.back();
        open.pop_back();
        for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
            if (static_cast<int>(tree.GetItemData(item)) == entry) return item;
            open.push_back(tree.GetChildItem(item));
        }
    }
    return nullptr;
}

}  // namespace shell_test
