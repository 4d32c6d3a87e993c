#pragma once
// A grid window (of the test's grid class) filling a plain popup host, for the grid tests.

#include <gtest/gtest.h>

#include "grid/CGXGridWnd.h"

template <class Grid, int Width = 400, int Height = 300>
class GridHostOf : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, Width, Height, nullptr, nullptr));
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, Width, Height), &m_host, 1000));
    }
    void TearDown() override {
        m_grid.DestroyWindow();
        m_host.DestroyWindow();
    }

    CWnd m_host;
    Grid m_grid;
};

using GridHost = GridHostOf<CGXGridWnd>;
