/*
 * Cross-casts the application's main window to the display interface; null stays null.
 */
#include "MainWindowDisplay.h"

#include "mfc/CWnd.h"

MainWindowDisplay* GetMainWindowDisplay() { return dynamic_cast<MainWindowDisplay*>(AfxGetMainWnd()); }
