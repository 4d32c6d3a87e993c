#pragma once
// Key events in the codes of the front panel's tables: Qt 3 key codes (special keys 0x1000 and up, F1
// 0x1030) and Qt 3 modifier states, translated from and back to Qt 6's.

#include <Qt>

namespace QELKeyCodes {

inline constexpr int kShift = 0x100;
inline constexpr int kControl = 0x200;
inline constexpr int kAlt = 0x400;
inline constexpr int kMeta = 0x800;

// Qt 3's code for a key it has no name for.
inline constexpr int kUnknownKey = 0xFFFF;

struct Qt3Key {
    int key;
    int modifiers;
};

// The Qt 3 key and modifier state of a Qt 6 key event. Back-tab arrives as Shift with Tab, as the
// tables expect it.
Qt3Key fromQt6(int key, Qt::KeyboardModifiers modifiers);

// The Qt 6 key and modifiers of a Qt 3 key code and modifier state.
int toQt6Key(int qt3Key);
Qt::KeyboardModifiers toQt6Modifiers(int qt3Modifiers);

}  // namespace QELKeyCodes
