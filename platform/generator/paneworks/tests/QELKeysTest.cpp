/*
 * Sends simulated key events to real widgets and checks which bindings fire and which keys still
 * arrive. The fixture hands its own binding and replacement tables to QELKeys, starts the
 * framework through QELConst and collects the actionTriggered emissions in m_triggered;
 * KeyRecorder collects the presses that were let through. A key is thus expected in one of the two
 * lists, not in both. The last test stands apart and covers the main widget pointer of
 * QELApplication.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

#include "QELApplication.h"
#include "QELConst.h"
#include "QELKeyBinding.h"
#include "QELKeyReplacement.h"
#include "QELKeys.h"
#include "WidgetTestApplication.h"

namespace {

using Triggered = std::pair<int, QString>;

// QTest presses the modifier keys themselves before a key with modifiers.
bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// Records the keys that reach it.
class KeyRecorder : public QWidget {
public:
    std::vector<int> m_pressed;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The base class is not called, so the press stays accepted and is not passed on to a
        // parent.
        if (!isModifierKey(event->key())) m_pressed.push_back(event->key());
    }
};

class QELKeysTest : public testing::Test {
protected:
    void SetUp() override {
        // A QApplication has to exist before widgets are made or the event filter can see their
        // events.
        WidgetTestApplication();
        QELKeys::setKeyBindings(m_bindings);
        QELKeys::setTextKeyReplacements(m_replacements);
        QELConst::initialize();
        // The dispatcher exists only between initialize and cleanUp, so the connection is made
        // anew for each test. The assertion stops here rather than connecting to a null sender.
        ASSERT_NE(QELKeys::instance(), nullptr);
        QObject::connect(QELKeys::instance(), &QELKeys::actionTriggered,
                         [this](int action, const QString& name) { m_triggered.emplace_back(action, name); });
    }
    void TearDown() override {
        // Dispatching ends before the tables are withdrawn. They are members of this fixture and
        // kept by pointer, so leaving them set would let the next user of QELKeys read destroyed
        // objects.
        QELConst::cleanUp();
        QELKeys::setKeyBindings(nullptr);
        QELKeys::setTextKeyReplacements(nullptr);
    }

    QELKeyBinding m_help{0x1030, 0, 6, "Hard/Help", QELKeys::QEL_ACTION_HELP};
    QELKeyBinding m_soft1{0x1030, 0x200, 6, "Soft/F1", QELKeys::QEL_ACTION_SOFT1};
    QELKeyBinding m_click{0x1004, 0, 7, "QEL/KLICK", QELKeys::QEL_ACTION_CLICK};
    QELKeyBinding m_clickDone{0x1004, 0, 6, "QEL/KLICKDONE", QELKeys::QEL_ACTION_CLICK_DONE};
    QELKeyBinding m_down{0x1015, 0, 6, "QEL/DOWN", QELKeys::QEL_ACTION_DOWN};
    QELKeyBinding m_end{-1, -1, -1, "<null binding>", -1};
    // The order matters: m_clickDone directly follows m_click, which is what ties the release of
    // Return to it. This table ends with a marker object whose key is -1, whereas the replacement
    // table ends with a null pointer.
    QELKeyBinding* m_bindings[6] = {&m_help, &m_soft1, &m_click, &m_clickDone, &m_down, &m_end};
    // Modifiers come before the key here, the reverse of a binding: Shift (0x100) with 0x1001
    // becomes a plain 0x1013, which is Up, and 0x1001 alone becomes 0x1015, which is Down.
    QELKeyReplacement m_shiftTab{0x100, 0x1001, 0, 0x1013};
    QELKeyReplacement m_tab{0, 0x1001, 0, 0x1015};
    QELKeyReplacement* m_replacements[3] = {&m_shiftTab, &m_tab, nullptr};

    std::vector<Triggered> m_triggered;
};

TEST_F(QELKeysTest, FindsTheFirstBindingOfKeyAndModifiers) {
    EXPECT_EQ(QELKeys::findBinding(0x1030, 0), 0);
    EXPECT_EQ(QELKeys::findBinding(0x1030, 0x200), 1);
    EXPECT_EQ(QELKeys::findBinding(0x1004, 0), 2);  // the press binding, not the release one after it
    EXPECT_EQ(QELKeys::findBinding(0x1030, 0x100), -1);
    EXPECT_EQ(QELKeys::findBinding(-1, -1), -1);  // the end marker binds nothing
}

TEST_F(QELKeysTest, PressesAndReleasesTriggerTheirBindings) {
    KeyRecorder widget;
    widget.show();
    QTest::keyPress(&widget, Qt::Key_F1);
    // Help has flags 6, not 7, so its release triggers nothing although a flags-6 binding of the
    // same key follows it.
    QTest::keyRelease(&widget, Qt::Key_F1);
    QTest::keyPress(&widget, Qt::Key_F1, Qt::ControlModifier);
    QTest::keyPress(&widget, Qt::Key_Return);
    EXPECT_EQ(m_triggered.size(), 3u);  // nothing on the release of F1, and CLICK_DONE waits for the release
    QTest::keyRelease(&widget, Qt::Key_Return);

    const std::vector<Triggered> expected = {
        {QELKeys::QEL_ACTION_HELP, "Hard/Help"},
        {QELKeys::QEL_ACTION_SOFT1, "Soft/F1"},
        {QELKeys::QEL_ACTION_CLICK, "QEL/KLICK"},
        {QELKeys::QEL_ACTION_CLICK_DONE, "QEL/KLICKDONE"},
    };
    EXPECT_EQ(m_triggered, expected);
    EXPECT_TRUE(widget.m_pressed.empty());  // bound keys go no further
}

TEST_F(QELKeysTest, UnboundKeysReachTheWidget) {
    KeyRecorder widget;
    widget.show();
    QTest::keyPress(&widget, Qt::Key_F2);
    // Modifiers have to match exactly: F1 is bound plain and with Ctrl, so Shift+F1 finds no
    // binding.
    QTest::keyPress(&widget, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(m_triggered.empty());
    EXPECT_EQ(widget.m_pressed, (std::vector<int>{Qt::Key_F2, Qt::Key_F1}));
}

TEST_F(QELKeysTest, TextEntryReceivesTabAsDownAndShiftTabAsUp) {
    QLineEdit edit;
    KeyRecorder observer;  // sees what arrives at the line edit
    struct Filter : QObject {
        std::vector<int>* keys;
        // The application's filter runs before this one, so a key swallowed by the dispatcher is
        // not recorded here. Returning false lets the line edit handle what was recorded.
        bool eventFilter(QObject*, QEvent* event) override {
            const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
            if (key != 0 && !isModifierKey(key)) keys->push_back(key);
            return false;
        }
    } filter;
    filter.keys = &observer.m_pressed;
    edit.installEventFilter(&filter);
    edit.show();

    // Tab turns into 0x1015, which is bound, so the action fires and the line edit sees no key.
    // Back-tab with Shift turns into 0x1013, which has no binding, so the edit receives Up in its
    // place.
    QTest::keyPress(&edit, Qt::Key_Tab);                             // Down is bound
    QTest::keyPress(&edit, Qt::Key_Backtab, Qt::ShiftModifier);      // Up is not
    EXPECT_EQ(m_triggered, (std::vector<Triggered>{{QELKeys::QEL_ACTION_DOWN, "QEL/DOWN"}}));
    EXPECT_EQ(observer.m_pressed, (std::vector<int>{Qt::Key_Up}));
}

TEST_F(QELKeysTest, OtherWidgetsKeepTheirTab) {
    KeyRecorder widget;
    widget.show();
    // This widget takes no text, so the replacement to Down is not applied. It also has no other
    // widget to pass the focus to, so QWidget hands the Tab on to keyPressEvent.
    QTest::keyPress(&widget, Qt::Key_Tab);
    EXPECT_TRUE(m_triggered.empty());
    EXPECT_EQ(widget.m_pressed, (std::vector<int>{Qt::Key_Tab}));
}

TEST_F(QELKeysTest, NothingIsDispatchedOnceCleanedUp) {
    // TearDown calls cleanUp again after this, so a second call has to be harmless.
    QELConst::cleanUp();
    EXPECT_EQ(QELKeys::instance(), nullptr);
    KeyRecorder widget;
    widget.show();
    QTest::keyPress(&widget, Qt::Key_F1);
    EXPECT_TRUE(m_triggered.empty());
    EXPECT_EQ(widget.m_pressed, (std::vector<int>{Qt::Key_F1}));
}

TEST(QELApplication, ForgetsAMainWidgetThatIsDestroyed) {
    WidgetTestApplication();
    auto widget = std::make_unique<QWidget>();
    QELApplication::setMainWidget(widget.get());
    EXPECT_EQ(QELApplication::mainWidget(), widget.get());
    // Destroying the widget, without a call to setMainWidget, has to clear the pointer; otherwise
    // mainWidget would return a dangling one.
    widget.reset();
    EXPECT_EQ(QELApplication::mainWidget(), nullptr);
}

}  // namespace
