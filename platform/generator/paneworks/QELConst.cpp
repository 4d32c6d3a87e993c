/*
 * Creates the one key dispatcher, installs it as an event filter on the application, and takes it
 * down again.
 */
#include "QELConst.h"

#include <QApplication>

#include "QELKeys.h"

namespace {

QELKeys*& dispatcher() {
    static QELKeys* keys = nullptr;
    return keys;
}

}  // namespace

QELKeys* QELKeys::instance() {
    return dispatcher();
}

void QELConst::initialize() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || dispatcher() != nullptr) return;
    dispatcher() = new QELKeys;
    application->installEventFilter(dispatcher());
}

void QELConst::cleanUp() {
    QELKeys* keys = dispatcher();
    if (keys == nullptr) return;
    // Cleared first, so a later initialize can install a new dispatcher. The application may
    // already be gone; the dispatcher is deleted either way.
    dispatcher() = nullptr;
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(keys);
    delete keys;
}
