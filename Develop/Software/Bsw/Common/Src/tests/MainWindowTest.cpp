/*
 * Pins down what GetMainWindow() returns for each kind of registered widget, and that
 * HideMenuBar() and ShowMenuBar() act on the window found that way. The registration is static
 * state of QELApplication that outlasts a test, so both tests set it back to null once their
 * widgets are done with.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>

#include "MainWindow.h"
#include "QELApplication.h"
#include "WidgetTestApplication.h"

namespace {

using BtKorrinCommon::GetMainWindow;

TEST(GetMainWindow, IsTheRegisteredWidgetOrItsMainWindow) {
    WidgetTestApplication();
    QMainWindow window;
    auto* central = new QWidget;
    window.setCentralWidget(central);
    QWidget plain;
    auto* child = new QWidget(&plain);

    struct Case {
        const char* what;
        QWidget* registered;
        QWidget* expected;
    };
    // A parentless widget counts as the main window itself, even if it is no QMainWindow. One with
    // a parent leads to the QMainWindow around it, so central gives &window, while child, whose
    // top widget is plain, gives null.
    const Case cases[] = {
        {"nothing registered", nullptr, nullptr},
        {"a main window", &window, &window},
        {"a widget without a parent", &plain, &plain},
        {"a widget inside a main window", central, &window},
        {"a widget inside another widget", child, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QELApplication::setMainWidget(c.registered);
        EXPECT_EQ(GetMainWindow(), c.expected);
    }
    QELApplication::setMainWidget(nullptr);
}

TEST(GetMainWindow, MenuBarIsHiddenAndShownAgain) {
    WidgetTestApplication();
    QMainWindow window;
    window.menuBar()->addMenu("File");
    // isVisible() also depends on the ancestors: in a window not yet shown the menu bar would
    // never count as visible.
    window.show();
    QELApplication::setMainWidget(&window);
    BtKorrinCommon::HideMenuBar();
    EXPECT_FALSE(window.menuBar()->isVisible());
    BtKorrinCommon::ShowMenuBar();
    EXPECT_TRUE(window.menuBar()->isVisible());
    QELApplication::setMainWidget(nullptr);
    BtKorrinCommon::HideMenuBar();  // no main window: nothing to hide
    EXPECT_TRUE(window.menuBar()->isVisible());
}

}  // namespace
