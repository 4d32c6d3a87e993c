/*
 * Turns time points into calendar fields and text, and time spans into text. The calendar getters
 * each convert the stored time to local time anew and pick one field. Formatting a time point goes
 * through a tm and strftime with the C locale, after %c is spelled out; spans have a small
 * formatter of their own.
 */
#include "mfc/CTime.h"

#include <locale.h>

#include <string>

#include "win32/Clock.h"

namespace {

locale_t cLocale() {
    // Made once, on first use, and kept for the whole run. Day and month names therefore stay
    // English whatever locale the process sets.
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// The original's run time writes %c as date and time in the month/day/year form.
std::string toHostFormat(const char* format) {
    std::string out;
    for (const char* p = format; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 'c') {
            out += "%m/%d/%y %H:%M:%S";
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            // Both signs are taken together, so that in "%%c" the second one is not read as the
            // start of %c.
            out += "%%";
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

CString formatTm(const struct tm& tm, const char* format) {
    if (format == nullptr || *format == '\0') return CString();
    const std::string hostFormat = toHostFormat(format);
    // strftime gives 0 both for a buffer too small and for an empty result, so sizes 128, 512,
    // 2048, 8192 and 32768 are tried before an empty string is returned.
    for (std::size_t size = 128; size <= 65536; size *= 4) {
        std::string buffer(size, '\0');
        const std::size_t n = ::strftime_l(buffer.data(), buffer.size(), hostFormat.c_str(), &tm, cLocale());
        if (n > 0) {
            buffer.resize(n);
            return CString(std::move(buffer));
        }
    }
    return CString();
}

struct tm localTm(std::time_t t) {
    struct tm tm {};
    ::localtime_r(&t, &tm);
    return tm;
}

}  // namespace

CTime CTime::GetCurrentTime() {
    const LONGLONG milliseconds = win32::currentClock().wallTime();
    // Division rounds toward zero, so a negative time with a remainder needs one less: -1500 ms
    // gives -1 - 1 = -2 seconds.
    return CTime(static_cast<std::time_t>(milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0)));
}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
    struct tm tm {};
    tm.tm_year = nYear - 1900;
    tm.tm_mon = nMonth - 1;
    tm.tm_mday = nDay;
    tm.tm_hour = nHour;
    tm.tm_min = nMin;
    tm.tm_sec = nSec;
    tm.tm_isdst = nDST;
    // mktime reads the fields as local time and carries excess over, so month 13 becomes January
    // of the next year; it gives -1 for a time it cannot represent.
    m_time = std::mktime(&tm);
}

int CTime::GetYear() const { return localTm(m_time).tm_year + 1900; }
int CTime::GetMonth() const { return localTm(m_time).tm_mon + 1; }
int CTime::GetDay() const { return localTm(m_time).tm_mday; }
int CTime::GetHour() const { return localTm(m_time).tm_hour; }
int CTime::GetMinute() const { return localTm(m_time).tm_min; }
int CTime::GetSecond() const { return localTm(m_time).tm_sec; }
// tm_wday counts from 0 for Sunday, so Sunday is 1 and Saturday 7.
int CTime::GetDayOfWeek() const { return localTm(m_time).tm_wday + 1; }

struct tm* CTime::GetLocalTm(struct tm* ptm) const {
    if (ptm == nullptr) return nullptr;
    return ::localtime_r(&m_time, ptm);
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const {
    if (ptm == nullptr) return nullptr;
    return ::gmtime_r(&m_time, ptm);
}

CString CTime::Format(LPCTSTR pFormat) const { return formatTm(localTm(m_time), pFormat); }

CString CTime::FormatGmt(LPCTSTR pFormat) const {
    struct tm tm {};
    ::gmtime_r(&m_time, &tm);
    return formatTm(tm, pFormat);
}

CString CTimeSpan::Format(LPCTSTR pFormat) const {
    CString out;
    if (pFormat == nullptr) return out;
    for (const char* p = pFormat; *p != '\0'; ++p) {
        if (*p != '%' || p[1] == '\0') {
            out += *p;
            continue;
        }
        CString part;
        switch (*++p) {
        case 'D': part.Format("%lld", static_cast<long long>(GetDays())); break;
        case 'H': part.Format("%02d", static_cast<int>(GetHours())); break;
        case 'M': part.Format("%02d", static_cast<int>(GetMinutes())); break;
        case 'S': part.Format("%02d", static_cast<int>(GetSeconds())); break;
        case '%': part = "%"; break;
        // An unknown code stays in the text with its percent sign: "%x" gives "%x".
        default: part = CString('%') + *p; break;
        }
        out += part;
    }
    return out;
}
