#pragma once
// The concrete capability list a strategy fills.

#include <cstddef>
#include <vector>

#include "CapIterator.h"

class CapIteratorOperate : public CapIterator {
public:
    CapIteratorOperate() = default;
    // A copy starts its walk on the first item.
    CapIteratorOperate(const CapIteratorOperate& other);
    CapIteratorOperate& operator=(const CapIteratorOperate& other);
    ~CapIteratorOperate() override;

    void AddItem(const int& code, const CString& text);
    void Clear();

    void First() override;
    ItemMap Next() override;
    BOOL IsDone() override;
    int Size() override;
    CString Search(int code) override;

private:
    std::vector<ItemMap> m_items;
    std::size_t m_position = 0;
};
