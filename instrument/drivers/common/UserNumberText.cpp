/*
 * Formats and parses a number while a locale scope is alive, so the user's decimal separator
 * applies to that call alone.
 */
#include "UserNumberText.h"

#include <cstdio>
#include <cstdlib>

#include "win32/Locale.h"

namespace user_number {

CString format(const char* pattern, double value) {
    CUserNumericLocaleScope user;
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return CString(text);
}

double parse(const CString& text) {
    CUserNumericLocaleScope user;
    return std::atof(text.GetString());
}

}  // namespace user_number
