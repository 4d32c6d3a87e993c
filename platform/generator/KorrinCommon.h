#pragma once
// The platform's common services of the instrument: device name, serial and stock number, simulation
// mode, installed hardware options, operation time and remote state. Values the components do not set
// come from the settings store, read on first use:
//
//   /Brantel/Hardware/DeviceName      device name until SetDevice ("PAVEX")
//   /Brantel/Hardware/SerialNo        serial number until SetSerialNo ("000000")
//   /Brantel/Hardware/StockNo         stock number, ident number and variant ("0000.0000.00")
//   /Brantel/Hardware/Simulation      true: no board is driven (true; this platform has only simulated boards)
//   /Brantel/Hardware/OperationTime   whole hours run before this process (0)
//
// All of it may be called from any thread. Texts are UTF-8.

#include <string>
#include <vector>

namespace KorrinCommon {

void SetDevice(const char* pszDevice);
std::string GetDevice();
void SetSerialNo(const char* pszSerialNo);
std::string GetSerialNo();
std::string GetStockNo();

bool IsSimulation();
// Whether a board is driven, for this process only: the stored setting stays as it is, so that a process
// that ends without a word leaves nothing behind. Reset returns to the stored setting.
void SetSimulation(bool bSimulation);

void SetHardwareOptionInstalled(int iOption, bool bInstalled = true);
bool OptionInstalled(int iOption);
std::vector<int> GetInstalledOptions();

// "<hours> h": the stored hours plus the whole hours since this process first asked (on the platform
// clock, win32/Clock.h).
std::string GetOperationTime();

// 0 local, 1 remote.
void SetRemoteState(int iState);
int GetRemoteState();
// How often SetRemoteState was called, for tests that check a component told the platform.
int GetRemoteStateCallCount();

// Forgets everything set and read; the next call reads the settings store again (a new test, a new host).
void Reset();

}  // namespace KorrinCommon
