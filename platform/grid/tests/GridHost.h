#pragma once
// A grid window in a plain popup host, 400 x 300 pixels, for the grid tests.

#include <gtest/gtest.h>

#include "grid/CGXGridWnd.h"

class GridHost : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 1000));
    }
    void TearDown() override {
        m_grid.DestroyWindow();
        m_host.DestroyWindow();
    }

    CWnd m_host;
    CGXGridWnd m_grid;
};
