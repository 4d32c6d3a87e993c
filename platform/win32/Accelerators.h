#pragma once
// Keyboard accelerators as Windows keeps them.

#include "win32/WinTypes.h"

// One accelerator: the modifier flags, a virtual key (or, without FVIRTKEY, a character code) and the
// command id.
struct ACCEL {
    BYTE fVirt = 0;
    WORD key = 0;
    WORD cmd = 0;
};
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
