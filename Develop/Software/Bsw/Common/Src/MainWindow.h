#pragma once
// The front panel's main window, as the host registered it with Paneworks, and its menu bar.

class QWidget;

namespace BtKorrinCommon {

// The registered main widget when it has no parent, its parent when that is a main window; null without
// an application, a main widget, or with a parent of another kind.
QWidget* GetMainWindow();

// Show or hide the menu bar of that window; nothing when it is no main window.
void ShowMenuBar();
void HideMenuBar();

}  // namespace BtKorrinCommon
