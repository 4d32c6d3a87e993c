#pragma once
// The application's main widget, which the host registers when it builds its main window (Qt 6 keeps
// none of its own). The registration ends when the widget is destroyed.

class QWidget;

class QELApplication {
public:
    static void setMainWidget(QWidget* widget);
    static QWidget* mainWidget();
};
