#pragma once
// What the driver's screen tests share: the program's own screen, the windows it shows, and the simulated
// body with the strategy on the platform's real clock and the person at the screen in place of the scripted
// operator.

#include <string>

#include "Varo20Fixture.h"
#include "ui/ScreenOperator.h"
#include "win32/WinTypes.h"

namespace ui::detail {
class ScreenWindow;
}

namespace varo20_screen {

// The screen's window of a top-level window; null while it has none.
ui::detail::ScreenWindow* screenWindowOf(HWND top);
// Its X window id; 0 while it has none.
unsigned long windowIdOf(HWND top);
// The thread's top-level window of that title while the screen shows it; null otherwise.
HWND shownWindowTitled(const std::string& title);
std::string itemText(HWND dialog, int id);
bool ended(HWND dialog);

}  // namespace varo20_screen

class Varo20OnScreen : public Varo20Test {
protected:
    Varo20OnScreen() : Varo20Test(false) {}
    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
    }
    ui::ScreenOperator m_screenPerson;
    ui::ScopedOperator m_screenPersonInstalled{m_screenPerson};
};
