#pragma once
// What several tests of the instrument control share: a temporary home folder for the registry and the
// profile, and the texts of the message boxes shown.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempHome.h"
#include "mfc/AfxMessageBox.h"

// A fresh data folder for the object's lifetime.
class TemporaryHome : public testing_support::TempHome {
public:
    TemporaryHome() : testing_support::TempHome("devolux-test") {}
    bool made() const { return !path().empty(); }
};

inline std::vector<CString> messageBoxTexts() {
    std::vector<CString> texts;
    for (const auto& box : AfxGetMessageBoxRecords()) {
        texts.push_back(box.text);
    }
    return texts;
}
