/*
 * Keeps one process-wide guarded pointer to the main widget, without owning it; it reads as null
 * once the widget is destroyed.
 */
#include "QELApplication.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& registeredMainWidget() {
    static QPointer<QWidget> widget;
    return widget;
}

}  // namespace

void QELApplication::setMainWidget(QWidget* widget) {
    registeredMainWidget() = widget;
}

QWidget* QELApplication::mainWidget() {
    return registeredMainWidget().data();
}
