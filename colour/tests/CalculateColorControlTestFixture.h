#pragma once
// A calculator under test: the user illuminants live in a fresh data folder, and the thread's locale,
// which a calculator switches to the user's, is given back afterwards.

#include <clocale>
#include <string>
#include <vector>

#include "CalculateColorControl.h"
#include "ItemIterator.h"
#include "TempHomeTest.h"
#include "win32/Locale.h"

class CalculatorTest : public testing_support::TempHomeTest {
protected:
    void TearDown() override {
        setThreadLocale(LC_ALL, "C");
        TempHomeTest::TearDown();
    }
};

// The iterator the application hands over: a list of (id, name) walked from the front.
class ListIterator : public ItemIterator {
public:
    explicit ListIterator(std::vector<int> ids) : m_ids(std::move(ids)) {}
    void First() override { m_position = 0; }
    ItemMap Next() override {
        ItemMap entry;
        entry.id = m_ids.at(m_position++);
        ++nextCalls;
        return entry;
    }
    bool IsDone() const override { return m_position >= m_ids.size(); }

    int nextCalls = 0;

private:
    std::vector<int> m_ids;
    std::size_t m_position = 0;
};
