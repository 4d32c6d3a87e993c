/*
 * Translates key codes and modifier states between Qt 6 and Qt 3 by shifting the special-key range
 * and mapping modifier bits through one table, which both directions share.
 */
#include "QELKeyCodes.h"

namespace QELKeyCodes {
namespace {

// Qt 4 moved the special keys from 0x1000 to 0x01000000 and kept their order.
constexpr int kQt6SpecialBase = 0x01000000;
constexpr int kQt3SpecialBase = 0x1000;
constexpr int kSpecialRange = 0x1000;

constexpr struct {
    Qt::KeyboardModifier qt6;
    int qt3;
} kModifiers[] = {
    {Qt::ShiftModifier, kShift},
    {Qt::ControlModifier, kControl},
    {Qt::AltModifier, kAlt},
    {Qt::MetaModifier, kMeta},
};

}  // namespace

Qt3Key fromQt6(int key, Qt::KeyboardModifiers modifiers) {
    // Modifiers outside the table, such as the keypad's, are dropped, so the tables match without
    // them.
    Qt3Key result{key, 0};
    for (const auto& modifier : kModifiers)
        if (modifiers.testFlag(modifier.qt6)) result.modifiers |= modifier.qt3;
    if (key == Qt::Key_Backtab) {
        // Tested before the range below, which contains Back-tab too and would give it a code of
        // its own. The result is 0x1001 with Shift.
        result.key = kQt3SpecialBase + (Qt::Key_Tab - kQt6SpecialBase);
        result.modifiers |= kShift;
    } else if (key >= kQt6SpecialBase && key < kQt6SpecialBase + kSpecialRange) {
        // F1, for example, goes from 0x01000030 to 0x1030.
        result.key = kQt3SpecialBase + (key - kQt6SpecialBase);
    } else if (key >= kQt3SpecialBase) {
        // Characters beyond Latin-1 would otherwise read as Qt 3's special keys.
        result.key = kUnknownKey;
    }
    return result;
}

int toQt6Key(int qt3Key) {
    if (qt3Key >= kQt3SpecialBase && qt3Key < kQt3SpecialBase + kSpecialRange)
        return kQt6SpecialBase + (qt3Key - kQt3SpecialBase);
    // Ordinary characters have the same code in both.
    return qt3Key;
}

Qt::KeyboardModifiers toQt6Modifiers(int qt3Modifiers) {
    Qt::KeyboardModifiers result;
    for (const auto& modifier : kModifiers)
        if ((qt3Modifiers & modifier.qt3) != 0) result |= modifier.qt6;
    return result;
}

}  // namespace QELKeyCodes
