/*
 * Turns a command number into its menu state and, for the instrument commands, into the operation
 * to run. FindAppCommandRule looks the number up in kRules, and ApplyAppCommandRule combines the
 * rule with conditions the caller has gathered. FindInstrumentCommand separately gives the status
 * text and the Devolux member function. The functions keep no state; each command in
 * kInstrumentCommands also has a row in kRules, which decides whether it is enabled.
 */
#include "AppCommandRules.h"

#include <array>

#include "Devolux.h"

namespace {

// A range with both ends included; a single command has first equal to last.
struct RuleEntry {
    UINT first;
    UINT last;
    AppCommandRule rule;
};

// The first range that holds the number wins, so a row overlapping an earlier one would have no
// effect for the shared numbers. The present ranges do not overlap, which leaves their order free.
constexpr std::array kRules = {
    RuleEntry{57600, 57600, AppCommandRule::Enabled},            // File New
    RuleEntry{57601, 57601, AppCommandRule::Enabled},            // File Open
    RuleEntry{57606, 57606, AppCommandRule::Disabled},           // print setup
    RuleEntry{57609, 57609, AppCommandRule::Disabled},           // print preview
    RuleEntry{10023, 10023, AppCommandRule::Enabled},            // starting options
    RuleEntry{10201, 10201, AppCommandRule::DisabledUnchecked},
    RuleEntry{10202, 10202, AppCommandRule::StatusWindow},
    RuleEntry{10204, 10204, AppCommandRule::Enabled},
    RuleEntry{10208, 10208, AppCommandRule::Enabled},            // welcome dialog
    RuleEntry{10318, 10318, AppCommandRule::NotDemo},            // communication settings
    RuleEntry{10303, 10303, AppCommandRule::ConnectedNotDemo},   // instrument settings
    RuleEntry{10316, 10316, AppCommandRule::ConnectedSetWhite},  // white-calibration data
    RuleEntry{10313, 10313, AppCommandRule::ConnectedDeleteData},
    RuleEntry{10317, 10317, AppCommandRule::ConnectedOption},
    RuleEntry{10304, 10312, AppCommandRule::Disabled},           // the documents' measuring commands
    RuleEntry{10314, 10315, AppCommandRule::DisabledUnchecked},  // the documents' remote commands
    RuleEntry{10507, 10507, AppCommandRule::Enabled},            // options
    RuleEntry{57664, 57664, AppCommandRule::Enabled},            // about
};

constexpr std::array kInstrumentCommands = {
    InstrumentCommand{10318, 12017, &Devolux::setupCommunication},
    InstrumentCommand{10303, 12017, &Devolux::setupInstrument},
    InstrumentCommand{10313, 12025, &Devolux::deleteInstrumentData},
    InstrumentCommand{10316, 12021, &Devolux::setupWhiteCalibrationData},
    InstrumentCommand{10317, 12022, &Devolux::doInstrumentOption},
};

}  // namespace

std::optional<AppCommandRule> FindAppCommandRule(UINT command) {
    for (const RuleEntry& entry : kRules)
        if (command >= entry.first && command <= entry.last) return entry.rule;
    // No rule is different from Disabled: 10312 is found and disabled, while 10319 lies in no
    // range and gives nullopt.
    return std::nullopt;
}

AppCommandState ApplyAppCommandRule(AppCommandRule rule, const AppCommandConditions& c) {
    // Shared by the four Connected rules. NotDemo leaves it out, so the communication settings are
    // enabled without a connection.
    const bool instrument = c.connected && !c.demo;
    switch (rule) {
    case AppCommandRule::Enabled: return {true, std::nullopt};
    case AppCommandRule::Disabled: return {false, std::nullopt};
    case AppCommandRule::DisabledUnchecked: return {false, 0};
    case AppCommandRule::StatusWindow: return {true, c.statusWindowVisible ? 1 : 0};
    case AppCommandRule::NotDemo: return {!c.demo, std::nullopt};
    case AppCommandRule::ConnectedNotDemo: return {instrument, std::nullopt};
    case AppCommandRule::ConnectedSetWhite: return {instrument && c.setWhite, std::nullopt};
    case AppCommandRule::ConnectedDeleteData: return {instrument && c.deleteData, std::nullopt};
    case AppCommandRule::ConnectedOption: return {instrument && c.option, std::nullopt};
    }
    // Each enumerator returns above, so only a value outside the enumeration gets here; it yields
    // the default state, enabled with the check mark left alone.
    return {};
}

// The pointer leads into the constant table: it stays valid for the whole run and the caller must
// not delete it.
const InstrumentCommand* FindInstrumentCommand(UINT command) {
    for (const InstrumentCommand& entry : kInstrumentCommands)
        if (entry.command == command) return &entry;
    return nullptr;
}
