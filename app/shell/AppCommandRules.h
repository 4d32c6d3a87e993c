#pragma once
// The commands the application object answers when no window or document takes them first, each with its
// enable rule, and the instrument commands that open the driver's own dialogs through the instrument
// control.

#include <optional>

#include "win32/WinTypes.h"

class Devolux;

enum class AppCommandRule {
    Enabled,
    Disabled,
    DisabledUnchecked,
    // Enabled, checked while the instrument status window is visible.
    StatusWindow,
    // Enabled unless in demonstration mode.
    NotDemo,
    // Connected and not in demonstration mode ...
    ConnectedNotDemo,
    // ... and the instrument's white-calibration data can be set.
    ConnectedSetWhite,
    // ... and the instrument holds data that can be deleted.
    ConnectedDeleteData,
    // ... and the instrument has an option dialog.
    ConnectedOption,
};

// What the rules look at.
struct AppCommandConditions {
    bool connected = false;
    bool demo = false;
    bool setWhite = false;
    bool deleteData = false;
    bool option = false;
    bool statusWindowVisible = false;
};

struct AppCommandState {
    bool enabled = true;
    // The check mark the rule sets; none when the rule leaves it alone.
    std::optional<int> check;
};

// The rule of a command of the application object; none for a command it does not answer.
std::optional<AppCommandRule> FindAppCommandRule(UINT command);
AppCommandState ApplyAppCommandRule(AppCommandRule rule, const AppCommandConditions& conditions);

// One instrument command: the status text shown while it runs and the instrument control's operation.
struct InstrumentCommand {
    UINT command;
    UINT statusText;
    int (Devolux::*operation)();
};

// Null for a command that is not an instrument command.
const InstrumentCommand* FindInstrumentCommand(UINT command);
