#pragma once
// A test fixture whose every test runs with a private, empty data folder (testing_support::TempHome).

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "TempHome.h"

namespace testing_support {

class TempHomeTest : public ::testing::Test {
protected:
    void SetUp() override { m_home.emplace(); }
    void TearDown() override { m_home.reset(); }
    std::filesystem::path folder() const { return m_home->path(); }

private:
    std::optional<TempHome> m_home;
};

}  // namespace testing_support
