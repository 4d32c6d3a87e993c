#pragma once
// The registry: HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER and HKEY_CLASSES_ROOT with sub keys and typed
// values, behind the Win32 functions and return codes.
//
// Each hive is one text file in the home folder of the program's family (familyHome(), Module.h):
// "HKEY_LOCAL_MACHINE.reg", "HKEY_CURRENT_USER.reg" and "HKEY_CLASSES_ROOT.reg" (format in RegistryHive.h).
// Every change reads the file under its lock, applies the change and puts the new file in place whole, so
// programs running at the same time lose none of each other's values. Key and value names compare without
// regard to letter case. A hive whose file or folder is not writable opens for reading only:
// RegCreateKeyEx and write access fail with ERROR_ACCESS_DENIED while RegOpenKeyEx with KEY_READ still
// works.

#include <string>

#include "win32/SecurityAttributes.h"
#include "win32/WinError.h"
#include "win32/WinTypes.h"

using REGSAM = DWORD;
using LSTATUS = LONG;

// The class registrations that in-process COM servers write; nothing is ever loaded because of them.
#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002u)))

// Value types.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;

// Access rights.
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_EXECUTE = KEY_READ;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// RegCreateKeyEx options and dispositions.
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_OPTION_VOLATILE = 1;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM desired, PHKEY result);
LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM desired,
                    LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition);
LONG RegCloseKey(HKEY key);
// A key with sub keys is not deleted (ERROR_ACCESS_DENIED), as on Windows NT.
LONG RegDeleteKey(HKEY key, LPCSTR subKey);
// The key with all its sub keys and values. Unlike Windows, a null or empty sub key is refused
// (ERROR_ACCESS_DENIED) rather than emptying the key.
LONG RegDeleteTree(HKEY key, LPCSTR subKey);

// Null or empty value names address the key's default value. Data sizes follow Windows: a null data
// pointer asks for the size; a buffer too small gives ERROR_MORE_DATA with the size needed.
LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);
// REG_SZ data is stored as given: pass the length including the terminating NUL, as Windows asks.
LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);
LONG RegDeleteValue(HKEY key, LPCSTR valueName);

// The file that holds a hive (HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE or HKEY_CLASSES_ROOT); empty for any other key.
std::string registryHivePath(HKEY root);
