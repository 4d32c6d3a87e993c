#pragma once
// While it lives, a page is writing its own controls: the notifications this causes are not a person's
// changes. Counted, so writes may nest.

namespace graphfw {

class PageWrite {
public:
    PageWrite(int& counter, bool active) : m_counter(active ? &counter : nullptr) {
        if (m_counter != nullptr) ++*m_counter;
    }
    ~PageWrite() {
        if (m_counter != nullptr) --*m_counter;
    }
    PageWrite(const PageWrite&) = delete;
    PageWrite& operator=(const PageWrite&) = delete;

private:
    int* m_counter;
};

}  // namespace graphfw
