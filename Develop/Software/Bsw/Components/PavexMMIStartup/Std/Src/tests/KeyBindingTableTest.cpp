/*
 * Checks the front panel's key tables twice: first as data, then in use. The data tests compare
 * each binding with an expected list and verify the rules between rows, such as shared actions and
 * click/release pairs. The fixture then installs the same tables in QELKeys, sends Qt key events
 * to widgets and records every triggered action in order. The expected list uses Qt 3 key codes
 * while the events use current Qt keys, so the event tests also cover the translation between the
 * two.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <utility>
#include <vector>

#include "KeyBindingTable.h"
#include "QELConst.h"
#include "QELKeys.h"
#include "WidgetTestApplication.h"

namespace {

using BtPavexMMIStartup::KeyBindingTable;
using BtPavexMMIStartup::TextKeyReplacementTable;

// The front panel's bindings in table order: Qt 3 key code, modifier state (Shift 0x100, Control 0x200,
// Alt 0x400, Meta 0x800), flags and name.
struct Row {
    int key;
    int modifiers;
    int flags;
    const char* name;
};
// Position matters: entry i is compared with table entry i. A name may appear on several rows, as
// QEL/RIGHT does with Shift, with Meta and with no modifier.
const Row kExpected[] = {
    {0x1007, 0x400, 6, "QEL/MEMORY"},
    {0x1005, 0x100, 7, "QEL/KLICK"},     {0x1005, 0x100, 6, "QEL/KLICKDONE"},
    {0x1014, 0x100, 6, "QEL/RIGHT"},     {0x1012, 0x100, 6, "QEL/LEFT"},
    {0x1015, 0x100, 6, "QEL/NEXT"},      {0x1013, 0x100, 6, "QEL/PREV"},
    {0x1014, 0x800, 6, "QEL/RIGHT"},     {0x1012, 0x800, 6, "QEL/LEFT"},
    {0x1013, 0x800, 6, "QEL/UP"},        {0x1015, 0x800, 6, "QEL/DOWN"},
    {0x1030, 0x200, 6, "Soft/F1"},       {0x1031, 0x200, 6, "Soft/F2"},
    {0x1032, 0x200, 6, "Soft/F3"},       {0x1033, 0x200, 6, "Soft/F4"},
    {0x1034, 0x200, 6, "Soft/F5"},       {0x1035, 0x200, 6, "Soft/F6"},
    {0x1036, 0x200, 6, "Soft/F7"},       {0x1037, 0x200, 6, "Soft/F8"},
    {0x30, 0x200, 6, "QEL/0"},           {0x31, 0x200, 6, "QEL/1"},
    {0x32, 0x200, 6, "QEL/2"},           {0x33, 0x200, 6, "QEL/3"},
    {0x34, 0x200, 6, "QEL/4"},           {0x35, 0x200, 6, "QEL/5"},
    {0x36, 0x200, 6, "QEL/6"},           {0x37, 0x200, 6, "QEL/7"},
    {0x38, 0x200, 6, "QEL/8"},           {0x39, 0x200, 6, "QEL/9"},
    {0x2E, 0x200, 6, "QEL/DOT"},         {0x2D, 0x200, 6, "QEL/-"},
    {0x1003, 0, 6, "QEL/Backspace"},
    {0x50, 0x200, 6, "Hard/Preset"},     {0x51, 0x200, 6, "Hard/Local"},
    {0x45, 0x200, 6, "Hard/Setup"},      {0x59, 0x200, 6, "Hard/Hardcopy"},
    {0x49, 0x200, 6, "Hard/Info"},       {0x1030, 0, 6, "Hard/Help"},
    {0x46, 0x200, 6, "Hard/Freq"},       {0x4C, 0x200, 6, "Hard/Level"},
    {0x53, 0x200, 6, "Hard/File"},       {0x52, 0x200, 6, "Hard/RfOn"},
    {0x4F, 0x200, 6, "Hard/ModOn"},      {0x43, 0x200, 6, "Hard/Recalc"},
    {0x4D, 0x200, 6, "Hard/Menu"},       {0x44, 0x200, 6, "Hard/Block"},
    {0x1000, 0, 6, "Hard/Esc"},          {0x54, 0x200, 6, "Hard/Toggle"},
    {0x1038, 0x400, 6, "Hard/Gn"},       {0x1039, 0x400, 6, "Hard/Mu"},
    {0x103A, 0x400, 6, "Hard/km"},       {0x103B, 0x400, 6, "Hard/unity"},
    {0x1006, 0, 6, "Hard/Insert"},       {0x1007, 0, 6, "Hard/Delete"},
    {0x57, 0x200, 6, "Hard/Task"},       {0x48, 0x200, 6, "Hard/WinHide"},
    {0x47, 0x200, 6, "Hard/WinClose"},   {0x41, 0x200, 6, "Hard/WinArr"},
    {0x56, 0x200, 6, "QEL/PASTE"},       {0x1006, 0x100, 6, "QEL/PASTE"},
    {0x1005, 0, 7, "QEL/KLICK"},         {0x1005, 0, 6, "QEL/KLICKDONE"},
    {0x1004, 0, 7, "QEL/KLICK"},         {0x1004, 0, 6, "QEL/KLICKDONE"},
    {0x1014, 0, 6, "QEL/RIGHT"},         {0x1012, 0, 6, "QEL/LEFT"},
    {0x1013, 0, 6, "QEL/UP"},            {0x1015, 0, 6, "QEL/DOWN"},
    {0x1016, 0, 6, "QEL/PGUP"},          {0x1017, 0, 6, "QEL/PGDWN"},
    {0x1010, 0, 6, "QEL/HOME"},          {0x1011, 0, 6, "QEL/END"},
};

TEST(KeyBindingTable, HoldsTheFrontPanelBindingsInOrderAndEndsWithTheMarker) {
    // Ties the expected list to the literal 72 used below for the marker's index and the loop
    // bound. A new binding means changing all of them.
    ASSERT_EQ(std::size(kExpected), 72u);
    for (size_t i = 0; i < std::size(kExpected); ++i) {
        SCOPED_TRACE(kExpected[i].name);
        // The trace counts from 1, so a failure at index 0 is reported as row 1.
        SCOPED_TRACE(i + 1);
        // An ASSERT, because the lines below dereference the pointer.
        ASSERT_NE(KeyBindingTable[i], nullptr);
        EXPECT_EQ(KeyBindingTable[i]->key(), kExpected[i].key);
        EXPECT_EQ(KeyBindingTable[i]->modifiers(), kExpected[i].modifiers);
        EXPECT_EQ(KeyBindingTable[i]->flags(), kExpected[i].flags);
        EXPECT_EQ(KeyBindingTable[i]->name(), QString::fromLatin1(kExpected[i].name));
        // -1 is the action of the end marker, so a real binding carrying it would look like the
        // end of the table.
        EXPECT_NE(KeyBindingTable[i]->action(), -1);
    }
    // This table ends with a binding object whose four numbers are -1, unlike the replacement
    // table, which ends with a null pointer.
    const QELKeyBinding& end = *KeyBindingTable[72];
    EXPECT_EQ(std::make_tuple(end.key(), end.modifiers(), end.flags(), end.action()), std::make_tuple(-1, -1, -1, -1));
    EXPECT_EQ(end.name(), "<null binding>");
}

TEST(KeyBindingTable, NamesShareOneActionAndEveryClickIsFollowedByItsRelease) {
    for (int i = 0; i < 72; ++i) {
        const QELKeyBinding& binding = *KeyBindingTable[i];
        SCOPED_TRACE(i + 1);
        // Comparing with every earlier row catches a name that stands for two actions, wherever
        // the rows are. QEL/KLICK, for example, appears on rows 2, 61 and 63.
        for (int j = 0; j < i; ++j) {
            if (KeyBindingTable[j]->name() == binding.name()) {
                EXPECT_EQ(KeyBindingTable[j]->action(), binding.action());
            }
        }
        // Flags 7 marks the press half of a click. The row right after it must hold the release
        // half, with the same key and modifiers but flags 6 and another action.
        if (binding.flags() != 7) continue;
        EXPECT_EQ(binding.name(), "QEL/KLICK");
        // Index i + 1 is valid even for the last binding, because the marker follows at index 72.
        const QELKeyBinding& next = *KeyBindingTable[i + 1];
        EXPECT_EQ(next.name(), "QEL/KLICKDONE");
        EXPECT_EQ(next.flags(), 6);
        EXPECT_EQ(std::make_pair(next.key(), next.modifiers()), std::make_pair(binding.key(), binding.modifiers()));
        EXPECT_NE(next.action(), binding.action());
    }
}

TEST(KeyBindingTable, TextEntryTurnsShiftTabIntoUpAndTabIntoDown) {
    ASSERT_NE(TextKeyReplacementTable[0], nullptr);
    ASSERT_NE(TextKeyReplacementTable[1], nullptr);
    EXPECT_EQ(TextKeyReplacementTable[2], nullptr);
    // Both replacements clear the modifiers, and that matters for Shift+Tab: 0x1013 with Shift is
    // bound to QEL/PREV, while without a modifier it is QEL/UP.
    const QELKeyReplacement& shiftTab = *TextKeyReplacementTable[0];
    const QELKeyReplacement& tab = *TextKeyReplacementTable[1];
    // The tuples put modifiers before key, the reverse of the Row order above.
    EXPECT_EQ(std::make_tuple(shiftTab.modifiers(), shiftTab.key(), shiftTab.replacementModifiers(),
                              shiftTab.replacementKey()),
              std::make_tuple(0x100, 0x1001, 0, 0x1013));
    EXPECT_EQ(std::make_tuple(tab.modifiers(), tab.key(), tab.replacementModifiers(), tab.replacementKey()),
              std::make_tuple(0, 0x1001, 0, 0x1015));
}

// The table handed to Paneworks, with key events as a keyboard sends them.
class FrontPanelKeys : public testing::Test {
protected:
    // The tables are installed after QELConst::initialize, and TearDown calls the matching
    // cleanUp, so each test sets up the key handling again. The connection records actions in the
    // order they arrive.
    void SetUp() override {
        WidgetTestApplication();
        QELConst::initialize();
        QELKeys::setKeyBindings(KeyBindingTable);
        QELKeys::setTextKeyReplacements(TextKeyReplacementTable);
        QObject::connect(QELKeys::instance(), &QELKeys::actionTriggered,
                         [this](int action, const QString& name) { m_triggered.emplace_back(action, name); });
    }
    void TearDown() override { QELConst::cleanUp(); }

    std::vector<std::pair<int, QString>> m_triggered;
};

TEST_F(FrontPanelKeys, KeyEventsTriggerTheirActions) {
    QWidget widget;
    widget.show();
    // Each keyClick is a press and a release. These four bindings have flags 6 and give one entry
    // per click.
    QTest::keyClick(&widget, Qt::Key_F3, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_Up, Qt::MetaModifier);
    QTest::keyClick(&widget, Qt::Key_F1);
    // The same key as the line before, now with Control: bare F1 gives Hard/Help and Ctrl+F1 gives
    // Soft/F1, so the modifier state takes part in the match.
    QTest::keyClick(&widget, Qt::Key_F1, Qt::ControlModifier);
    // Press and release are sent apart to show that QEL/KLICK arrives on the press. It is the
    // fifth entry before the key is released, and QEL/KLICKDONE follows as the sixth.
    QTest::keyPress(&widget, Qt::Key_Enter);
    // Stops the test on a wrong count, since back() on an empty vector is undefined.
    ASSERT_EQ(m_triggered.size(), 5u);
    EXPECT_EQ(m_triggered.back(), std::make_pair(int(QELKeys::QEL_ACTION_CLICK), QString("QEL/KLICK")));
    QTest::keyRelease(&widget, Qt::Key_Enter);

    const std::vector<std::pair<int, QString>> expected = {
        {QELKeys::QEL_ACTION_SOFT3, "Soft/F3"},
        {QELKeys::QEL_ACTION_UP, "QEL/UP"},
        {QELKeys::QEL_ACTION_HELP, "Hard/Help"},
        {QELKeys::QEL_ACTION_SOFT1, "Soft/F1"},
        {QELKeys::QEL_ACTION_CLICK, "QEL/KLICK"},
        {QELKeys::QEL_ACTION_CLICK_DONE, "QEL/KLICKDONE"},
    };
    // Comparing the whole list also fails on extra entries, such as an action triggered by a
    // release that should give none.
    EXPECT_EQ(m_triggered, expected);
}

TEST_F(FrontPanelKeys, ShiftTabAndTabInALineEditArriveAsUpAndDown) {
    QLineEdit edit;
    edit.show();
    // Qt reports Shift+Tab as Key_Backtab with Shift held. It still has to match the replacement
    // for 0x1001 with Shift, the same key code that plain Tab uses.
    QTest::keyClick(&edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_Tab);
    const std::vector<std::pair<int, QString>> expected = {
        {QELKeys::QEL_ACTION_UP, "QEL/UP"},
        {QELKeys::QEL_ACTION_DOWN, "QEL/DOWN"},
    };
    // The edit field must not consume the keys or move the focus unnoticed: both come out as the
    // unmodified up and down actions of the binding table.
    EXPECT_EQ(m_triggered, expected);
}

}  // namespace
