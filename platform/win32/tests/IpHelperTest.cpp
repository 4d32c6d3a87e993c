/*
 * Checks the list of network adapters that GetAdaptersInfo packs into a caller's buffer, along
 * with loading its library by name and reading gateways from a route table. The fixture replaces
 * the adapter source with made-up adapters, while the DHCP flag is set through the registry. A
 * caller first asks for the size, then calls again with a buffer of that size. The route parser
 * takes any stream and needs no fixture.
 */
#include <gtest/gtest.h>
#include <arpa/inet.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "../../../testing/support/TempHomeTest.h"
#include "win32/BuiltinModules.h"
#include "win32/IpHelper.h"
#include "win32/Module.h"
#include "win32/Registry.h"

namespace {

class IpHelperTest : public testing_support::TempHomeTest {
protected:
    void SetUp() override {
        // The base prepares its part first, and TearDown runs in the opposite order, with the base
        // last.
        TempHomeTest::SetUp();
        setProgramFamily(ProgramFamily::Pavex);
    }
    void TearDown() override {
        // The source and the program family are set through free functions and outlive the fixture
        // object. Without this reset, the next test would see the adapters of this one.
        setNetworkAdapterSource({});
        setProgramFamily(ProgramFamily::Lumetra);
        TempHomeTest::TearDown();
    }
    void useAdapters(std::vector<NetworkAdapter> adapters) {
        // The lambda holds its own copy of the list, so the source stays valid after this function
        // returns and gives the same adapters at each call.
        setNetworkAdapterSource([adapters] { return adapters; });
    }
};

// Each pair in addresses is an address and its mask. The remaining fields are the same for each
// adapter, so tests can check them against fixed values, such as 0x30 as the last hardware byte.
NetworkAdapter adapter(const char* name, std::vector<std::pair<std::string, std::string>> addresses,
                       const char* gateway) {
    NetworkAdapter a;
    a.name = name;
    a.description = std::string("Adapter ") + name;
    a.addresses = std::move(addresses);
    a.gateway = gateway;
    a.hardwareAddress = {0x02, 0x00, 0x5e, 0x10, 0x20, 0x30};
    a.type = MIB_IF_TYPE_ETHERNET;
    a.index = 7;
    return a;
}

// Switches DHCP on for one adapter by writing the value under the registry key that bears its
// name. Call it before GetAdaptersInfo; an adapter without this value is reported with DHCP off.
void enableDhcp(const char* adapterName) {
    HKEY key = nullptr;
    const std::string path =
        std::string("SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\") + adapterName;
    // A failed assertion leaves only this helper, which must return void for that, and keeps the
    // null key from being used below.
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD on = 1;
    EXPECT_EQ(RegSetValueEx(key, "EnableDHCP", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&on), sizeof on),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

}  // namespace

TEST_F(IpHelperTest, TheLibraryIsFoundByItsWindowsNameAndCountsItsLoads) {
    const HMODULE module = LoadLibrary("IPHLPAPI.DLL");
    ASSERT_NE(module, nullptr);
    // Neither the folder nor the letter case matters: the same module comes back, and the load
    // still counts, making two.
    EXPECT_EQ(LoadLibrary("C:\\Windows\\System32\\iphlpapi.dll"), module);
    EXPECT_EQ(builtinModuleLoadCount("IPHLPAPI"), 2);
    EXPECT_EQ(reinterpret_cast<PFN_GetAdaptersInfo>(reinterpret_cast<void*>(GetProcAddress(module, "GetAdaptersInfo"))),
              &GetAdaptersInfo);
    // A function that the module does not offer gives null, even though the module itself is
    // loaded.
    EXPECT_EQ(GetProcAddress(module, "GetAdaptersAddresses"), nullptr);
    EXPECT_EQ(FreeLibrary(module), TRUE);
    EXPECT_EQ(FreeLibrary(module), TRUE);
    EXPECT_EQ(FreeLibrary(module), FALSE);  // every load was given back
    EXPECT_EQ(builtinModuleLoadCount("IPHLPAPI"), 0);
}

TEST_F(IpHelperTest, TheFirstCallTellsTheSizeAndTheSecondFillsTheList) {
    useAdapters({adapter("eth0", {{"192.168.2.20", "255.255.255.0"}, {"10.1.2.3", "255.0.0.0"}}, "192.168.2.1"),
                 adapter("wlan0", {}, "")});
    enableDhcp("wlan0");

    ULONG size = 0;
    ASSERT_EQ(GetAdaptersInfo(nullptr, &size), static_cast<DWORD>(ERROR_BUFFER_OVERFLOW));
    // Two adapter records and the second address of eth0.
    EXPECT_EQ(size, 2 * sizeof(IP_ADAPTER_INFO) + sizeof(IP_ADDR_STRING));
    // One byte short must already be refused, and the size needed is written back over the size
    // passed in.
    ULONG tooSmall = size - 1;
    std::vector<unsigned char> small(tooSmall);
    EXPECT_EQ(GetAdaptersInfo(reinterpret_cast<IP_ADAPTER_INFO*>(small.data()), &tooSmall),
              static_cast<DWORD>(ERROR_BUFFER_OVERFLOW));
    EXPECT_EQ(tooSmall, size);

    // Elements of the record type give the buffer the right alignment. The division rounds down,
    // since an address entry is smaller than a record: two records and one address give 2, and the
    // added 1 makes room for the rest.
    std::vector<IP_ADAPTER_INFO> buffer(size / sizeof(IP_ADAPTER_INFO) + 1);
    ASSERT_EQ(GetAdaptersInfo(buffer.data(), &size), static_cast<DWORD>(NO_ERROR));
    const IP_ADAPTER_INFO* first = buffer.data();
    EXPECT_STREQ(first->AdapterName, "eth0");
    EXPECT_STREQ(first->Description, "Adapter eth0");
    EXPECT_EQ(first->AddressLength, 6u);
    EXPECT_EQ(first->Address[5], 0x30);
    EXPECT_EQ(first->Type, MIB_IF_TYPE_ETHERNET);
    EXPECT_EQ(first->DhcpEnabled, 0u);
    EXPECT_STREQ(first->IpAddressList.IpAddress.String, "192.168.2.20");
    EXPECT_STREQ(first->IpAddressList.IpMask.String, "255.255.255.0");
    ASSERT_NE(first->IpAddressList.Next, nullptr);
    EXPECT_STREQ(first->IpAddressList.Next->IpAddress.String, "10.1.2.3");
    EXPECT_EQ(first->IpAddressList.Next->Next, nullptr);
    EXPECT_STREQ(first->GatewayList.IpAddress.String, "192.168.2.1");

    const IP_ADAPTER_INFO* second = first->Next;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Next, nullptr);
    EXPECT_STREQ(second->AdapterName, "wlan0");
    EXPECT_EQ(second->DhcpEnabled, 1u);
    EXPECT_STREQ(second->IpAddressList.IpAddress.String, "0.0.0.0");
    EXPECT_EQ(second->IpAddressList.Next, nullptr);
    EXPECT_STREQ(second->GatewayList.IpAddress.String, "0.0.0.0");
    // Every pointer stays inside the caller's buffer.
    const auto* begin = reinterpret_cast<const unsigned char*>(buffer.data());
    const auto* next = reinterpret_cast<const unsigned char*>(first->IpAddressList.Next);
    EXPECT_GE(next, begin);
    // The limit is the reported size, not the end of the vector, which is larger. The extra
    // address must end within the bytes that the caller was told to provide.
    EXPECT_LE(next + sizeof(IP_ADDR_STRING), begin + size);
}

TEST_F(IpHelperTest, NoAdapterAndNoSizeAreRefused) {
    useAdapters({});
    ULONG size = 0;
    // With no adapters, the answer is "no data" and not a size of zero, even when only the size is
    // asked for.
    EXPECT_EQ(GetAdaptersInfo(nullptr, &size), static_cast<DWORD>(ERROR_NO_DATA));
    useAdapters({adapter("eth0", {}, "")});
    EXPECT_EQ(GetAdaptersInfo(nullptr, nullptr), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(IpHelperTest, TheSystemListLeavesOutLoopback) {
    // This reads the real adapters of the machine, so the list may be empty, and the test then
    // passes without checking one.
    for (const NetworkAdapter& a : systemNetworkAdapters()) {
        SCOPED_TRACE(a.name);
        EXPECT_NE(a.name, "lo");
        for (const auto& [address, mask] : a.addresses)
            EXPECT_NE(address.rfind("127.", 0), 0u) << address;
    }
}

TEST(IpHelperRoutes, DefaultRoutesGiveEachInterfaceItsGateway) {
    // As the kernel writes it on a little-endian host: 0102A8C0 is 192.168.2.1, 0100000A is 10.0.0.1.
    std::istringstream table(
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"  // the local net, no gateway
        "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"  // default route
        "eth0\t00000000\t0202A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"  // a second one: the first counts
        "wlan0\t00000000\t0100000A\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
        "tun0\t00000000\tZZZZ\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"  // unreadable
        "short\t00000000\n");
    // The hexadecimal number holds the address with its first byte lowest: 0102A8C0 splits into
    // 01, 02, A8 and C0, which read from the end give 192.168.2.1.
    const std::map<std::string, std::string> gateways = parseDefaultGateways(table);
    // htonl leaves 1 unchanged only on a big-endian host, where the same digits would stand for
    // other addresses.
    if (htonl(1) == 1)
        GTEST_SKIP() << "the fixture is written for a little-endian host";
    // Lines without a usable default gateway add no entry at all, so neither tun0 nor the short
    // line may appear, not even with an empty address.
    const std::map<std::string, std::string> expected = {{"eth0", "192.168.2.1"}, {"wlan0", "10.0.0.1"}};
    EXPECT_EQ(gateways, expected);
}
