#pragma once
// The kit of the dialog tests: the application around a document (ZeltLumetra as the resource module, a
// private profile, the main frame), the scripted operator in the person's place, a clock whose calendar
// time a test sets, and the switch to a German user (decimal comma, de_DE.UTF-8).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DocumentTestSupport.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CTime.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clock.h"
#include "win32/Dialogs.h"
#include "win32/Locale.h"
#include "win32/Window.h"

namespace dialog_test {

// While it lives, the calling thread and the user's settings follow de_DE.UTF-8.
class GermanUser {
public:
    GermanUser() {
        if (const char* previous = std::getenv("LC_ALL")) m_previous = previous;
        if (setThreadLocale(LC_ALL, "de_DE.UTF-8") == nullptr) return;
        ::setenv("LC_ALL", "de_DE.UTF-8", 1);
        m_entered = true;
    }
    ~GermanUser() {
        if (!m_entered) return;
        setThreadLocale(LC_ALL, "C");
        if (m_previous)
            ::setenv("LC_ALL", m_previous->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }
    GermanUser(const GermanUser&) = delete;
    GermanUser& operator=(const GermanUser&) = delete;
    // False when de_DE.UTF-8 is not installed.
    bool entered() const { return m_entered; }

private:
    std::optional<std::string> m_previous;
    bool m_entered = false;
};

class DialogTest : public document_test::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        AfxSetOperator(&op);
        SetWallTime(2026, 12, 13, 9, 41, 7);
    }
    void TearDown() override {
        AfxSetOperator(nullptr);
        DocumentTest::TearDown();
    }

    // The local calendar time of the clock.
    void SetWallTime(int year, int month, int day, int hour, int minute, int second) {
        clock.setWallTime(static_cast<LONGLONG>(CTime(year, month, day, hour, minute, second).GetTime()) * 1000);
    }

    // The ids of the message boxes shown, a formatted one by its help id.
    static std::vector<UINT> MessageIds() {
        std::vector<UINT> ids;
        for (const auto& record : AfxGetMessageBoxRecords()) ids.push_back(record.textId != 0 ? record.textId : record.helpId);
        return ids;
    }

    static std::string ControlText(HWND dialog, int id) {
        char text[512] = {};
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }
    static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

    win32::ManualClock clock;
    win32::ScopedClock useClock{clock};
    ui::ScriptedOperator op;
};

}  // namespace dialog_test
