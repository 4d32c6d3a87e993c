#pragma once
// A Varo-20 strategy talking to simulated bodies over pseudo-terminals, with its registry in a fresh home
// folder, the platform clock driven by hand (the driver's waits cost no time and can be read back) and
// the scripted operator at the dialogs. The strategy is built directly (not through getInstance), so that
// each test has its own.

#include <gtest/gtest.h>
#include <locale.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MessageProbe.h"
#include "TempHome.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"
#include "portavel/HostConnection.h"
#include "ui/ScriptedOperator.h"
#include "varo20/Varo20Simulator.h"
#include "win32/Clock.h"
#include "win32/ControlMessages.h"
#include "win32/Dialogs.h"
#include "win32/Window.h"

// The entries of a dialog's combo box, in order.
inline std::vector<std::string> entriesOf(HWND dialog, int id) {
    std::vector<std::string> entries;
    const HWND box = GetDlgItem(dialog, id);
    const auto count = static_cast<int>(SendMessage(box, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[128] = {};
        SendMessage(box, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

class Varo20UnderTest : public ZeltVaro20Pro {
public:
    bool isPortOpen() const { return connection->isOpen(); }
    bool errorsVisible() const { return errorVisible; }
    InstrumentState& state() { return instrumentState; }
    // The instrument state as the remote thread left it after its last cycle (it holds the lock for each).
    InstrumentState stateBetweenPolls() {
        remoteLock.Lock();
        const InstrumentState kept = instrumentState;
        remoteLock.Unlock();
        return kept;
    }
    HostConnection& link() { return *connection; }
    static std::vector<int> codesOf(CapIterator* list);
};

// While it lives the test's thread, where the driver runs, formats numbers with a decimal comma; what goes
// to and comes from the instrument must not notice. The simulator's thread keeps its own locale.
class CommaLocale {
public:
    CommaLocale() : m_locale(newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr))) {
        if (m_locale != static_cast<locale_t>(nullptr))
            m_previous = uselocale(m_locale);
    }
    ~CommaLocale() {
        if (m_locale != static_cast<locale_t>(nullptr)) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool active() const { return m_locale != static_cast<locale_t>(nullptr); }

private:
    locale_t m_locale;
    locale_t m_previous = LC_GLOBAL_LOCALE;
};

using testing_support::MessageProbe;

class Varo20Test : public testing::Test {
protected:
    // Without the manual clock the platform's real clock runs: the remote thread's tests wait for real.
    explicit Varo20Test(bool manualClock = true);

    void SetUp() override;
    void TearDown() override;

    // The strategy a test works with; a test may hand in its own kind.
    virtual std::unique_ptr<Varo20UnderTest> makeStrategy() { return std::make_unique<Varo20UnderTest>(); }
    // Attaches that many bodies (serials 40000011, 40000022, ...) and builds the strategy anew.
    void attach(int count);
    // One body attached and connected; its exchanges so far and the message boxes forgotten.
    void connectOne();
    void createStrategy();

    varo20sim::Varo20Simulator& body(int index = 0) { return *m_bodies.at(static_cast<std::size_t>(index)); }
    std::vector<std::string> transcript(int index = 0) { return body(index).kit().transcriptLines(); }
    std::vector<std::string> commands(int index = 0) { return body(index).kit().commands(); }
    // The commands that wrote measuring settings (lens, speed, synchronisation, channel), in order.
    std::vector<std::string> settingWrites(int index = 0);
    void forget();  // the transcripts and message boxes so far
    static std::vector<std::string> messageBoxTexts();

    Varo20UnderTest& strategy() { return *m_strategy; }
    win32::ManualClock& clock() { return m_clock; }
    ui::ScriptedOperator& person() { return m_operator; }

private:
    testing_support::TempHome m_home{"varo20-test"};
    win32::ManualClock m_clock;
    std::optional<win32::ScopedClock> m_clockInstalled;
    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_operatorInstalled{m_operator};
    std::vector<std::unique_ptr<varo20sim::Varo20Simulator>> m_bodies;
    std::unique_ptr<Varo20UnderTest> m_strategy;
};
