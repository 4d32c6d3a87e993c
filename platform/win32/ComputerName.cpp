/*
 * Serves the two exported name calls from a registry-backed identity. A query picks the name by
 * format, takes the stored value when one can be read and otherwise derives it from gethostname,
 * then widens it into the caller's buffer. A change validates the whole text before it touches the
 * registry. Nothing is cached, so each query reads the registry afresh.
 */
#include "win32/ComputerName.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "win32/LastError.h"
#include "win32/Registry.h"

namespace {

constexpr const char* kNetBiosKey = "SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName";
constexpr const char* kNetBiosValue = "ComputerName";
constexpr const char* kTcpipKey = "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters";
constexpr const char* kHostValue = "Hostname";
constexpr const char* kDomainValue = "Domain";
constexpr std::size_t kMaxStoredName = 255;

// Gives nothing when the value cannot be read, is not REG_SZ or does not fit the buffer; callers
// then fall back to the host. A stored empty string still counts as a value and stops that
// fallback.
std::optional<std::string> readValue(const char* keyPath, const char* valueName) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    char buffer[kMaxStoredName + 1] = {};
    DWORD type = 0;
    // One byte less than the zero-filled buffer, so the text ends in a NUL even if the stored data
    // has none.
    DWORD size = sizeof buffer - 1;
    const LONG result = RegQueryValueEx(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    return std::string(buffer);
}

LONG writeValue(const char* keyPath, const char* valueName, const std::string& text) {
    HKEY key = nullptr;
    LONG result = RegCreateKeyEx(HKEY_LOCAL_MACHINE, keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                                 &key, nullptr);
    if (result != ERROR_SUCCESS)
        return result;
    // The byte count of a REG_SZ includes its NUL: "pc7" is written as 4 bytes.
    result = RegSetValueEx(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                           static_cast<DWORD>(text.size() + 1));
    RegCloseKey(key);
    return result;
}

std::string hostFullName() {
    char name[256] = {};
    // gethostname need not end a truncated name with a NUL; the last zero byte, kept out of its
    // reach, does. A failure gives an empty name.
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string upper(std::string text) {
    // toupper is undefined for negative values other than EOF, so the lambda takes each character
    // as unsigned.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string hostName() {
    if (std::optional<std::string> stored = readValue(kTcpipKey, kHostValue))
        return *stored;
    const std::string full = hostFullName();
    // Without a dot, find gives npos and substr keeps the whole name. "pc7.lab.test" gives "pc7"
    // here and "lab.test" in domainName.
    return full.substr(0, full.find('.'));
}

std::string domainName() {
    if (std::optional<std::string> stored = readValue(kTcpipKey, kDomainValue))
        return *stored;
    const std::string full = hostFullName();
    const std::size_t dot = full.find('.');
    return dot == std::string::npos ? std::string() : full.substr(dot + 1);
}

std::string netBiosName() {
    if (std::optional<std::string> stored = readValue(kNetBiosKey, kNetBiosValue))
        return *stored;
    // Built on hostName, so a stored Hostname also shapes a NetBIOS name that was never stored.
    return upper(hostName().substr(0, MAX_COMPUTERNAME_LENGTH));
}

std::optional<std::string> nameOf(COMPUTER_NAME_FORMAT format) {
    switch (format) {
    case ComputerNameNetBIOS:
    case ComputerNamePhysicalNetBIOS: return netBiosName();
    case ComputerNameDnsHostname:
    case ComputerNamePhysicalDnsHostname: return hostName();
    case ComputerNameDnsDomain:
    case ComputerNamePhysicalDnsDomain: return domainName();
    case ComputerNameDnsFullyQualified:
    case ComputerNamePhysicalDnsFullyQualified: {
        const std::string domain = domainName();
        return domain.empty() ? hostName() : hostName() + "." + domain;
    }
    default: return std::nullopt;
    }
}

// Letters, digits and hyphens only, so the text is plain ASCII.
std::optional<std::string> hostNameFrom(const WCHAR* text) {
    if (text == nullptr)
        return std::nullopt;
    std::string name;
    for (const WCHAR* c = text; *c != 0; ++c) {
        // Tested before the append, so a 16th character refuses the name instead of cutting it.
        if (name.size() == MAX_COMPUTERNAME_LENGTH)
            return std::nullopt;
        const bool allowed =
            (*c >= u'a' && *c <= u'z') || (*c >= u'A' && *c <= u'Z') || (*c >= u'0' && *c <= u'9') || *c == u'-';
        if (!allowed)
            return std::nullopt;
        name.push_back(static_cast<char>(*c));
    }
    if (name.empty())
        return std::nullopt;
    return name;
}

BOOL fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

}  // namespace

BOOL GetComputerNameExW(COMPUTER_NAME_FORMAT NameType, WCHAR* lpBuffer, DWORD* nSize) {
    if (nSize == nullptr)
        return fail(ERROR_INVALID_PARAMETER);
    const std::optional<std::string> name = nameOf(NameType);
    if (!name)
        return fail(ERROR_INVALID_PARAMETER);
    // A null buffer is a size query whatever *nSize holds. For "pc7" a size of 3 fails and becomes
    // 4; with 4 or more the call succeeds and reports 3.
    if (lpBuffer == nullptr || *nSize < name->size() + 1) {
        *nSize = static_cast<DWORD>(name->size() + 1);
        return fail(ERROR_MORE_DATA);
    }
    // Host names are ASCII; any other byte is shown as itself, one character each.
    for (std::size_t i = 0; i < name->size(); ++i)
        lpBuffer[i] = static_cast<unsigned char>((*name)[i]);
    lpBuffer[name->size()] = 0;
    *nSize = static_cast<DWORD>(name->size());
    return TRUE;
}

BOOL SetComputerNameExW(COMPUTER_NAME_FORMAT NameType, const WCHAR* lpBuffer) {
    const bool netBios = NameType == ComputerNameNetBIOS || NameType == ComputerNamePhysicalNetBIOS;
    const bool dnsHost = NameType == ComputerNameDnsHostname || NameType == ComputerNamePhysicalDnsHostname;
    if (!netBios && !dnsHost)
        return fail(ERROR_INVALID_PARAMETER);
    const std::optional<std::string> name = hostNameFrom(lpBuffer);
    if (!name)
        return fail(ERROR_INVALID_PARAMETER);
    // The host name keeps its case while the NetBIOS name is capitalised: "Pc-7" is stored as
    // "Pc-7" and "PC-7". If this first write fails, the NetBIOS name is left untouched.
    if (dnsHost) {
        if (const LONG result = writeValue(kTcpipKey, kHostValue, *name); result != ERROR_SUCCESS)
            return fail(result);
    }
    if (const LONG result = writeValue(kNetBiosKey, kNetBiosValue, upper(*name)); result != ERROR_SUCCESS)
        return fail(result);
    return TRUE;
}
