// The progress bar: a position kept inside a range. PBM_SETRANGE carries the range as two unsigned 16-bit
// halves of lParam; PBM_SETRANGE32 as two ints.

#include <algorithm>

#include "win32/ControlSupport.h"

namespace win32::detail {

namespace {

// The top byte is set, which no colour made with RGB() has, so the default cannot be mistaken for
// a chosen colour.
constexpr COLORREF kDefaultColour = 0xFF000000;

struct ProgressState {
    int low = 0;
    int high = 100;
    int pos = 0;
    int step = 10;
    COLORREF bar = kDefaultColour;
    COLORREF background = kDefaultColour;
};

// The position comes in as long long so that sums beyond int arrive intact. The ends are put in
// order because std::clamp requires low <= high and the range messages store them unchecked.
int clampToRange(const ProgressState& state, long long pos) {
    return static_cast<int>(std::clamp<long long>(pos, std::min(state.low, state.high), std::max(state.low, state.high)));
}

// Keeps the low 16 bits of each end, so a high end of 70000 set by PBM_SETRANGE32 is reported as
// 4464.
LRESULT packedRange(const ProgressState& state) {
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(state.low), static_cast<WORD>(state.high)));
}

LRESULT handleProgress(ProgressState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
        // Taken before the ends are overwritten, since the message returns the old range.
        const LRESULT previous = packedRange(state);
        if (message == PBM_SETRANGE) {
            state.low = LOWORD(static_cast<DWORD_PTR>(lParam));
            state.high = HIWORD(static_cast<DWORD_PTR>(lParam));
        } else {
            state.low = static_cast<int>(wParam);
            state.high = static_cast<int>(lParam);
        }
        // A narrower range pulls the position in: 80 becomes 50 when the range changes to 0..50.
        state.pos = clampToRange(state, state.pos);
        return previous;
    }
    case PBM_GETRANGE:
        if (auto* out = reinterpret_cast<PBRANGE*>(lParam)) {
            out->iLow = state.low;
            out->iHigh = state.high;
        }
        return wParam ? state.low : state.high;
    case PBM_SETPOS:
    case PBM_DELTAPOS: {
        const int previous = state.pos;
        // Widened before the addition, so that a large delta cannot overflow int.
        const long long wanted = message == PBM_SETPOS ? static_cast<int>(wParam)
                                                       : static_cast<long long>(state.pos) + static_cast<int>(wParam);
        state.pos = clampToRange(state, wanted);
        return previous;
    }
    case PBM_GETPOS: return state.pos;
    case PBM_SETSTEP: {
        const int previous = state.step;
        state.step = static_cast<int>(wParam);
        return previous;
    }
    case PBM_STEPIT: {
        // Past the end the bar starts over from the beginning.
        const int previous = state.pos;
        long long next = static_cast<long long>(state.pos) + state.step;
        // In 0..100 with step 10, 95 leads to 105 and then to 5. Exactly 100 stays 100, and the
        // step after it gives 10. The clamp below catches steps longer than the range and negative
        // steps past the low end.
        if (next > state.high) next = state.low + (next - state.high);
        state.pos = clampToRange(state, next);
        return previous;
    }
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: {
        COLORREF& colour = message == PBM_SETBARCOLOR ? state.bar : state.background;
        const COLORREF previous = colour;
        colour = static_cast<COLORREF>(lParam);
        return previous;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerProgressClass() { registerControlClass(PROGRESS_CLASS, &controlProc<ProgressState, handleProgress>); }

}  // namespace win32::detail
