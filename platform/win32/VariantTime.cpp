/*
 * Converts between calendar fields, OLE day numbers and local time by way of a count of days or
 * seconds from 1 January 1970. daysOfDate and dateOfDays are inverse to each other and carry the
 * calendar arithmetic; fillFromSeconds turns a count of seconds back into fields, the weekday
 * included. The public functions check their input first and write the result only when they
 * succeed, so a caller's output is untouched after FALSE.
 */
#include "win32/VariantTime.h"

#include <cmath>
#include <ctime>

namespace {

constexpr long long kSecondsPerDay = 86400;
// Days from 1 January 1970 back to 30 December 1899, the day OLE dates count from.
constexpr long long kOleEpochDays = -25569;
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
// 1 January 100 and 1 January 10000 as OLE days.
constexpr double kFirstOleDay = -657434.0;
constexpr double kDayAfterLast = 2958466.0;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar, and back (H. Hinnant's
// algorithms on 400-year eras).
long long daysOfDate(long long year, unsigned month, unsigned day) {
    // The year is taken to start in March, so that a leap day falls at its very end; January and
    // February belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // Division rounds toward zero, so negative years are shifted first to round down: year -1 lies
    // in era -1, not 0.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // The term with 153 gives the days before a month counted from March: 0 for March, 31 for
    // April, 61 for May.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 moves day 0 to 1 January 1970: that date
    // gives era 4 and day 135080 of it, 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

void dateOfDays(long long days, int& year, int& month, int& day) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // The leap days are taken out before dividing by 365. Day 1460, the 29 February that ends the
    // fourth year, gives 1459 / 365 = 3; without the correction it would fall into year 4.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // Shifted months 0 to 9 are March to December; 10 and 11 are January and February, which
    // belong to the next calendar year.
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(static_cast<long long>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0));
}

bool isValid(const SYSTEMTIME& t) {
    // The month is checked before the day, because daysInMonth uses it as an index into its table.
    return t.wYear >= kFirstYear && t.wYear <= kLastYear && t.wMonth >= 1 && t.wMonth <= 12 && t.wDay >= 1 &&
           t.wDay <= daysInMonth(t.wYear, t.wMonth) && t.wHour < 24 && t.wMinute < 60 && t.wSecond < 60;
}

// Seconds since 1970 of the date and time, milliseconds left out.
long long secondsOf(const SYSTEMTIME& t) {
    return daysOfDate(t.wYear, t.wMonth, t.wDay) * kSecondsPerDay + t.wHour * 3600LL + t.wMinute * 60LL + t.wSecond;
}

void fillFromSeconds(long long seconds, WORD milliseconds, SYSTEMTIME& t) {
    long long days = seconds / kSecondsPerDay;
    long long inDay = seconds % kSecondsPerDay;
    // The remainder of a negative count is negative, so a day is borrowed: -1 second becomes day
    // -1 with 86399 seconds, 31 December 1969, 23:59:59.
    if (inDay < 0) {
        inDay += kSecondsPerDay;
        --days;
    }
    int year = 0, month = 0, day = 0;
    dateOfDays(days, year, month, day);
    t.wYear = static_cast<WORD>(year);
    t.wMonth = static_cast<WORD>(month);
    t.wDay = static_cast<WORD>(day);
    // 1 January 1970 was a Thursday; Sunday is 0.
    t.wDayOfWeek = static_cast<WORD>(((days + 4) % 7 + 7) % 7);
    t.wHour = static_cast<WORD>(inDay / 3600);
    t.wMinute = static_cast<WORD>(inDay / 60 % 60);
    t.wSecond = static_cast<WORD>(inDay % 60);
    t.wMilliseconds = milliseconds;
}

}  // namespace

INT SystemTimeToVariantTime(const SYSTEMTIME* systemTime, double* variantTime) {
    if (systemTime == nullptr || variantTime == nullptr || !isValid(*systemTime))
        return FALSE;
    const long long days = daysOfDate(systemTime->wYear, systemTime->wMonth, systemTime->wDay) - kOleEpochDays;
    const double fraction =
        static_cast<double>(systemTime->wHour * 3600 + systemTime->wMinute * 60 + systemTime->wSecond) /
        static_cast<double>(kSecondsPerDay);
    // Before the epoch the time of day still counts forward from the day's start.
    *variantTime = days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
    return TRUE;
}

INT VariantTimeToSystemTime(double variantTime, SYSTEMTIME* systemTime) {
    // The lower limit lies a day further down because fractions count forward: -657434.5 is noon
    // on 1 January 100, still a valid time.
    if (systemTime == nullptr || !std::isfinite(variantTime) || variantTime <= kFirstOleDay - 1.0 ||
        variantTime >= kDayAfterLast)
        return FALSE;
    const double whole = std::trunc(variantTime);
    // The absolute value makes -1.25 give 21600 seconds, 06:00. Rounding may reach 86400, which
    // simply carries into the next day in the sum below.
    const long long inDay = std::llround(std::fabs(variantTime - whole) * static_cast<double>(kSecondsPerDay));
    const long long seconds = (static_cast<long long>(whole) + kOleEpochDays) * kSecondsPerDay + inDay;
    SYSTEMTIME t;
    fillFromSeconds(seconds, 0, t);
    // Rounding up in the last half second of the year 9999 carries into the year 10000, which the
    // check on the input cannot catch.
    if (t.wYear < kFirstYear || t.wYear > kLastYear)
        return FALSE;
    *systemTime = t;
    return TRUE;
}

BOOL SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* timeZone, const SYSTEMTIME* universalTime,
                                     SYSTEMTIME* localTime) {
    if (timeZone != nullptr || universalTime == nullptr || localTime == nullptr || !isValid(*universalTime))
        return FALSE;
    // The zone may have changed since the last call.
    ::tzset();
    const std::time_t seconds = static_cast<std::time_t>(secondsOf(*universalTime));
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr)
        return FALSE;
    // The local fields are counted as if they were UTC, only so that fillFromSeconds can split
    // them again and work out the weekday. tm_year counts from 1900 and tm_mon from 0.
    const long long localSeconds =
        daysOfDate(local.tm_year + 1900LL, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday)) *
            kSecondsPerDay +
        local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
    fillFromSeconds(localSeconds, universalTime->wMilliseconds, *localTime);
    return TRUE;
}
