#pragma once
// A private, empty data folder for one test: LUMETRA_HOME and PAVEX_HOME point at it while the object
// lives, and it is removed with everything in it afterwards.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

namespace testing_support {

class TempHome {
public:
    explicit TempHome(const char* tag = "lumetra-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(tag) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary data folder");
        m_path = pattern;
        remember("LUMETRA_HOME", m_lumetra);
        remember("PAVEX_HOME", m_pavex);
        ::setenv("LUMETRA_HOME", m_path.c_str(), 1);
        ::setenv("PAVEX_HOME", m_path.c_str(), 1);
    }
    ~TempHome() {
        restore("LUMETRA_HOME", m_lumetra);
        restore("PAVEX_HOME", m_pavex);
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    static void remember(const char* name, std::optional<std::string>& slot) {
        if (const char* value = std::getenv(name)) slot = value;
    }
    static void restore(const char* name, const std::optional<std::string>& slot) {
        if (slot) ::setenv(name, slot->c_str(), 1);
        else ::unsetenv(name);
    }

    std::filesystem::path m_path;
    std::optional<std::string> m_lumetra;
    std::optional<std::string> m_pavex;
};

}  // namespace testing_support
