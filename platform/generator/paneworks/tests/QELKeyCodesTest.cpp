/*
 * Checks the translation between Qt 6 key events and Qt 3 codes in both directions: a table of
 * events goes through fromQt6, and a few codes come back through toQt6Key and toQt6Modifiers.
 */
#include <gtest/gtest.h>

#include "QELKeyCodes.h"

namespace {

// Qt 3 codes as the front panel's key tables give them (F1 0x1030, Enter 0x1005, Shift 0x100, ...).
TEST(QELKeyCodes, TranslatesQt6KeyEventsToQt3Codes) {
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        int qt3Key;
        int qt3Modifiers;
    };
    // Function keys count up from F1, so F12 is 0x1030 + 11 = 0x103B, and modifier bits combine:
    // Shift 0x100 and Alt 0x400 give 0x500. The keypad flag is dropped. Back-tab becomes 0x1001
    // with Shift set even when the event lacks it. In the last row a character's Qt 6 value equals
    // the Qt 3 code of Enter; it has to come out as 0xFFFF, or typing it would act as Enter.
    const Case cases[] = {
        {"F1", Qt::Key_F1, Qt::NoModifier, 0x1030, 0},
        {"Ctrl+F3", Qt::Key_F3, Qt::ControlModifier, 0x1032, 0x200},
        {"Meta+Up", Qt::Key_Up, Qt::MetaModifier, 0x1013, 0x800},
        {"Alt+F12", Qt::Key_F12, Qt::AltModifier, 0x103B, 0x400},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, 0x1005, 0},
        {"Return", Qt::Key_Return, Qt::NoModifier, 0x1004, 0},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 0x1000, 0},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, 0x1006, 0x100},
        {"Page down", Qt::Key_PageDown, Qt::NoModifier, 0x1017, 0},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, 0x50, 0x200},
        {"Ctrl+period", Qt::Key_Period, Qt::ControlModifier, 0x2E, 0x200},
        {"Shift+Alt+A", Qt::Key_A, Qt::ShiftModifier | Qt::AltModifier, 0x41, 0x500},
        {"back-tab with Shift", Qt::Key_Backtab, Qt::ShiftModifier, 0x1001, 0x100},
        {"back-tab alone", Qt::Key_Backtab, Qt::NoModifier, 0x1001, 0x100},
        {"a character beyond Latin-1", 0x1005, Qt::NoModifier, 0xFFFF, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QELKeyCodes::Qt3Key code = QELKeyCodes::fromQt6(c.key, c.modifiers);
        EXPECT_EQ(code.key, c.qt3Key);
        EXPECT_EQ(code.modifiers, c.qt3Modifiers);
    }
}

TEST(QELKeyCodes, TranslatesQt3CodesBack) {
    EXPECT_EQ(QELKeyCodes::toQt6Key(0x1015), Qt::Key_Down);
    EXPECT_EQ(QELKeyCodes::toQt6Key(0x1030), Qt::Key_F1);
    EXPECT_EQ(QELKeyCodes::toQt6Key(0x41), Qt::Key_A);
    EXPECT_EQ(QELKeyCodes::toQt6Modifiers(0x100 | 0x800), Qt::ShiftModifier | Qt::MetaModifier);
    EXPECT_EQ(QELKeyCodes::toQt6Modifiers(0), Qt::NoModifier);
}

}  // namespace
