#include "MainWindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "QELApplication.h"

namespace BtKorrinCommon {
namespace {

void setMenuBarVisible(bool visible) {
    if (auto* window = qobject_cast<QMainWindow*>(GetMainWindow())) window->menuBar()->setVisible(visible);
}

}  // namespace

QWidget* GetMainWindow() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
    QWidget* mainWidget = QELApplication::mainWidget();
    if (mainWidget == nullptr) return nullptr;
    QWidget* parent = mainWidget->parentWidget();
    if (parent == nullptr) return mainWidget;
    return parent->inherits("QMainWindow") ? parent : nullptr;
}

void ShowMenuBar() {
    setMenuBarVisible(true);
}

void HideMenuBar() {
    setMenuBarVisible(false);
}

}  // namespace BtKorrinCommon
