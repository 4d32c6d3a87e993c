#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "../../../testing/support/TempHomeTest.h"
#include "win32/ComputerName.h"
#include "win32/LastError.h"
#include "win32/Module.h"
#include "win32/Registry.h"
#include "win32/Winsock.h"

namespace {

class ComputerNameTest : public testing_support::TempHomeTest {
protected:
    void SetUp() override {
        TempHomeTest::SetUp();
        setProgramFamily(ProgramFamily::Pavex);
    }
    void TearDown() override {
        setProgramFamily(ProgramFamily::Lumetra);
        TempHomeTest::TearDown();
    }
};

std::string hostName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

std::string nameOf(COMPUTER_NAME_FORMAT format) {
    WCHAR buffer[100] = {};
    DWORD size = 100;
    if (!GetComputerNameExW(format, buffer, &size))
        return "<failed>";
    return std::string(buffer, buffer + size);
}

std::u16string wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

TEST_F(ComputerNameTest, UntilRenamedTheNamesAreTheHosts) {
    const std::string full = hostName();
    const std::string host = full.substr(0, full.find('.'));
    std::string netBios = host.substr(0, 15);
    std::transform(netBios.begin(), netBios.end(), netBios.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(nameOf(ComputerNamePhysicalDnsHostname), host);
    EXPECT_EQ(nameOf(ComputerNameDnsHostname), host);
    EXPECT_EQ(nameOf(ComputerNamePhysicalNetBIOS), netBios);
    EXPECT_EQ(nameOf(ComputerNamePhysicalDnsFullyQualified), full);
}

TEST_F(ComputerNameTest, ASmallBufferIsToldTheSizeNeeded) {
    ASSERT_TRUE(SetComputerNameExW(ComputerNamePhysicalNetBIOS, u"BTPAVEX-123456"));
    WCHAR buffer[15] = {};
    DWORD size = 14;
    EXPECT_FALSE(GetComputerNameExW(ComputerNamePhysicalNetBIOS, buffer, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MORE_DATA));
    EXPECT_EQ(size, 15u);
    size = 15;
    EXPECT_TRUE(GetComputerNameExW(ComputerNamePhysicalNetBIOS, buffer, &size));
    EXPECT_EQ(size, 14u);
    EXPECT_EQ(std::u16string(buffer), u"BTPAVEX-123456");
    size = 100;
    EXPECT_FALSE(GetComputerNameExW(ComputerNameMax, buffer, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(ComputerNameTest, RenamingChangesTheSimulatedIdentityOnly) {
    const std::string realHost = hostName();
    ASSERT_TRUE(SetComputerNameExW(ComputerNamePhysicalDnsHostname, u"bt-pavex1"));
    EXPECT_EQ(nameOf(ComputerNamePhysicalDnsHostname), "bt-pavex1");
    EXPECT_EQ(nameOf(ComputerNamePhysicalNetBIOS), "BT-PAVEX1");
    ASSERT_TRUE(SetComputerNameExW(ComputerNameNetBIOS, u"Other"));
    EXPECT_EQ(nameOf(ComputerNameNetBIOS), "OTHER");
    EXPECT_EQ(nameOf(ComputerNameDnsHostname), "bt-pavex1");
    EXPECT_EQ(hostName(), realHost);

    // Kept where Windows keeps it, in the family's registry.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName", 0,
                           KEY_READ, &key),
              ERROR_SUCCESS);
    char stored[32] = {};
    DWORD size = sizeof stored;
    EXPECT_EQ(RegQueryValueEx(key, "ComputerName", nullptr, nullptr, reinterpret_cast<BYTE*>(stored), &size),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_STREQ(stored, "OTHER");
}

TEST_F(ComputerNameTest, TheSocketsHostNameIsTheSimulatedComputers) {
    const std::string full = hostName();
    char name[128] = {};
    ASSERT_EQ(winsock::gethostname(name, sizeof name), 0);
    EXPECT_EQ(name, full.substr(0, full.find('.')));
    ASSERT_TRUE(SetComputerNameExW(ComputerNamePhysicalDnsHostname, u"BTPAVEX-123456"));
    ASSERT_EQ(winsock::gethostname(name, sizeof name), 0);
    EXPECT_STREQ(name, "BTPAVEX-123456");
    EXPECT_EQ(hostName(), full);
    // The name and its NUL, 15 bytes, do not fit in 14.
    SetLastError(0);
    EXPECT_EQ(winsock::gethostname(name, 14), winsock::SOCKET_ERROR);
    EXPECT_EQ(GetLastError(), 10014u);  // WSAEFAULT
    EXPECT_EQ(winsock::gethostname(name, 15), 0);
}

TEST_F(ComputerNameTest, NamesThatAreNotHostNamesAndUnsettableFormatsAreRefused) {
    ASSERT_TRUE(SetComputerNameExW(ComputerNamePhysicalDnsHostname, u"before"));
    struct Case {
        COMPUTER_NAME_FORMAT format;
        std::u16string name;
    };
    const Case cases[] = {
        {ComputerNamePhysicalNetBIOS, u""},
        {ComputerNamePhysicalNetBIOS, u"ABCDEFGHIJKLMNOP"},  // 16 characters
        {ComputerNamePhysicalDnsHostname, u"two words"},
        {ComputerNamePhysicalDnsHostname, u"dotted.name"},
        {ComputerNamePhysicalDnsHostname, u"a;reboot"},
        {ComputerNamePhysicalDnsHostname, u"caf\u00e9"},
        {ComputerNameDnsFullyQualified, u"valid"},
        {ComputerNamePhysicalDnsFullyQualified, u"valid"},
        {ComputerNamePhysicalDnsDomain, u"valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name.begin(), c.name.end()) + " as " + std::to_string(c.format));
        SetLastError(0);
        EXPECT_FALSE(SetComputerNameExW(c.format, c.name.c_str()));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_FALSE(SetComputerNameExW(ComputerNamePhysicalNetBIOS, nullptr));
    EXPECT_EQ(nameOf(ComputerNamePhysicalDnsHostname), "before");
    EXPECT_EQ(nameOf(ComputerNamePhysicalNetBIOS), "BEFORE");
    EXPECT_TRUE(SetComputerNameExW(ComputerNamePhysicalNetBIOS, wide("ABCDEFGHIJKLMNO").c_str()));  // 15 is fine
}
