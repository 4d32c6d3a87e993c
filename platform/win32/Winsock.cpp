#include "win32/Winsock.h"

#include "win32/ComputerName.h"
#include "win32/LastError.h"

namespace winsock {

namespace {

constexpr DWORD WSAEFAULT = 10014;
constexpr DWORD kMaxHostName = 256;

}  // namespace

int gethostname(char* name, int namelen) {
    WCHAR host[kMaxHostName] = {};
    DWORD size = kMaxHostName;
    if (name == nullptr || namelen <= 0 || !GetComputerNameExW(ComputerNameDnsHostname, host, &size) ||
        size >= static_cast<DWORD>(namelen)) {
        SetLastError(WSAEFAULT);
        return SOCKET_ERROR;
    }
    // GetComputerNameExW gives each byte of a name as one character.
    for (DWORD i = 0; i <= size; ++i) name[i] = static_cast<char>(host[i]);
    return 0;
}

}  // namespace winsock
