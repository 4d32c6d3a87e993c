/*
 * Keeps one application key open and reaches the sections beneath it. OpenAppKey has to succeed
 * first: without it the writers return false and ReadInt returns its default. Writers go through
 * CreateSubKey and so create a section that does not exist yet, while readers only open one, so a
 * read leaves the registry as it was.
 */
#include "CRegistryAccess.h"

#include <cstring>
#include <string>

#include "win32/RegistryKey.h"

namespace {

// What the registry holds at most in one value.
constexpr DWORD kMaxValueBytes = 1u << 20;

// Cuts the text to fit and always terminates it: with a bufferSize of 4, "Lumetra" becomes "Lum"
// plus the terminator. A null text gives an empty string, and a null or zero-sized buffer is left
// untouched.
void copyBounded(LPCTSTR text, LPTSTR buffer, DWORD bufferSize) {
    if (buffer == nullptr || bufferSize == 0) {
        return;
    }
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    const std::size_t count = length < bufferSize ? length : bufferSize - 1;
    if (count > 0) {
        std::memcpy(buffer, text, count);
    }
    buffer[count] = '\0';
}

}  // namespace

CRegistryAccess::~CRegistryAccess() {
    if (m_appKey != nullptr) {
        RegCloseKey(m_appKey);
    }
}

HKEY CRegistryAccess::OpenAppKey(LPCTSTR applicationName) {
    // A second call replaces the application key, so the earlier handle is closed first or it
    // would leak.
    if (m_appKey != nullptr) {
        RegCloseKey(m_appKey);
        m_appKey = nullptr;
    }
    const std::string path = std::string("SoftWare\\") + (applicationName != nullptr ? applicationName : "");
    m_appKey = CreateSubKey(path.c_str(), HKEY_LOCAL_MACHINE);
    return m_appKey;
}

HKEY CRegistryAccess::CreateSubKey(LPCTSTR subKey, HKEY parent) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyEx(parent, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                       &disposition) == ERROR_SUCCESS) {
        return key;
    }
    // Full access was refused, so reading is tried. A write through such a key then fails in
    // RegSetValueEx and is reported as false. The read-only mark stays set for the life of this
    // object, even if a later key opens with full access.
    key = nullptr;
    if (RegOpenKeyEx(parent, subKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        m_readOnly = true;
        return key;
    }
    return nullptr;
}

HKEY CRegistryAccess::openSectionForReading(LPCTSTR section) const {
    if (m_appKey == nullptr) {
        return nullptr;
    }
    HKEY key = nullptr;
    if (RegOpenKeyEx(m_appKey, section, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return nullptr;
    }
    return key;
}

bool CRegistryAccess::WriteInt(LPCTSTR section, LPCTSTR valueName, int value) {
    if (m_appKey == nullptr) {
        return false;
    }
    const RegistryKey key(CreateSubKey(section, m_appKey));
    if (key.get() == nullptr) {
        return false;
    }
    // The cast keeps the bit pattern, so negative values survive: -1 is stored as 0xFFFFFFFF and
    // ReadInt casts it back to -1.
    const DWORD data = static_cast<DWORD>(value);
    return RegSetValueEx(key.get(), valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                         sizeof(data)) == ERROR_SUCCESS;
}

int CRegistryAccess::ReadInt(LPCTSTR section, LPCTSTR valueName, int defaultValue) {
    const RegistryKey key(openSectionForReading(section));
    if (key.get() == nullptr) {
        return defaultValue;
    }
    DWORD data = 0;
    return key.readDword(valueName, data) ? static_cast<int>(data) : defaultValue;
}

bool CRegistryAccess::WriteString(LPCTSTR section, LPCTSTR valueName, LPCTSTR text) {
    if (m_appKey == nullptr) {
        return false;
    }
    const RegistryKey key(CreateSubKey(section, m_appKey));
    if (key.get() == nullptr) {
        return false;
    }
    // A null text is stored as an empty string, which takes one byte for the terminator.
    const char* value = text != nullptr ? text : "";
    // A string value is stored with its terminator.
    const DWORD size = static_cast<DWORD>(std::strlen(value) + 1);
    return RegSetValueEx(key.get(), valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), size) ==
           ERROR_SUCCESS;
}

void CRegistryAccess::ReadString(LPCTSTR section, LPCTSTR valueName, LPCTSTR defaultValue, LPTSTR buffer,
                                 DWORD bufferSize) {
    const RegistryKey key(openSectionForReading(section));
    std::string text;
    if (key.readString(valueName, text, kMaxValueBytes)) {
        copyBounded(text.c_str(), buffer, bufferSize);
        return;
    }
    // The default is cut to the buffer in the same way as a stored text.
    copyBounded(defaultValue, buffer, bufferSize);
}
