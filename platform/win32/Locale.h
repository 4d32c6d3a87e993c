#pragma once
// Number conventions. The user's separators come from the user's locale settings (LC_ALL, LC_NUMERIC or
// LANG, as setlocale(LC_ALL, "") would take them) without changing any locale. Numbers written to or read
// from files and instruments use the "C" conventions through CNumericLocaleScope or the *InCLocale
// functions; and where the original switches the C run-time locale (setlocale with "" or "C"),
// setThreadLocale does the same for the calling thread only. No function here changes the process
// locale, so no thread ever changes another thread's number format.

#include <locale.h>

#include <string>

#include "win32/WinTypes.h"

using LCID = DWORD;
using LCTYPE = DWORD;

constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
constexpr LCTYPE LOCALE_SLIST = 0x0000000C;
constexpr LCTYPE LOCALE_SDECIMAL = 0x0000000E;

// LOCALE_SDECIMAL or LOCALE_SLIST of the user's settings, whatever locale is asked for. The system has no
// list separator of its own; as on Windows it is ';' where the decimal separator is ',' and ',' elsewhere.
// Returns the characters written including the NUL; with size 0 the size needed; 0 when the buffer is too
// small or the type is unknown.
int GetLocaleInfo(LCID locale, LCTYPE type, LPSTR data, int size);

// setlocale for the calling thread only: "" takes the user's locale, "C" the C conventions, a null name
// answers the thread's current name (which can be passed back later to restore it). The answer stays
// valid until the thread's next call; null when the locale is unknown (nothing changes then).
const char* setThreadLocale(int category, const char* name);

// While it lives, the calling thread formats and parses numbers with the "C" conventions; its other
// locale categories stay as they were. Scopes nest; the destructor gives back the thread's locale.
class CNumericLocaleScope {
public:
    CNumericLocaleScope();
    ~CNumericLocaleScope();
    CNumericLocaleScope(const CNumericLocaleScope&) = delete;
    CNumericLocaleScope& operator=(const CNumericLocaleScope&) = delete;

protected:
    // The numeric conventions of the named locale ("" the user's); the "C" ones when it is unknown.
    explicit CNumericLocaleScope(const char* name);

private:
    locale_t m_previous;
    locale_t m_scope;
    bool m_previousWasThreadLocale;   // no outer scope was in force
};

// While it lives, the calling thread formats and parses numbers with the user's conventions, as the numbers
// a person types and reads are written; the thread's other categories and the process stay as they were.
class CUserNumericLocaleScope : public CNumericLocaleScope {
public:
    CUserNumericLocaleScope() : CNumericLocaleScope("") {}
};

// printf, strtod and sscanf with the "C" conventions, whatever the thread's or the process's locale.
std::string formatInCLocale(const char* format, ...) __attribute__((format(printf, 1, 2)));
double parseDoubleInCLocale(const char* text, char** end = nullptr);
int scanInCLocale(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));
