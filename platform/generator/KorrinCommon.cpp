/*
 * Keeps the device's identity, options and remote state in one process-wide record behind a mutex.
 * Every function takes g_lock and, apart from Reset, reaches the record through loaded, which
 * reads the stored settings on first use. Setters change the record in memory only, so Reset
 * discards their values and the next access reads the settings again.
 */
#include "generator/KorrinCommon.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "generator/SettingsStore.h"
#include "win32/Clock.h"

namespace KorrinCommon {

namespace {

struct State {
    bool bLoaded = false;
    std::string device;
    std::string serialNo;
    std::string stockNo;
    bool bSimulation = true;
    long long iStoredHours = 0;
    ULONGLONG iStartTicks = 0;
    std::vector<int> options;
    int iRemoteState = 0;
    int iRemoteStateCalls = 0;
};

std::mutex g_lock;
// Touched only under g_lock. The getters return copies, made before the lock is released.
State g_state;

// Caller holds g_lock.
State& loaded() {
    // Setters pass through here too: if one wrote to an unloaded record, the first later read
    // would overwrite its value with the stored setting.
    if (!g_state.bLoaded) {
        const CBtSettings settings;
        g_state.device = settings.value(kHardwareKey + "DeviceName", "PAVEX").toString().toStdString();
        g_state.serialNo = settings.value(kHardwareKey + "SerialNo", "000000").toString().toStdString();
        g_state.stockNo = settings.value(kHardwareKey + "StockNo", "0000.0000.00").toString().toStdString();
        g_state.bSimulation = settings.value(kHardwareKey + "Simulation", true).toBool();
        // A negative stored time counts as 0.
        g_state.iStoredHours = std::max(0LL, settings.value(kHardwareKey + "OperationTime", 0).toLongLong());
        // Running time is counted from the first access to the record, not from the start of the
        // process.
        g_state.iStartTicks = GetTickCount64();
        g_state.bLoaded = true;
    }
    return g_state;
}

}  // namespace

void SetDevice(const char* pszDevice) {
    std::lock_guard lock(g_lock);
    loaded().device = pszDevice != nullptr ? pszDevice : "";
}

std::string GetDevice() {
    std::lock_guard lock(g_lock);
    return loaded().device;
}

void SetSerialNo(const char* pszSerialNo) {
    std::lock_guard lock(g_lock);
    loaded().serialNo = pszSerialNo != nullptr ? pszSerialNo : "";
}

std::string GetSerialNo() {
    std::lock_guard lock(g_lock);
    return loaded().serialNo;
}

std::string GetStockNo() {
    std::lock_guard lock(g_lock);
    return loaded().stockNo;
}

bool IsSimulation() {
    std::lock_guard lock(g_lock);
    return loaded().bSimulation;
}

void SetSimulation(bool bSimulation) {
    std::lock_guard lock(g_lock);
    loaded().bSimulation = bSimulation;
}

void SetHardwareOptionInstalled(int iOption, bool bInstalled) {
    std::lock_guard lock(g_lock);
    std::vector<int>& options = loaded().options;
    const auto found = std::find(options.begin(), options.end(), iOption);
    // Adding only when absent keeps each option at most once, so a single erase is enough to
    // remove it. Installing 7 twice and removing it once leaves it not installed.
    if (bInstalled && found == options.end()) options.push_back(iOption);
    if (!bInstalled && found != options.end()) options.erase(found);
}

bool OptionInstalled(int iOption) {
    std::lock_guard lock(g_lock);
    const std::vector<int>& options = loaded().options;
    return std::find(options.begin(), options.end(), iOption) != options.end();
}

std::vector<int> GetInstalledOptions() {
    std::lock_guard lock(g_lock);
    return loaded().options;
}

std::string GetOperationTime() {
    std::lock_guard lock(g_lock);
    const State& state = loaded();
    // A clock swapped since the first call (a test's manual clock) may stand before the start.
    const ULONGLONG now = GetTickCount64();
    const ULONGLONG elapsed = now > state.iStartTicks ? now - state.iStartTicks : 0;
    // Ticks are milliseconds, 3600000 to the hour, and the division drops the started hour. With
    // 12 stored hours and 5400000 ms elapsed, 1 is added and the text is "13 h".
    const long long hours = state.iStoredHours + static_cast<long long>(elapsed / 3600000ULL);
    return std::to_string(hours) + " h";
}

void SetRemoteState(int iState) {
    std::lock_guard lock(g_lock);
    State& state = loaded();
    state.iRemoteState = iState;
    // Counts calls, not changes: setting the same state twice adds 2.
    ++state.iRemoteStateCalls;
}

int GetRemoteState() {
    std::lock_guard lock(g_lock);
    return loaded().iRemoteState;
}

int GetRemoteStateCallCount() {
    std::lock_guard lock(g_lock);
    return loaded().iRemoteStateCalls;
}

void Reset() {
    std::lock_guard lock(g_lock);
    // Clears bLoaded as well, so the next access reloads the settings and restarts the time count;
    // options and remote state return to empty and 0.
    g_state = State{};
}

}  // namespace KorrinCommon
