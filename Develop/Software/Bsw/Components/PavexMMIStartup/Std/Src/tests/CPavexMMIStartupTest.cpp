/*
 * Drives the startup window as a user and the startup sequence would, and checks its layout, log
 * texts, progress bar and shutdown. The fixture supplies a temporary home and a helper that fires
 * the window's timer slot by name, so no test waits for real time. The startup time ties the tests
 * together: ticks counted in one window are saved when it hides and become the bar's maximum in
 * the next. The abort tests run in child processes, because a successful abort ends the process.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "CPavexMMIStartup.h"
#include "TempHome.h"
#include "WidgetTestApplication.h"
#include "generator/SettingsStore.h"

namespace {

using BtPavexMMIStartup::CPavexMMIStartup;

// The window saves its tick count under this key and a later window takes its bar maximum from it,
// so the tests both seed it and read it back.
const QString kStartupTime = kSoftwarePlatformKey + "Pavex/General/StartupTime";

class StartupWindow : public testing::Test {
protected:
    // Qt widgets need an application object before the first one is constructed, so this call
    // comes ahead of every test body.
    void SetUp() override { WidgetTestApplication(); }

    // Calls the slot through Qt's meta-object by name, so renaming "Timeout" breaks this at run
    // time and not at compile time. A failed ASSERT leaves this helper but not the calling test.
    static void tick(CPavexMMIStartup& window, int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(QMetaObject::invokeMethod(&window, "Timeout"));
    }
    static QVariant savedTime() { return CBtSettings().value(kStartupTime); }

    // GoogleTest builds a new fixture for each test, and members are constructed before SetUp
    // runs, so every test starts with its own home.
    testing_support::TempHome m_home{"pavex-startup-window"};
};

TEST_F(StartupWindow, LaysOutItsFourPartsOnA640By480Picture) {
    // A red background picture in the configuration folder, whose value ends with its separator.
    const QString folder = QString::fromStdString(m_home.path().string()) + "/";
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(200, 0, 0));
    ASSERT_TRUE(picture.save(folder + "StartupBackground.jpg"));
    CBtSettings().setValue(kSoftwarePlatformKey + "Pavex/Directories/Config", folder);

    CPavexMMIStartup window(nullptr, "");
    window.show();
    EXPECT_EQ(window.size(), QSize(640, 480));
    EXPECT_EQ(window.AbortButton()->geometry(), QRect(520, 410, 110, 30));
    EXPECT_EQ(window.AbortButton()->text(), "ABORT STARTUP");
    EXPECT_TRUE(window.AbortButton()->font().bold());
    EXPECT_EQ(window.LoadingLabel()->geometry(), QRect(10, 293, 65, 15));
    EXPECT_EQ(window.LoadingLabel()->text(), "LOADING...");
    EXPECT_EQ(window.Log()->geometry(), QRect(10, 308, 180, 95));
    EXPECT_TRUE(window.Log()->isReadOnly());
    EXPECT_FALSE(window.Log()->font().bold());
    EXPECT_EQ(window.Log()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(window.ProgressFrame()->geometry(), QRect(10, 410, 490, 32));
    EXPECT_EQ(window.ProgressFrame()->frameShape(), QFrame::Box);
    EXPECT_EQ(window.ProgressFrame()->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(window.ProgressFrame()->lineWidth(), 2);
    // A child's geometry is relative to its parent, and contentsRect is in the frame's own
    // coordinates. The two match when the bar sits inside the frame and fills it up to the border.
    EXPECT_EQ(window.ProgressBar()->geometry(), window.ProgressFrame()->contentsRect());
    EXPECT_TRUE(window.ProgressBar()->isTextVisible());

    const QImage shot = window.grab().toImage();
    // Keeps the picture for a look by eye. The result is not checked, and without the environment
    // variable it lands in the current directory.
    shot.save(qEnvironmentVariable("LUMETRA_TEST_BUILD_DIR", ".") + "/startup-window.png");
    // The log and its label start near y = 300, so y = 100 shows bare background. JPEG does not
    // keep colours exactly, hence limits and not a comparison with (200, 0, 0).
    const QColor background = shot.pixelColor(320, 100);  // picture only, no child there
    EXPECT_GT(background.red(), 150);
    EXPECT_LT(background.green(), 60);
}

TEST_F(StartupWindow, IndentsProgressTextsByLevel) {
    CPavexMMIStartup window(nullptr, "");
    struct Case {
        long level;
        const char16_t* text;
    };
    // A level above 0 gives two blanks per level and then "- ", so level 3 puts six blanks before
    // the dash.
    const Case cases[] = {
        {0, u"Loading"},
        {1, u"PavexFSoft"},
        {3, u"Tasks"},
        {-2, u"Negative"},   // no level: no indent
        {2, nullptr},        // a null text adds nothing after the indent
        {0, u"Grüße €"},     // 8-bit text: the euro sign has no place in it
    };
    for (const Case& c : cases) {
        // The window takes a BSTR, which has to come from the Sys allocator. SysFreeString accepts
        // null, so the null case needs no branch of its own.
        BSTR text = c.text != nullptr ? SysAllocString(reinterpret_cast<const OLECHAR*>(c.text)) : nullptr;
        window.SetProgressText(CLSID_NULL, c.level, text);
        SysFreeString(text);
    }
    EXPECT_EQ(window.Log()->toPlainText().split('\n'),
              (QStringList{"Loading", "  - PavexFSoft", "      - Tasks", "Negative", "    - ", "Grüße ?"}));
}

TEST_F(StartupWindow, TheBarTakesTheSavedStartupTime) {
    struct Case {
        const char* what;
        QVariant saved;
        int steps;
    };
    const Case cases[] = {
        {"nothing saved", QVariant(), 100},
        {"zero", 0, 100},
        {"negative", -5, 100},
        {"not a number", "soon", 100},
        {"37 seconds", 37, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The key is removed for the first case so that it holds whatever was stored before.
        if (c.saved.isValid())
            CBtSettings().setValue(kStartupTime, c.saved);
        else
            CBtSettings().remove(kStartupTime);
        CPavexMMIStartup window(nullptr, "");
        EXPECT_EQ(window.ProgressBar()->minimum(), 0);
        EXPECT_EQ(window.ProgressBar()->maximum(), c.steps);
        // A QProgressBar with minimum 0 stands at -1 until a value is set.
        EXPECT_LT(window.ProgressBar()->value(), 0);  // no progress yet
    }
}

TEST_F(StartupWindow, HidingSavesTheTicksAndTearsTheWindowDown) {
    auto window = std::make_unique<CPavexMMIStartup>(nullptr, "");
    window->show();
    tick(*window, 37);
    EXPECT_EQ(window->ProgressBar()->value(), 37);
    window->hide();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(savedTime().toInt(), 37);
    EXPECT_EQ(window->Log(), nullptr);
    EXPECT_EQ(window->AbortButton(), nullptr);
    EXPECT_EQ(window->ProgressBar(), nullptr);
    EXPECT_NE(window->LoadingLabel(), nullptr);  // the label stays
    // The log and the bar are gone by now, so both calls must cope with missing children. The tick
    // count staying at 37 shows that the late timeout was ignored.
    window->SetProgressText(CLSID_NULL, 0, nullptr);  // no log: nothing to list
    tick(*window, 1);                                  // no bar: no tick
    EXPECT_EQ(window->Ticks(), 37);

    // Overwriting the saved time with 5 makes a second save visible: 37 can come back only if
    // hiding writes the count again.
    CBtSettings().setValue(kStartupTime, 5);
    window->hide();  // hidden again: the same time again
    EXPECT_EQ(savedTime().toInt(), 37);
    window.reset();

    CPavexMMIStartup next(nullptr, "");
    EXPECT_EQ(next.ProgressBar()->maximum(), 37);
}

TEST_F(StartupWindow, ClosingHidesThroughTheSameTearDown) {
    CPavexMMIStartup window(nullptr, "");
    window.show();
    tick(window, 4);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(window.Log(), nullptr);
    EXPECT_EQ(savedTime().toInt(), 4);
}

// The threadsafe style runs the test program anew for each EXPECT_EXIT, so the child does not
// continue from a forked copy of a running Qt application.
TEST_F(StartupWindow, AbortEndsTheProcessWithCodeOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto clickButton = [] {
        WidgetTestApplication();
        CPavexMMIStartup window(nullptr, "");
        window.show();
        QTest::mouseClick(window.AbortButton(), Qt::LeftButton);
    };
    const auto pressCtrlF6 = [] {
        WidgetTestApplication();
        CPavexMMIStartup window(nullptr, "");
        window.show();
        window.activateWindow();
        // Shortcuts need an active window. Returning here without an exit makes EXPECT_EXIT fail,
        // so a window that never becomes active is not taken for a working shortcut.
        if (!QTest::qWaitForWindowActive(&window)) return;
        QTest::keyClick(&window, Qt::Key_F6, Qt::ControlModifier);
        // A shortcut clicks the button the way a person would, a moment later: wait for that.
        static_cast<void>(QTest::qWaitFor([] { return false; }, 5000));
    };
    EXPECT_EXIT(clickButton(), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(pressCtrlF6(), testing::ExitedWithCode(1), "");
}

}  // namespace
