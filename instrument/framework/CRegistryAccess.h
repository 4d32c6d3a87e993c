#pragma once
// The drivers' settings in the registry: HKEY_LOCAL_MACHINE "SoftWare\<application>", one sub key per
// section, DWORD and string values with defaults. Where the machine key may not be written, the settings
// are still read.

#include "win32/WinTypes.h"

class CRegistryAccess {
public:
    CRegistryAccess() = default;
    CRegistryAccess(const CRegistryAccess&) = delete;
    CRegistryAccess& operator=(const CRegistryAccess&) = delete;
    ~CRegistryAccess();

    // The drivers pass "Lumetra". Returns the application key, or null when it can be neither created nor
    // read.
    HKEY OpenAppKey(LPCTSTR applicationName);
    // Creates or opens the key for full access; failing that, opens it for reading and marks this access
    // read-only. Null when both fail. The caller closes the key.
    HKEY CreateSubKey(LPCTSTR subKey, HKEY parent);

    bool WriteInt(LPCTSTR section, LPCTSTR valueName, int value);
    int ReadInt(LPCTSTR section, LPCTSTR valueName, int defaultValue);
    bool WriteString(LPCTSTR section, LPCTSTR valueName, LPCTSTR text);
    // Fills the caller's buffer of bufferSize characters, always terminated; a longer text is cut.
    void ReadString(LPCTSTR section, LPCTSTR valueName, LPCTSTR defaultValue, LPTSTR buffer, DWORD bufferSize);

    bool isReadOnly() const { return m_readOnly; }

private:
    HKEY openSectionForReading(LPCTSTR section) const;

    HKEY m_appKey = nullptr;
    bool m_readOnly = false;
};
