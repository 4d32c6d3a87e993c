#include "NetworkSetup.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "ApplicationTracker.h"
#include "generator/BtError.h"
#include "generator/KorrinCommon.h"
#include "generator/PavexCommon.h"
#include "generator/PavexError.h"
#include "generator/Tsrelocommon.h"
#include "generator/database/CDbParStringScalar.h"
#include "win32/ComputerName.h"
#include "win32/IpHelper.h"
#include "win32/Module.h"
#include "win32/Registry.h"
#include "win32/Winsock.h"

namespace {

constexpr const char* kFullComputerName = "Setup:Communication:FullComputerName";
constexpr const char* kIpAddress = "Setup:Communication:IpAddress";
constexpr const char* kSubnetMask = "Setup:Communication:SubnetMask";
constexpr const char* kGateway = "Setup:Communication:Gateway";
constexpr const char* kAddressType = "Setup:Communication:AddressType";
constexpr const char* kSerialNo = "Setup:InfoHardware:SerialNo";

constexpr const char* kHardwareKey = "SOFTWARE\\Brantel\\Hardware";
constexpr DWORD kDeviceNameBytes = 200;
constexpr DWORD kComputerNameChars = 100;

// The error each current application reports after a rename.
constexpr int kRenamedAvPlayer = PavexError::ERR_AVPLAYER_COMPUTER_NAME;
constexpr int kRenamedAvGenerator = PavexError::ERR_AVGENERATOR_COMPUTER_NAME;
constexpr int kRenamedTsPlayer = 303087;

constexpr const char* kNoAddress = "---";

constexpr COMPUTER_NAME_FORMAT kRenamedFormats[] = {
    ComputerNameNetBIOS,         ComputerNameDnsHostname,         ComputerNameDnsFullyQualified,
    ComputerNamePhysicalNetBIOS, ComputerNamePhysicalDnsHostname, ComputerNamePhysicalDnsFullyQualified};

struct LibraryDeleter {
    void operator()(HINSTANCE__* module) const { FreeLibrary(module); }
};

bool IsValidAddress(const char* pszAddress) {
    const in_addr_t address = inet_addr(pszAddress);
    return address != 0 && address != INADDR_NONE;
}

std::string DeviceName() {
    char buffer[kDeviceNameBytes] = {};
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kHardwareKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    DWORD type = 0;
    // One byte stays 0, so that a value filling the buffer still ends.
    DWORD size = kDeviceNameBytes - 1;
    if (RegQueryValueEx(key, "DeviceName", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        buffer[0] = '\0';
    RegCloseKey(key);
    return buffer;
}

std::string SerialNumber(const CTaNotification& notification) {
    CDbTaRead read;
    read.Attach(notification.Transaction());
    CDbParStringArray serialNo(read, CBtString(kSerialNo), 0);
    return serialNo.GetSize() > 0 ? serialNo.ValString(0).ToUtf8() : std::string();
}

// The computer takes the name when it sets the names it is known by: its NetBIOS name and its host name
// (the fully qualified formats are no names of their own and are refused anyway).
bool Rename(const std::u16string& name) {
    bool bNetBios = false;
    bool bHostName = false;
    for (COMPUTER_NAME_FORMAT format : kRenamedFormats) {
        const bool bSet = SetComputerNameExW(format, name.c_str()) != FALSE;
        if (format == ComputerNamePhysicalNetBIOS) bNetBios = bSet;
        if (format == ComputerNamePhysicalDnsHostname) bHostName = bSet;
    }
    return bNetBios && bHostName;
}

void WriteAdapter(CDbTaWrite& transaction, const char* pszAddress, const char* pszMask, const char* pszGateway,
                  const char* pszType) {
    CDbParStringScalar(transaction, CBtString(kIpAddress), 0).SetVal(pszAddress);
    CDbParStringScalar(transaction, CBtString(kSubnetMask), 0).SetVal(pszMask);
    CDbParStringScalar(transaction, CBtString(kGateway), 0).SetVal(pszGateway);
    CDbParStringScalar(transaction, CBtString(kAddressType), 0).SetVal(pszType);
}

void ReportRename() {
    switch (PavexCommon::GetCurrentApplication()) {
    case ApplicationTracker::kAvPlayer: PavexCommon::SetError(kRenamedAvPlayer); break;
    case ApplicationTracker::kAvGenerator: PavexCommon::SetError(kRenamedAvGenerator); break;
    case ApplicationTracker::kTsPlayer: Tsrelocommon::SetError(kRenamedTsPlayer); break;
    default: break;
    }
}

}  // namespace

void RefreshNetworkSettings(CDbTaWrite& transaction) {
    char hostName[128] = {};
    if (winsock::gethostname(hostName, static_cast<int>(sizeof hostName)) == 0)
        CDbParStringScalar(transaction, CBtString(kFullComputerName), 0).SetVal(hostName);

    const std::unique_ptr<HINSTANCE__, LibraryDeleter> library(LoadLibrary("IPHLPAPI.DLL"));
    if (library == nullptr)
        return;
    const auto getAdaptersInfo = reinterpret_cast<PFN_GetAdaptersInfo>(
        reinterpret_cast<void*>(GetProcAddress(library.get(), "GetAdaptersInfo")));
    if (getAdaptersInfo == nullptr)
        return;

    ULONG size = 0;
    const DWORD sizing = getAdaptersInfo(nullptr, &size);
    // No adapter at all holds no address either: the values of one that held one are gone.
    if (sizing == ERROR_NO_DATA) {
        WriteAdapter(transaction, kNoAddress, kNoAddress, kNoAddress, kNoAddress);
        return;
    }
    if (sizing != ERROR_BUFFER_OVERFLOW)
        return;
    const std::unique_ptr<IP_ADAPTER_INFO[]> adapters(new (std::nothrow)
                                                          IP_ADAPTER_INFO[size / sizeof(IP_ADAPTER_INFO) + 1]);
    if (adapters == nullptr)
        ThrowError("pAdapterInfo == NULL", "NetworkSetup", __DATE__, __LINE__, false, "", E_OUTOFMEMORY);
    if (getAdaptersInfo(adapters.get(), &size) != NO_ERROR)
        return;

    const IP_ADAPTER_INFO* shown = nullptr;
    for (const IP_ADAPTER_INFO* adapter = adapters.get(); adapter != nullptr; adapter = adapter->Next) {
        if (IsValidAddress(adapter->IpAddressList.IpAddress.String))
            shown = adapter;
    }
    if (shown == nullptr) {
        WriteAdapter(transaction, kNoAddress, kNoAddress, kNoAddress, kNoAddress);
        return;
    }
    WriteAdapter(transaction, shown->IpAddressList.IpAddress.String, shown->IpAddressList.IpMask.String,
                 shown->GatewayList.IpAddress.String, shown->DhcpEnabled != 0 ? "DHCP ENABLED" : "DHCP DISABLED");
}

void SetDefaultComputerName(const CTaNotification& notification) {
    WCHAR current[kComputerNameChars] = {};
    DWORD size = kComputerNameChars;
    if (!GetComputerNameExW(ComputerNamePhysicalNetBIOS, current, &size))
        current[0] = 0;

    const std::string device = DeviceName();
    const std::string serialNo = SerialNumber(notification);
    const std::string name = "BT" + device + "-" + serialNo;
    std::u16string wideName;
    for (unsigned char c : name)
        wideName.push_back(c);
    if (wideName == std::u16string(current))
        return;

    // A name the computer does not take leaves it as it was and is no rename: whoever asked for it hears of
    // the refusal, whichever application is current. In simulation nothing is renamed and the rename is
    // reported as done.
    if (!KorrinCommon::IsSimulation() && !Rename(wideName)) {
        PavexCommon::SignalError(PavexError::ERR_COMPUTER_NAME_REFUSED);
        return;
    }
    ReportRename();
}
