#pragma once
// The computer's names. Renaming a computer is not a program's business here: the names are those of a
// simulated computer identity kept in the registry of the program family (where Windows keeps its own):
//   HKEY_LOCAL_MACHINE "SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName", "ComputerName": the
//       NetBIOS name;
//   HKEY_LOCAL_MACHINE "SYSTEM\CurrentControlSet\Services\Tcpip\Parameters", "Hostname" and "Domain": the
//       DNS host name and domain.
// Until a name is set, they are taken from this host (gethostname): the host name up to its first '.', the
// rest as the domain, and the NetBIOS name in capitals, cut to 15 characters. SetComputerNameExW changes
// only this identity, never the host's own name, and accepts only host names of 1 to 15 letters, digits
// and hyphens.

#include "win32/WinError.h"
#include "win32/WinTypes.h"

#ifndef ERROR_MORE_DATA
#define ERROR_MORE_DATA 234L
#endif

enum COMPUTER_NAME_FORMAT {
    ComputerNameNetBIOS,
    ComputerNameDnsHostname,
    ComputerNameDnsDomain,
    ComputerNameDnsFullyQualified,
    ComputerNamePhysicalNetBIOS,
    ComputerNamePhysicalDnsHostname,
    ComputerNamePhysicalDnsDomain,
    ComputerNamePhysicalDnsFullyQualified,
    ComputerNameMax
};

constexpr DWORD MAX_COMPUTERNAME_LENGTH = 15;

// *nSize: the buffer's size in characters. TRUE with the name and *nSize its length without the NUL;
// FALSE with ERROR_MORE_DATA and *nSize the size needed (with the NUL) when the buffer is too small;
// FALSE with ERROR_INVALID_PARAMETER for an unknown format or a null size.
BOOL GetComputerNameExW(COMPUTER_NAME_FORMAT NameType, WCHAR* lpBuffer, DWORD* nSize);

// The NetBIOS formats set the NetBIOS name (kept in capitals), the DNS host-name formats the host name and
// the NetBIOS name. Other formats, and names that are not host names, fail with ERROR_INVALID_PARAMETER;
// a registry that cannot be written fails with its error.
BOOL SetComputerNameExW(COMPUTER_NAME_FORMAT NameType, const WCHAR* lpBuffer);
