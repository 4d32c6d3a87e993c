#pragma once
// A Varo-10A strategy talking to the simulated meter over a pseudo-terminal, with its registry in a fresh
// home folder and a scripted operator in front of its dialogs. The strategy is built directly (not through
// getInstance), so that each test has its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempHome.h"
#include "ZeltVaro10.h"
#include "mfc/CString.h"
#include "ui/ScriptedOperator.h"
#include "varo10/Varo10Simulator.h"
#include "win32/WinTypes.h"

class Varo10UnderTest : public ZeltVaro10 {
public:
    bool isPortOpen() const;
    bool errorsVisible() const { return errorVisible; }
};

// The codes of a capability list, in order.
std::vector<int> codesOf(CapIterator* list);

// The module of the driver library: its dialogs and texts are found through it.
HMODULE driverModule();

class Varo10Test : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void createStrategy();
    // Connects and forgets the connection's exchanges and message boxes.
    void connect();
    // Method (1 or 2) with the application's observer and illuminant, state refreshed.
    void prepareCalibration(int method, int observer, int illuminant);

    std::vector<std::string> transcript() const { return m_sim->kit().transcriptLines(); }
    std::vector<std::string> commands() const { return m_sim->kit().commands(); }
    static std::vector<CString> messageBoxTexts();

    // One measurement through the progress window (corrected for methods 1 and 2): its X, Y, Z.
    std::vector<double> measureCorrected();
    // "0CalibWhite" to "2CalibWhite".
    static std::vector<std::string> whiteValuesInRegistry();

    // Registry values of the application key.
    static int readInt(const char* section, const char* value, int defaultValue);
    static std::string readString(const char* section, const char* value);
    static void writeString(const char* section, const char* value, const std::string& text);

    varo10sim::Varo10Simulator& sim() { return *m_sim; }
    Varo10UnderTest& strategy() { return *m_strategy; }
    ui::ScriptedOperator& person() { return m_operator; }
    // A window for doMeasurement: with one, methods 1 and 2 are corrected.
    HWND progressWindow() const { return m_progress; }

private:
    testing_support::TempHome m_home{"varo10-test"};
    std::unique_ptr<varo10sim::Varo10Simulator> m_sim;
    std::unique_ptr<Varo10UnderTest> m_strategy;
    ui::ScriptedOperator m_operator;
    std::unique_ptr<ui::ScopedOperator> m_installed;
    HWND m_progress = nullptr;
};

// While it lives, the user's locale is German (comma decimals) and the calling thread uses it, as the
// strategy and the colour library make it do. Inactive when the locale is not generated.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool active() const { return m_active; }

private:
    bool m_active = false;
};

// The text of a control of an open dialog.
std::string controlText(HWND dialog, int controlId);
// The three value edits of the white calibration dialog.
std::vector<std::string> shownValues(HWND dialog);
