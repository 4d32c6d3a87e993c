#pragma once
// A private, empty data folder for one test: LUMETRA_HOME and PAVEX_HOME point at it while the object
// lives, and it is removed with everything in it afterwards; the two variables get their earlier values
// back.

#include <filesystem>
#include <string>

#include "ScopedVariable.h"
#include "TempFolder.h"

namespace testing_support {

class TempHome {
public:
    explicit TempHome(const char* tag = "lumetra-test", bool smallLetters = false)
        : m_folder(tag, std::filesystem::temp_directory_path(), smallLetters), m_lumetra("LUMETRA_HOME", m_folder.path().string()),
          m_pavex("PAVEX_HOME", m_folder.path().string()) {}

    const std::filesystem::path& path() const { return m_folder.path(); }
    std::filesystem::path operator/(const std::string& name) const { return m_folder / name; }

private:
    // Declared first, so that it is removed after the variables are restored.
    TempFolder m_folder;
    ScopedVariable m_lumetra;
    ScopedVariable m_pavex;
};

}  // namespace testing_support
