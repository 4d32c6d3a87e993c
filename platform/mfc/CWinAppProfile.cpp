// CWinApp's profile: the registry under HKEY_CURRENT_USER once a registry key is set, else an INI file.

#include <cstdio>
#include <cstring>

#include "mfc/CWinApp.h"
#include "win32/PrivateProfile.h"
#include "win32/RegistryKey.h"

namespace {

constexpr REGSAM kReadWrite = KEY_READ | KEY_WRITE;

HKEY createKey(HKEY parent, LPCTSTR name) {
    HKEY key = nullptr;
    if (parent == nullptr ||
        RegCreateKeyEx(parent, name, 0, nullptr, REG_OPTION_NON_VOLATILE, kReadWrite, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return nullptr;
    }
    return key;
}

// INI files hold binary data as two letters 'A' to 'P' per byte, low half first.
std::string encodeBinaryText(const BYTE* data, UINT bytes) {
    std::string text;
    for (UINT i = 0; i < bytes; ++i) {
        text += static_cast<char>('A' + (data[i] & 0x0F));
        text += static_cast<char>('A' + ((data[i] >> 4) & 0x0F));
    }
    return text;
}

bool decodeBinaryText(const CString& text, std::string& data) {
    if (text.GetLength() % 2 != 0) {
        return false;
    }
    data.clear();
    for (int i = 0; i < text.GetLength(); i += 2) {
        const int low = text[i] - 'A';
        const int high = text[i + 1] - 'A';
        if (low < 0 || low > 15 || high < 0 || high > 15) {
            return false;
        }
        data += static_cast<char>((high << 4) | low);
    }
    return true;
}

}  // namespace

HKEY CWinApp::GetAppRegistryKey() {
    if (m_pszRegistryKey == nullptr) {
        return nullptr;
    }
    HKEY software = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, kReadWrite, &software) != ERROR_SUCCESS) {
        software = createKey(HKEY_CURRENT_USER, "Software");
    }
    const RegistryKey softwareCloser(software);
    HKEY company = createKey(software, m_pszRegistryKey);
    const RegistryKey companyCloser(company);
    return createKey(company, m_pszProfileName);
}

HKEY CWinApp::GetSectionKey(LPCTSTR section) {
    HKEY app = GetAppRegistryKey();
    const RegistryKey appCloser(app);
    return createKey(app, section);
}

HKEY CWinApp::openSectionForReading(LPCTSTR section) const {
    if (m_pszRegistryKey == nullptr || section == nullptr) {
        return nullptr;
    }
    const std::string path = std::string("Software\\") + m_pszRegistryKey + "\\" +
                             (m_pszProfileName != nullptr ? m_pszProfileName : "") + "\\" + section;
    HKEY key = nullptr;
    return RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS ? key : nullptr;
}

// The value's bytes when it exists with the expected type.
bool CWinApp::queryValue(LPCTSTR section, LPCTSTR entry, DWORD type, std::string& data) const {
    HKEY key = openSectionForReading(section);
    const RegistryKey closer(key);
    if (key == nullptr || entry == nullptr) {
        return false;
    }
    DWORD storedType = 0;
    DWORD size = 0;
    if (RegQueryValueEx(key, entry, nullptr, &storedType, nullptr, &size) != ERROR_SUCCESS || storedType != type) {
        return false;
    }
    data.assign(size, '\0');
    if (RegQueryValueEx(key, entry, nullptr, &storedType, reinterpret_cast<LPBYTE>(data.data()), &size) !=
            ERROR_SUCCESS ||
        storedType != type) {
        return false;
    }
    data.resize(size);
    return true;
}

BOOL CWinApp::setValue(LPCTSTR section, LPCTSTR entry, DWORD type, const void* data, DWORD bytes) {
    HKEY key = GetSectionKey(section);
    const RegistryKey closer(key);
    return key != nullptr &&
           RegSetValueEx(key, entry, 0, type, static_cast<const BYTE*>(data), bytes) == ERROR_SUCCESS;
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) {
    if (m_pszRegistryKey == nullptr) {
        return GetPrivateProfileInt(section, entry, defaultValue, m_pszProfileName);
    }
    std::string data;
    if (!queryValue(section, entry, REG_DWORD, data) || data.size() != sizeof(DWORD)) {
        return static_cast<UINT>(defaultValue);
    }
    DWORD value = 0;
    std::memcpy(&value, data.data(), sizeof value);
    return value;
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) {
    if (m_pszRegistryKey == nullptr) {
        // A profile string may be long: ask again with more room while the answer fills the buffer.
        for (DWORD size = 256;; size *= 4) {
            std::string buffer(size, '\0');
            const DWORD length =
                GetPrivateProfileString(section, entry, defaultValue, buffer.data(), size, m_pszProfileName);
            if (length < size - 1 || size >= (1u << 24)) {
                buffer.resize(length);
                return CString(std::move(buffer));
            }
        }
    }
    std::string data;
    if (!queryValue(section, entry, REG_SZ, data)) {
        return CString(defaultValue);
    }
    return CString(data.c_str());   // the text ends at its NUL
}

BOOL CWinApp::GetProfileBinary(LPCTSTR section, LPCTSTR entry, BYTE** data, UINT* bytes) {
    if (data == nullptr || bytes == nullptr) {
        return FALSE;
    }
    *data = nullptr;
    *bytes = 0;
    std::string stored;
    if (m_pszRegistryKey == nullptr) {
        const CString text = GetProfileString(section, entry, nullptr);
        if (text.IsEmpty() || !decodeBinaryText(text, stored)) {
            return FALSE;
        }
    } else if (!queryValue(section, entry, REG_BINARY, stored)) {
        return FALSE;
    }
    *data = new BYTE[stored.size()];
    std::memcpy(*data, stored.data(), stored.size());
    *bytes = static_cast<UINT>(stored.size());
    return TRUE;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) {
    if (m_pszRegistryKey == nullptr) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", value);
        return WritePrivateProfileString(section, entry, text, m_pszProfileName);
    }
    const DWORD stored = static_cast<DWORD>(value);
    return setValue(section, entry, REG_DWORD, &stored, sizeof stored);
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value) {
    if (m_pszRegistryKey == nullptr) {
        return WritePrivateProfileString(section, entry, value, m_pszProfileName);
    }
    if (entry == nullptr) {
        HKEY app = GetAppRegistryKey();
        const RegistryKey closer(app);
        return app != nullptr && RegDeleteKey(app, section) == ERROR_SUCCESS;
    }
    if (value == nullptr) {
        HKEY key = GetSectionKey(section);
        const RegistryKey closer(key);
        return key != nullptr && RegDeleteValue(key, entry) == ERROR_SUCCESS;
    }
    return setValue(section, entry, REG_SZ, value, static_cast<DWORD>(std::strlen(value) + 1));
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR section, LPCTSTR entry, LPBYTE data, UINT bytes) {
    if (data == nullptr && bytes != 0) {
        return FALSE;
    }
    if (m_pszRegistryKey == nullptr) {
        return WritePrivateProfileString(section, entry, encodeBinaryText(data, bytes).c_str(), m_pszProfileName);
    }
    return setValue(section, entry, REG_BINARY, data, bytes);
}
