#pragma once
// The IP helper library (IPHLPAPI.DLL) as a built-in module: GetAdaptersInfo, reached through
// LoadLibrary("IPHLPAPI.DLL") and GetProcAddress, and the structures it fills.
//
// The adapters are this computer's network interfaces except loopback (Windows leaves it out too), in the
// order the system lists them: the IPv4 addresses and masks of each (getifaddrs; "0.0.0.0" for an interface
// without one), the gateway of its default route (/proc/net/route; "0.0.0.0" for none) and its hardware
// address. Linux keeps no portable record of whether an address came from DHCP, so the flag is read where
// Windows keeps it, in the registry: HKEY_LOCAL_MACHINE
// "SYSTEM\CurrentControlSet\Services\Tcpip\Parameters\Interfaces\<adapter name>", DWORD "EnableDHCP" (0 when
// absent).

#include <ctime>
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "win32/WinError.h"
#include "win32/WinTypes.h"

#ifndef ERROR_BUFFER_OVERFLOW
#define ERROR_BUFFER_OVERFLOW 111L
#endif
#ifndef ERROR_NO_DATA
#define ERROR_NO_DATA 232L
#endif

constexpr int MAX_ADAPTER_NAME_LENGTH = 256;
constexpr int MAX_ADAPTER_DESCRIPTION_LENGTH = 128;
constexpr int MAX_ADAPTER_ADDRESS_LENGTH = 8;

constexpr UINT MIB_IF_TYPE_OTHER = 1;
constexpr UINT MIB_IF_TYPE_ETHERNET = 6;
constexpr UINT MIB_IF_TYPE_LOOPBACK = 24;
constexpr UINT IF_TYPE_IEEE80211 = 71;

struct IP_ADDRESS_STRING {
    char String[4 * 4];
};
using IP_MASK_STRING = IP_ADDRESS_STRING;

struct IP_ADDR_STRING {
    IP_ADDR_STRING* Next;
    IP_ADDRESS_STRING IpAddress;
    IP_MASK_STRING IpMask;
    DWORD Context;
};

struct IP_ADAPTER_INFO {
    IP_ADAPTER_INFO* Next;
    DWORD ComboIndex;
    char AdapterName[MAX_ADAPTER_NAME_LENGTH + 4];
    char Description[MAX_ADAPTER_DESCRIPTION_LENGTH + 4];
    UINT AddressLength;
    BYTE Address[MAX_ADAPTER_ADDRESS_LENGTH];
    DWORD Index;
    UINT Type;
    UINT DhcpEnabled;
    IP_ADDR_STRING* CurrentIpAddress;
    IP_ADDR_STRING IpAddressList;
    IP_ADDR_STRING GatewayList;
    IP_ADDR_STRING DhcpServer;
    BOOL HaveWins;
    IP_ADDR_STRING PrimaryWinsServer;
    IP_ADDR_STRING SecondaryWinsServer;
    std::time_t LeaseObtained;
    std::time_t LeaseExpires;
};

// Fills the caller's buffer with the linked list of adapters (all of it inside the buffer): NO_ERROR;
// ERROR_BUFFER_OVERFLOW with *pOutBufLen set to the size needed when the buffer is null or too small;
// ERROR_NO_DATA when the computer has no adapter; ERROR_INVALID_PARAMETER for a null size.
DWORD GetAdaptersInfo(IP_ADAPTER_INFO* pAdapterInfo, ULONG* pOutBufLen);
using PFN_GetAdaptersInfo = DWORD (*)(IP_ADAPTER_INFO* pAdapterInfo, ULONG* pOutBufLen);

// One adapter as the system (or a test) describes it; texts longer than their field are cut.
struct NetworkAdapter {
    std::string name;
    std::string description;
    // Dotted address and mask, in the system's order.
    std::vector<std::pair<std::string, std::string>> addresses;
    std::string gateway;  // dotted; empty: none
    std::vector<BYTE> hardwareAddress;
    UINT type = MIB_IF_TYPE_OTHER;
    DWORD index = 0;
};

// This computer's adapters, as GetAdaptersInfo reports them.
std::vector<NetworkAdapter> systemNetworkAdapters();
// The gateways of the default routes in the text of /proc/net/route, by interface name.
std::map<std::string, std::string> parseDefaultGateways(std::istream& routeTable);
// Tests replace where GetAdaptersInfo takes its adapters from; an empty function puts the system's back.
void setNetworkAdapterSource(std::function<std::vector<NetworkAdapter>()> source);
