#pragma once
// Dates as OLE automation keeps them, and the shift of a UTC time into the local time zone. An OLE date is
// a double: the whole part counts days from 30 December 1899 (negative before it), the fraction is the time
// of that day, always counted forward: -1.25 is 29 December 1899, 06:00. The local zone is the process's
// (TZ, or the system's zone without it), read at each call.

#include "win32/SystemTime.h"
#include "win32/WinTypes.h"

// A zone given by its rules. Only the current zone (a null pointer) is known here.
struct TIME_ZONE_INFORMATION;

// FALSE for a field out of its range or a year outside 100..9999. The milliseconds are not counted.
INT SystemTimeToVariantTime(const SYSTEMTIME* systemTime, double* variantTime);
// Rounded to the nearest second; milliseconds 0. FALSE outside the years 100..9999 or for no number.
INT VariantTimeToSystemTime(double variantTime, SYSTEMTIME* systemTime);
// The local time of the UTC time in the current zone, its daylight saving time included; the milliseconds
// are kept. FALSE for a zone given by rules, an invalid time or one the zone cannot place.
BOOL SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* timeZone, const SYSTEMTIME* universalTime,
                                     SYSTEMTIME* localTime);
