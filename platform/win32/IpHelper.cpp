/*
 * Builds the answer of GetAdaptersInfo from what the system knows of its interfaces.
 * currentAdapters picks the source, either a replacement set under a mutex or
 * systemNetworkAdapters, which merges the getifaddrs entries of each interface and then adds
 * gateways from the route table. GetAdaptersInfo works out the space this list needs and lays it
 * out in the caller's buffer, with links that point inside that same buffer. The DHCP flag is
 * looked up in the registry only at this last step, by adapter name.
 */
#include "win32/IpHelper.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include "win32/BuiltinModules.h"
#include "win32/Registry.h"

namespace {

constexpr const char* kNoAddress = "0.0.0.0";
constexpr const char* kInterfacesKey = "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\";

std::mutex& sourceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<std::vector<NetworkAdapter>()>& adapterSource() {
    static std::function<std::vector<NetworkAdapter>()> source;
    return source;
}

std::string dotted(const sockaddr* address) {
    if (address == nullptr || address->sa_family != AF_INET)
        return kNoAddress;
    char text[INET_ADDRSTRLEN] = {};
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
    return inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text) != nullptr ? std::string(text) : kNoAddress;
}

UINT adapterTypeOf(unsigned short hardwareType) {
    switch (hardwareType) {
    case ARPHRD_ETHER: return MIB_IF_TYPE_ETHERNET;
    case ARPHRD_IEEE80211: return IF_TYPE_IEEE80211;
    default: return MIB_IF_TYPE_OTHER;
    }
}

// Finds the adapter or appends a new one, so that entries for one interface gather in one record
// in order of first appearance. The reference points into the vector and dies when a later call
// appends; finish with it before calling again.
NetworkAdapter& adapterNamed(std::vector<NetworkAdapter>& adapters, const std::string& name) {
    auto found =
        std::find_if(adapters.begin(), adapters.end(), [&](const NetworkAdapter& a) { return a.name == name; });
    if (found != adapters.end())
        return *found;
    NetworkAdapter& adapter = adapters.emplace_back();
    adapter.name = name;
    adapter.description = name;
    // if_nametoindex gives 0 when the interface has vanished in the meantime, and the adapter is
    // then kept with index 0.
    adapter.index = if_nametoindex(name.c_str());
    return adapter;
}

// Copies text into a fixed field, cut to leave room for the terminating NUL.
template <std::size_t N>
void copyField(char (&field)[N], const std::string& text) {
    // A name of 300 characters going into AdapterName (260) keeps its first 259.
    const std::size_t length = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

void fillAddress(IP_ADDR_STRING& entry, const std::string& address, const std::string& mask) {
    entry.Next = nullptr;
    copyField(entry.IpAddress.String, address);
    copyField(entry.IpMask.String, mask);
    entry.Context = 0;
}

// A missing key, a missing value, a value that is not a DWORD and a stored 0 all give 0; any other
// number gives 1.
UINT dhcpEnabled(const std::string& adapterName) {
    HKEY key = nullptr;
    // kInterfacesKey ends in a backslash, so the adapter name follows it directly.
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, (kInterfacesKey + adapterName).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = sizeof value;
    const LONG result = RegQueryValueEx(key, "EnableDHCP", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS && type == REG_DWORD && value != 0 ? 1 : 0;
}

std::vector<NetworkAdapter> currentAdapters() {
    std::function<std::vector<NetworkAdapter>()> source;
    {
        // Only the copy is made under the lock. The source runs after it is released, so it may be
        // slow or call setNetworkAdapterSource itself without deadlock.
        std::lock_guard lock(sourceMutex());
        source = adapterSource();
    }
    return source ? source() : systemNetworkAdapters();
}

}  // namespace

std::map<std::string, std::string> parseDefaultGateways(std::istream& routeTable) {
    std::map<std::string, std::string> gateways;
    std::string line;
    std::getline(routeTable, line);  // the column titles
    while (std::getline(routeTable, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refCount, use, metric, mask;
        // A blank or short line lacks one of the eight columns and is skipped.
        if (!(fields >> iface >> destination >> gateway >> flags >> refCount >> use >> metric >> mask))
            continue;
        std::uint32_t values[3] = {};
        const std::string* texts[3] = {&destination, &gateway, &mask};
        bool parsed = true;
        for (int i = 0; i < 3; ++i) {
            const std::string& text = *texts[i];
            // The columns are bare hexadecimal without "0x". The whole text must be used up, and a
            // number beyond 32 bits is an error, so a damaged line is dropped rather than half
            // read.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), values[i], 16);
            parsed = parsed && error == std::errc() && end == text.data() + text.size();
        }
        // A default route has destination 0 and mask 0. One with gateway 0 leads straight onto the
        // link and names no router. For several default routes on one interface the first in the
        // table stays; the metric is not compared.
        if (!parsed || values[0] != 0 || values[2] != 0 || values[1] == 0 || gateways.count(iface) != 0)
            continue;
        // The kernel prints the address as it lies in memory, read as a host-order number.
        in_addr address{};
        // No htonl here, since the number already has the bytes in network order once stored. On a
        // little-endian machine "0101A8C0" becomes the bytes C0 A8 01 01, which is 192.168.1.1.
        address.s_addr = values[1];
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &address, text, sizeof text) != nullptr)
            gateways[iface] = text;
    }
    return gateways;
}

std::vector<NetworkAdapter> systemNetworkAdapters() {
    std::vector<NetworkAdapter> adapters;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return adapters;
    // Frees the whole list on every way out, also when a string or vector throws.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owned(list, freeifaddrs);
    // getifaddrs gives one entry per address, so an interface with a link address and two IPv4
    // addresses turns up three times.
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_name == nullptr || entry->ifa_addr == nullptr || (entry->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        if (entry->ifa_addr->sa_family == AF_INET) {
            adapterNamed(adapters, entry->ifa_name)
                .addresses.emplace_back(dotted(entry->ifa_addr), dotted(entry->ifa_netmask));
        } else if (entry->ifa_addr->sa_family == AF_PACKET) {
            NetworkAdapter& adapter = adapterNamed(adapters, entry->ifa_name);
            const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
            // sll_addr holds 8 bytes, but sll_halen can name a longer address (20 for InfiniBand),
            // so the length is cut before copying.
            const std::size_t length = std::min<std::size_t>(link->sll_halen, MAX_ADAPTER_ADDRESS_LENGTH);
            adapter.hardwareAddress.assign(link->sll_addr, link->sll_addr + length);
            adapter.type = adapterTypeOf(link->sll_hatype);
        }
    }
    // If the file can't be opened, the parser reads no line and the gateways stay empty.
    std::ifstream routes("/proc/net/route");
    const std::map<std::string, std::string> gateways = parseDefaultGateways(routes);
    for (NetworkAdapter& adapter : adapters) {
        if (auto found = gateways.find(adapter.name); found != gateways.end())
            adapter.gateway = found->second;
    }
    return adapters;
}

void setNetworkAdapterSource(std::function<std::vector<NetworkAdapter>()> source) {
    std::lock_guard lock(sourceMutex());
    adapterSource() = std::move(source);
}

DWORD GetAdaptersInfo(IP_ADAPTER_INFO* pAdapterInfo, ULONG* pOutBufLen) {
    if (pOutBufLen == nullptr)
        return ERROR_INVALID_PARAMETER;
    const std::vector<NetworkAdapter> adapters = currentAdapters();
    if (adapters.empty())
        return ERROR_NO_DATA;
    std::size_t extraAddresses = 0;
    for (const NetworkAdapter& adapter : adapters) {
        // The first address lives inside IP_ADAPTER_INFO. The test also keeps an adapter without
        // addresses from wrapping size() - 1 to a huge number.
        if (adapter.addresses.size() > 1)
            extraAddresses += adapter.addresses.size() - 1;
    }
    // Two adapters with three addresses and one need two IP_ADAPTER_INFO and two IP_ADDR_STRING.
    // The list is read afresh on each call, so the size may have grown since the caller asked for
    // it.
    const std::size_t needed = adapters.size() * sizeof(IP_ADAPTER_INFO) + extraAddresses * sizeof(IP_ADDR_STRING);
    if (pAdapterInfo == nullptr || *pOutBufLen < needed) {
        *pOutBufLen = static_cast<ULONG>(needed);
        return ERROR_BUFFER_OVERFLOW;
    }
    // Fields not set below, such as CurrentIpAddress, HaveWins and the lease times, stay zero
    // through this.
    std::memset(static_cast<void*>(pAdapterInfo), 0, needed);
    // Further addresses go right behind the adapter array. The loop below takes exactly the
    // extraAddresses entries counted above, so both must follow the same rule.
    auto* more = reinterpret_cast<IP_ADDR_STRING*>(pAdapterInfo + adapters.size());
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        const NetworkAdapter& adapter = adapters[i];
        IP_ADAPTER_INFO& info = pAdapterInfo[i];
        info.Next = i + 1 < adapters.size() ? &pAdapterInfo[i + 1] : nullptr;
        info.ComboIndex = adapter.index;
        copyField(info.AdapterName, adapter.name);
        copyField(info.Description, adapter.description);
        info.AddressLength =
            static_cast<UINT>(std::min<std::size_t>(adapter.hardwareAddress.size(), MAX_ADAPTER_ADDRESS_LENGTH));
        std::copy_n(adapter.hardwareAddress.begin(), info.AddressLength, info.Address);
        info.Index = adapter.index;
        info.Type = adapter.type;
        info.DhcpEnabled = dhcpEnabled(adapter.name);
        if (adapter.addresses.empty()) {
            fillAddress(info.IpAddressList, kNoAddress, kNoAddress);
        } else {
            fillAddress(info.IpAddressList, adapter.addresses[0].first, adapter.addresses[0].second);
            IP_ADDR_STRING* last = &info.IpAddressList;
            for (std::size_t a = 1; a < adapter.addresses.size(); ++a) {
                fillAddress(*more, adapter.addresses[a].first, adapter.addresses[a].second);
                last->Next = more;
                last = more++;
            }
        }
        fillAddress(info.GatewayList, adapter.gateway.empty() ? kNoAddress : adapter.gateway, "");
        fillAddress(info.DhcpServer, kNoAddress, "");
        fillAddress(info.PrimaryWinsServer, kNoAddress, "");
        fillAddress(info.SecondaryWinsServer, kNoAddress, "");
    }
    *pOutBufLen = static_cast<ULONG>(needed);
    return NO_ERROR;
}

namespace {

// Constructed during static initialization, so nothing here has to call it.
const BuiltinModule kIpHelperModule("IPHLPAPI.DLL",
                                    {{"GetAdaptersInfo",
                                      reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&GetAdaptersInfo))}});

}  // namespace
