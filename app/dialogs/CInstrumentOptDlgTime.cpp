// The rules that keep the interval time in whole 10 seconds up to 12:00:00 while the picker is worked.

#include <algorithm>

#include "CInstrumentOptDlg.h"

CInstrumentOptDlg::IntervalTime CInstrumentOptDlg::AdjustChangedTime(const IntervalTime& previous, IntervalTime changed,
                                                                     bool arrows) {
    IntervalTime& t = changed;
    if (arrows) {
        // A field of the picker wraps within its own range; these rules keep a step from jumping past
        // 12:00:00 or from 00:00:00 round to the other end of a field.
        const auto twelveHours = [&] {
            if (previous.hour >= 12) t = {12, 0, 0};
        };
        const auto zero = [&] {
            if (previous.hour == 0 && previous.minute == 0 && previous.second == 0) t = {0, 0, 0};
        };
        const int hours = t.hour - previous.hour;
        const int minutes = t.minute - previous.minute;
        const int seconds = t.second - previous.second;
        if (hours > 0 && hours != 23) {
            twelveHours();
        } else if (hours == 23) {
            t.hour = 0;
            zero();
        } else if (minutes > 0 && minutes != 59) {
            twelveHours();
        } else if (minutes == 59) {
            zero();
        } else if (seconds > 0 && seconds != 59) {
            t.second += 9;
            twelveHours();
        } else if (seconds == 59) {
            t.second -= 9;
            zero();
        } else if (hours < 0 || minutes < 0) {
            zero();
        } else if (seconds < 0) {
            t.second -= 9;
            zero();
        }
        // The seconds field wraps without a carry into the minutes.
        t.second = std::max(t.second, 0) / 10 * 10;
        if (t.second == 60) t.second = 0;
    } else {
        t.second = std::max(t.second, 0) / 10 * 10;
    }
    if (t.Seconds() > kLongestInterval) t = {12, 0, 0};
    return t;
}
