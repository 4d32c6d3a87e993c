#pragma once
// An open registry key that is closed when its owner goes, with the two typed reads every reader of
// settings needs. A value of another type than asked for counts as missing.

#include <algorithm>
#include <string>

#include "win32/Registry.h"

class RegistryKey {
public:
    RegistryKey() = default;
    // Takes over a key already open (null: none).
    explicit RegistryKey(HKEY key) : m_key(key) {}
    // Opens parent\path for reading; no key when it does not exist.
    RegistryKey(HKEY parent, const char* path) {
        if (RegOpenKeyEx(parent, path, 0, KEY_READ, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~RegistryKey() { reset(); }
    RegistryKey(RegistryKey&& other) noexcept : m_key(other.release()) {}
    RegistryKey& operator=(RegistryKey&& other) noexcept {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    HKEY get() const { return m_key; }
    explicit operator bool() const { return m_key != nullptr; }
    HKEY release() {
        const HKEY key = m_key;
        m_key = nullptr;
        return key;
    }
    void reset(HKEY key = nullptr) {
        if (m_key != nullptr)
            RegCloseKey(m_key);
        m_key = key;
    }

    // A REG_SZ of at most maxBytes, up to its first NUL (the stored bytes need not carry one).
    bool readString(const char* name, std::string& out, DWORD maxBytes) const {
        if (m_key == nullptr)
            return false;
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueEx(m_key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ ||
            size > maxBytes)
            return false;
        std::string data(size, '\0');
        if (RegQueryValueEx(m_key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
                ERROR_SUCCESS ||
            type != REG_SZ)
            return false;
        data.resize(std::min<std::size_t>(size, data.size()));
        out = data.substr(0, data.find('\0'));
        return true;
    }

    bool readDword(const char* name, DWORD& out) const {
        if (m_key == nullptr)
            return false;
        DWORD type = 0;
        DWORD value = 0;
        DWORD size = sizeof value;
        if (RegQueryValueEx(m_key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
            type != REG_DWORD || size != sizeof value)
            return false;
        out = value;
        return true;
    }

private:
    HKEY m_key = nullptr;
};
