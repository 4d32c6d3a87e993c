#include "NetworkSetup.h"

#include <gtest/gtest.h>

#include "SetupFixture.h"
#include "win32/ComputerName.h"
#include "win32/Registry.h"

namespace {

using Strings = std::vector<std::string>;

constexpr const char* kAdapterPaths[] = {"Setup:Communication:IpAddress", "Setup:Communication:SubnetMask",
                                         "Setup:Communication:Gateway", "Setup:Communication:AddressType"};

NetworkAdapter Adapter(const char* pszName, const char* pszAddress, const char* pszMask, const char* pszGateway) {
    NetworkAdapter adapter;
    adapter.name = pszName;
    adapter.description = pszName;
    if (pszAddress != nullptr)
        adapter.addresses.emplace_back(pszAddress, pszMask);
    adapter.gateway = pszGateway;
    adapter.type = MIB_IF_TYPE_ETHERNET;
    return adapter;
}

void SetRegistryValue(const char* pszKey, const char* pszName, const void* pData, DWORD type, DWORD size) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, pszKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                             &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueEx(key, pszName, 0, type, static_cast<const BYTE*>(pData), size), ERROR_SUCCESS);
    RegCloseKey(key);
}

std::u16string ComputerName() {
    WCHAR name[100] = {};
    DWORD size = 100;
    return GetComputerNameExW(ComputerNamePhysicalNetBIOS, name, &size) ? std::u16string(name) : u"<failed>";
}

class NetworkSetupTest : public SetupFixture {
protected:
    void SetUp() override {
        SetupFixture::SetUp();
        m_database = LoadSetupDatabase();
        ASSERT_NE(m_database, nullptr);
    }
    void TearDown() override {
        m_database = nullptr;
        SetupFixture::TearDown();
    }
    void Refresh() {
        CDbTaWrite write(CSmartPtr<IBTTransactionControl>(Database()->WriteControl()));
        RefreshNetworkSettings(write);
        write.Finish();
    }
    Strings AdapterValues() {
        Strings values;
        for (const char* pszPath : kAdapterPaths)
            values.push_back(Text(Value(pszPath)));
        return values;
    }
    void RenameThroughANotification() {
        CDbTaRead read;
        ASSERT_EQ(read.Create(CSmartPtr<IBTTransactionControl>(Database()->ReadControl())), S_OK);
        CTaNotification notification;
        notification.AttachTransaction(read.Transaction());
        SetDefaultComputerName(notification);
        read.Finish();
    }
    void UseDevice(const char* pszDevice, const char* pszSerialNo) {
        SetRegistryValue("SOFTWARE\\Brantel\\Hardware", "DeviceName", pszDevice, REG_SZ,
                         static_cast<DWORD>(std::strlen(pszDevice) + 1));
        Write({{"Setup:InfoHardware:SerialNo", CParValue(Strings{pszSerialNo, "-"})}});
    }
};

}  // namespace

TEST_F(NetworkSetupTest, TheLastAdapterWithAValidAddressGivesTheSettings) {
    // Only wlan0 takes its address from DHCP.
    const DWORD on = 1;
    SetRegistryValue("SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\wlan0", "EnableDHCP", &on,
                     REG_DWORD, sizeof on);
    // The simulated computer's host name, which is not this host's.
    ASSERT_TRUE(SetComputerNameExW(ComputerNamePhysicalDnsHostname, u"PAVEX-LAB-7"));
    const Strings kept = {"old address", "old mask", "old gateway", "old type"};
    // No adapter holds an address: the values of one that held one before are not shown any longer.
    const Strings none = {"---", "---", "---", "---"};
    struct Case {
        const char* pszName;
        std::vector<NetworkAdapter> adapters;
        Strings expected;
    };
    const Case cases[] = {
        {"no adapter", {}, none},
        {"none valid",
         {Adapter("eth0", "0.0.0.0", "0.0.0.0", ""), Adapter("eth1", nullptr, "", ""),
          Adapter("eth2", "255.255.255.255", "255.255.255.255", ""), Adapter("eth3", "no address", "", "")},
         none},
        {"one",
         {Adapter("eth0", "192.168.2.20", "255.255.255.0", "192.168.2.1")},
         {"192.168.2.20", "255.255.255.0", "192.168.2.1", "DHCP DISABLED"}},
        {"the last valid wins",
         {Adapter("eth0", "192.168.2.20", "255.255.255.0", "192.168.2.1"),
          Adapter("wlan0", "10.0.0.7", "255.0.0.0", "10.0.0.1"), Adapter("tun0", "0.0.0.0", "0.0.0.0", "")},
         {"10.0.0.7", "255.0.0.0", "10.0.0.1", "DHCP ENABLED"}},
        {"no gateway",
         {Adapter("eth0", "169.254.3.4", "255.255.0.0", "")},
         {"169.254.3.4", "255.255.0.0", "0.0.0.0", "DHCP DISABLED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Write({{kAdapterPaths[0], CParValue(kept[0])},
               {kAdapterPaths[1], CParValue(kept[1])},
               {kAdapterPaths[2], CParValue(kept[2])},
               {kAdapterPaths[3], CParValue(kept[3])},
               {"Setup:Communication:FullComputerName", CParValue(std::string("old host"))}});
        const std::vector<NetworkAdapter> adapters = c.adapters;
        setNetworkAdapterSource([adapters] { return adapters; });
        Refresh();
        EXPECT_EQ(AdapterValues(), c.expected);
        EXPECT_EQ(Text(Value("Setup:Communication:FullComputerName")), "PAVEX-LAB-7");
    }
}

TEST_F(NetworkSetupTest, TheDefaultNameIsMadeOfDeviceAndSerialNumberAndReportedByTheCurrentApplication) {
    UsePlatform(false);
    UseDevice("PAVEX", "123456");
    struct Case {
        long iApplication;
        std::vector<int> pavexErrors;
        std::vector<int> tsErrors;
    };
    const Case cases[] = {
        {10103, {303545}, {}},  // AV player
        {10104, {303753}, {}},  // AV generator
        {10102, {}, {303087}},  // TS player
        {10101, {}, {}},        // any other
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iApplication);
        ASSERT_TRUE(SetComputerNameExW(ComputerNamePhysicalDnsHostname, u"before"));
        PavexCommon::Reset();
        Tsrelocommon::Reset();
        PavexCommon::SetCurrentApplication(c.iApplication);
        RenameThroughANotification();
        EXPECT_EQ(ComputerName(), u"BTPAVEX-123456");
        WCHAR host[100] = {};
        DWORD size = 100;
        ASSERT_TRUE(GetComputerNameExW(ComputerNamePhysicalDnsHostname, host, &size));
        EXPECT_EQ(std::u16string(host), u"BTPAVEX-123456");
        EXPECT_EQ(PavexCommon::GetErrors(), c.pavexErrors);
        EXPECT_EQ(Tsrelocommon::GetErrors(), c.tsErrors);
        EXPECT_TRUE(PavexCommon::GetSignalledErrors().empty());
    }
}

TEST_F(NetworkSetupTest, AComputerAlreadySoNamedIsNeitherRenamedNorReported) {
    UsePlatform(false);
    UseDevice("PAVEX", "123456");
    // The host name also names the NetBIOS name, so it goes first.
    ASSERT_TRUE(SetComputerNameExW(ComputerNamePhysicalDnsHostname, u"kept"));
    ASSERT_TRUE(SetComputerNameExW(ComputerNamePhysicalNetBIOS, u"BTPAVEX-123456"));
    PavexCommon::SetCurrentApplication(10104);
    RenameThroughANotification();
    EXPECT_TRUE(PavexCommon::GetErrors().empty());
    WCHAR host[100] = {};
    DWORD size = 100;
    ASSERT_TRUE(GetComputerNameExW(ComputerNamePhysicalDnsHostname, host, &size));
    EXPECT_EQ(std::u16string(host), u"kept");
}

TEST_F(NetworkSetupTest, InSimulationTheNameStaysButTheRenameIsReported) {
    UsePlatform(true);
    UseDevice("PAVEX", "123456");
    ASSERT_TRUE(SetComputerNameExW(ComputerNamePhysicalNetBIOS, u"BEFORE"));
    PavexCommon::SetCurrentApplication(10103);
    RenameThroughANotification();
    EXPECT_EQ(ComputerName(), u"BEFORE");
    EXPECT_EQ(PavexCommon::GetErrors(), (std::vector<int>{303545}));
}

TEST_F(NetworkSetupTest, ANameTheComputerDoesNotTakeIsSignalledAndNoRenameIsReported) {
    UsePlatform(false);
    struct Case {
        const char* pszDevice;
        const char* pszSerialNo;
        long iApplication;
    };
    const Case cases[] = {
        {"PAVEX EXTENDED", "123456", 10104},  // a space, and 21 characters in all
        {"PAVEX", "1234567890", 10103},       // 18 characters
        {"PAVEX", "1234567890", 10102},
        {"PAVEX", "1234567890", 10101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszDevice << " " << c.pszSerialNo << " in " << c.iApplication);
        UseDevice(c.pszDevice, c.pszSerialNo);
        ASSERT_TRUE(SetComputerNameExW(ComputerNamePhysicalDnsHostname, u"BEFORE"));
        PavexCommon::Reset();
        Tsrelocommon::Reset();
        PavexCommon::SetCurrentApplication(c.iApplication);
        RenameThroughANotification();
        EXPECT_EQ(ComputerName(), u"BEFORE");
        // Whichever application is current: the refusal, never the rename.
        EXPECT_TRUE(PavexCommon::GetErrors().empty());
        EXPECT_TRUE(Tsrelocommon::GetErrors().empty());
        EXPECT_EQ(PavexCommon::GetSignalledErrors(), (std::vector<int>{303547}));  // the name was refused
    }
}
