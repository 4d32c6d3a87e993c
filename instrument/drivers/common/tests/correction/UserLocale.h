#pragma once
// The user's conventions for one test: the platform reads them from the environment, so LC_ALL is set
// while the object lives and put back after.

#include <cstdlib>
#include <optional>
#include <string>

class UserLocale {
public:
    explicit UserLocale(const char* name) {
        if (const char* old = std::getenv("LC_ALL"))
            m_old = old;
        setenv("LC_ALL", name, 1);
    }
    ~UserLocale() {
        if (m_old)
            setenv("LC_ALL", m_old->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

private:
    std::optional<std::string> m_old;
};
