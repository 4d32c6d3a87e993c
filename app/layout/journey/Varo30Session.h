#pragma once
// The application started as `lumetra --script` starts it, connected to the simulated instrument playing a
// Varo-30 (a spectroradiometer), with a clock the measurement dialog's timers run on without waiting.

#include <gtest/gtest.h>

#include "AutomatedAppTestSupport.h"
#include "mfc/CTime.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clock.h"

namespace layout_journey {

// The simulated instrument's connection dialog and its list of models.
constexpr UINT kDemoConnection = 4000;
constexpr int kDemoModels = 4001;

class Varo30Session : public shell_test::AutomatedAppTest {
protected:
    void SetUp() override {
        m_clock.setWallTime(static_cast<LONGLONG>(CTime(2026, 3, 2, 10, 15, 0).GetTime()) * 1000);
        AutomatedAppTest::SetUp();
        AfxSetOperator(&m_person);
        m_person.onDialog(kDemoConnection).selectText(kDemoModels, "Varo-30").click(IDOK);
        ASSERT_EQ(IntCall("ConnectInstrument", {shell_test::Int(0)}), -1);
    }

    ui::ScriptedOperator m_person;
    win32::ManualClock m_clock{100000};
    win32::ScopedClock m_useClock{m_clock};
};

}  // namespace layout_journey
