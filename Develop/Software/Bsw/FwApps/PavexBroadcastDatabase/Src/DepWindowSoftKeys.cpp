#include "DepWindowSoftKeys.h"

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

Window limitsOf(double start, double stop, double current, double loop) {
    Window w{start, stop, current, 0, loop, loop};
    if (loop <= 1) return w;
    w.maxStart = stop - 1;
    w.minStop = start + 1;
    if (w.minStop > loop || w.maxStart < 0) {
        w.minStop = loop - 1;
        w.maxStart = (loop - 1) + 1;
    }
    return w;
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

    Window w = limitsOf(par.NumberVal(kStartTime), par.NumberVal(kStopTime), par.NumberVal(kCurrentTime),
                        par.NumberVal(kAVPlayerLoopTime));
    if (applyKey(par.EnumVal(kWindowSoftkey), w)) par.SetEnum(kWindowSoftkey, kKeyDone);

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
