#include "DepWindowSoftKeys.h"

#include <algorithm>
#include <iterator>

#include "RuleParameters.h"

namespace {

enum Reference : long {
    kAVPlayerLoopTime = 0,
    kWindowSoftkey,
    kCommandStatus,
    kStartTime,
    kStopTime,
    kCurrentTime,
    kAVPlayerFileType,
    kWindowActive,
    kReferenceCount
};

const char* const kReferenceNames[] = {
    "AVPlayerLoopTime",         "WindowSoftkey",       "CommandStatus",    "AVPlayerTimingWindowStartTime",
    "AVPlayerTimingWindowStopTime", "AVPlayerCurrentTime", "AVPlayerFileType", "WindowActive",
    "",
};
static_assert(std::size(kReferenceNames) == kReferenceCount + 1);

enum SoftKey : long { kStartFromCurrent = 0, kStopFromCurrent = 1, kResetWindow = 2, kKeyDone = 4 };
constexpr long kTransportStream = 1;
// Opens the limits wide so that a value can pass whatever limits stood before.
constexpr double kWideMaximum = 2000000000.0;

struct Window {
    double start, stop, current;
    double maxStart, minStop, maxStop;
};

// The window keeps at least a second inside a loop longer than a second, so that it never starts after it
// stops: a stop before the first second moves to it, and a start later than a second before the stop moves
// down to it. A loop of a second or less is played whole. The limits are those of the window as it stands.
void keepInLoop(Window& w, double loop) {
    if (loop <= 1) {
        w.start = 0;
        w.stop = loop;
        w.maxStart = 0;
        w.minStop = loop;
        w.maxStop = loop;
        return;
    }
    w.stop = std::clamp(w.stop, 1.0, loop);
    w.start = std::clamp(w.start, 0.0, w.stop - 1);
    w.maxStart = w.stop - 1;
    w.minStop = w.start + 1;
    w.maxStop = loop;
}

// False for a value that is no soft key.
bool applyKey(long key, Window& w) {
    switch (key) {
    case kStartFromCurrent:
        w.start = w.current;
        if (w.current < 0) w.start = w.current = 0;
        if (w.start > w.maxStart) w.start = w.current = w.maxStart;
        return true;
    case kStopFromCurrent:
        w.stop = w.current;
        if (w.current < w.minStop) w.stop = w.current = w.minStop;
        if (w.stop > w.maxStop) w.stop = w.current = w.maxStop;
        return true;
    case kResetWindow:
        w.current = 0;
        w.start = 0;
        w.stop = w.maxStop;
        return true;
    default: return false;
    }
}

}  // namespace

void DepWindowSoftKeys::GetReferenceMap(long* count, const char* const** names) {
    *count = kReferenceCount;
    *names = kReferenceNames;
}

void DepWindowSoftKeys::Calculate() {
    const RuleParameters par(m_refMap, m_transaction);
    if (Changed(kCommandStatus, kAnyChange) || Changed(kAVPlayerFileType, kAnyChange)) {
        const long status = par.EnumVal(kCommandStatus);
        const bool active = par.EnumVal(kAVPlayerFileType) != kTransportStream && (status == 0 || status == 1);
        par.SetEnum(kWindowActive, active ? 1 : 0);
    }
    if (!Changed(kWindowSoftkey, kAnyChange) && !Changed(kStartTime, kAnyChange) && !Changed(kStopTime, kAnyChange)) {
        return;
    }

    const double loop = par.NumberVal(kAVPlayerLoopTime);
    Window w{par.NumberVal(kStartTime), par.NumberVal(kStopTime), par.NumberVal(kCurrentTime), 0, 0, 0};
    keepInLoop(w, loop);
    if (applyKey(par.EnumVal(kWindowSoftkey), w)) par.SetEnum(kWindowSoftkey, kKeyDone);
    // The limits written are those of the window the key made.
    keepInLoop(w, loop);

    // The database checks each write against the limits standing at that moment: hence this order.
    CDbParNumScalar<double> start = par.Number(kStartTime);
    if (start.Val() != w.start || start.Min() != 0 || start.Max() != w.maxStart) {
        start.SetMin(0);
        start.SetMax(kWideMaximum);
        start.SetVal(w.start);
        start.SetMin(0);
        start.SetMax(w.maxStart);
    }
    CDbParNumScalar<double> stop = par.Number(kStopTime);
    if (stop.Val() != w.stop || stop.Min() != w.minStop || stop.Max() != w.maxStop) {
        stop.SetMin(0);
        stop.SetMax(kWideMaximum);
        stop.SetVal(w.stop);
        stop.SetMin(w.minStop);
        stop.SetDefault(w.maxStop, CBtString(), CParState());
        stop.SetMax(w.maxStop);
    }
    CDbParNumScalar<double> current = par.Number(kCurrentTime);
    if (current.Val() != w.current) {
        current.SetMin(0);
        current.SetVal(w.current);
        current.SetMin(0);
    }
}
