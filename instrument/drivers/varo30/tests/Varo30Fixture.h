#pragma once
// A Varo-30 strategy talking to the simulated instrument over a pseudo-terminal, with its registry and data
// folder in a fresh home, the platform clock driven by hand (the driver's waits cost no time and can be read
// back) and the scripted operator at the dialogs. The strategy is built directly (not through getInstance),
// so that each test has its own.

#include <gtest/gtest.h>
#include <locale.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempHome.h"
#include "ZeltVaro30.h"
#include "portavel/HostConnection.h"
#include "ui/ScriptedOperator.h"
#include "varo30/Varo30Simulator.h"
#include "win32/Clock.h"

class Varo30UnderTest : public ZeltVaro30 {
public:
    bool isPortOpen() const { return connection->isOpen(); }
    bool errorsVisible() const { return errorVisible; }
    HostConnection& link() { return *connection; }
    // Every exchange then passes `link` first; it must pass them on to the port.
    void interposeLink(HostConnection* link) { connection = link; }
};

// The codes of a capability list, in order.
std::vector<int> codesOf(CapIterator* list);

// While it lives the test's thread, where the driver runs, formats numbers with a decimal comma; what goes
// to and comes from the instrument must not notice. The simulator's thread keeps its own locale.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool active() const { return m_locale != static_cast<locale_t>(nullptr); }

private:
    locale_t m_locale;
    locale_t m_previous = LC_GLOBAL_LOCALE;
};

// A window of the test thread standing for a measurement's progress window: it writes down the progress
// messages it gets (1524, 1525) with the platform clock's time, and may answer them.
class ProgressProbe {
public:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        ULONGLONG at;  // the platform clock when it came
    };

    ProgressProbe();
    ~ProgressProbe();
    ProgressProbe(const ProgressProbe&) = delete;
    ProgressProbe& operator=(const ProgressProbe&) = delete;

    HWND hwnd() const { return m_hwnd; }
    std::vector<Message> received(UINT message) const;

    std::vector<Message> messages;
    // Called for each message after it was written down.
    std::function<void(const Message&)> onMessage;

private:
    static LRESULT procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
};

class Varo30Test : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void createStrategy();
    // Connects and forgets the connection's exchanges and message boxes.
    void connect();
    // The connection library's time-out for every new link, so that silence ends soon.
    static void setLinkTimeout(DWORD seconds);
    // The driver's folder in the test's home, made when missing, and a file in it.
    std::string systemFolder() const;
    std::string systemFile(const std::string& name) const { return systemFolder() + name; }
    // The whole text of a file; "(missing)" when there is none.
    static std::string fileText(const std::string& path);
    static void writeFile(const std::string& path, const std::string& bytes);

    std::vector<std::string> transcript() const { return m_sim->kit().transcriptLines(); }
    std::vector<std::string> commands() const { return m_sim->kit().commands(); }
    void forget();  // the transcript and the message boxes so far
    static std::vector<std::string> messageBoxTexts();

    // Registry values of the application key.
    static std::string readString(const char* section, const char* value);
    static int readInt(const char* section, const char* value, int defaultValue);
    static void writeString(const char* section, const char* value, const std::string& text);
    static void writeInt(const char* section, const char* value, int number);

    varo30sim::Varo30Simulator& sim() { return *m_sim; }
    Varo30UnderTest& strategy() { return *m_strategy; }
    ui::ScriptedOperator& person() { return m_operator; }
    win32::ManualClock& clock() { return m_clock; }
    const testing_support::TempHome& home() const { return m_home; }

private:
    testing_support::TempHome m_home{"varo30-test"};
    win32::ManualClock m_clock;
    win32::ScopedClock m_clockInstalled{m_clock};
    std::unique_ptr<varo30sim::Varo30Simulator> m_sim;
    std::unique_ptr<Varo30UnderTest> m_strategy;
    ui::ScriptedOperator m_operator;
    std::unique_ptr<ui::ScopedOperator> m_installed;
};
