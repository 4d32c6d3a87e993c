#pragma once
// What several tests of the instrument control share: a temporary home folder for the registry and the
// profile, and the texts of the message boxes shown.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mfc/AfxMessageBox.h"

// LUMETRA_HOME points at a fresh folder for the object's lifetime.
class TemporaryHome {
public:
    TemporaryHome() {
        char pattern[] = "/tmp/devolux-test-XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            m_path = pattern;
            setenv("LUMETRA_HOME", m_path.c_str(), 1);
        }
    }
    ~TemporaryHome() {
        unsetenv("LUMETRA_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    bool made() const { return !m_path.empty(); }

private:
    std::string m_path;
};

inline std::vector<CString> messageBoxTexts() {
    std::vector<CString> texts;
    for (const auto& box : AfxGetMessageBoxRecords()) {
        texts.push_back(box.text);
    }
    return texts;
}
