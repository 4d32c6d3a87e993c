#pragma once
// The one QApplication of a widget test program, on the offscreen platform unless the environment names
// another. Created on first use and kept until the program ends.

#include <QApplication>

inline QApplication& WidgetTestApplication() {
    static QApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "widget-test";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *application;
}
