#pragma once
// Points LUMETRA_HOME at a fresh folder for one test and removes it afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TempHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tintoric-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        ::setenv("LUMETRA_HOME", m_folder.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("LUMETRA_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    std::filesystem::path folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};
