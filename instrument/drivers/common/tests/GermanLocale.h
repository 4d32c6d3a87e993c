#pragma once
// Installs de_DE.UTF-8 for the whole process while it lives, so that a test sees what a comma-decimal
// user's locale would do to numbers that must keep '.'.

#include <clocale>
#include <string>

class GermanLocale {
public:
    GermanLocale() {
        const char* old = std::setlocale(LC_ALL, nullptr);
        m_old = old != nullptr ? old : "C";
        m_installed = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~GermanLocale() { std::setlocale(LC_ALL, m_old.c_str()); }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;
    bool installed() const { return m_installed; }

private:
    std::string m_old;
    bool m_installed = false;
};
