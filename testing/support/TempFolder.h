#pragma once
// A private, empty folder for one test, made under the system's temporary folder (or another) and removed
// with everything in it afterwards.

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

// `smallLetters`: the folder's own name has only small letters and digits, for a path a test types with
// xdotool, whose shift for a capital can reach a loaded program after the letter.
class TempFolder {
public:
    explicit TempFolder(const char* tag = "lumetra-test",
                        const std::filesystem::path& under = std::filesystem::temp_directory_path(),
                        bool smallLetters = false) {
        if (smallLetters) {
            m_path = makeOfSmallLetters(under / tag);
            return;
        }
        std::string pattern = (under / (std::string(tag) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    static std::filesystem::path makeOfSmallLetters(const std::filesystem::path& stem) {
        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::random_device seed;
        std::mt19937 pick(seed());
        std::uniform_int_distribution<int> letter(0, sizeof kLetters - 2);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = stem.string() + "-";
            for (int i = 0; i < 8; ++i) name += kLetters[letter(pick)];
            if (::mkdir(name.c_str(), 0700) == 0) return name;
            if (errno != EEXIST) break;
        }
        throw std::runtime_error("cannot make a temporary folder");
    }

    std::filesystem::path m_path;
};

}  // namespace testing_support
