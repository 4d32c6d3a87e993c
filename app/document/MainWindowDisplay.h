#pragma once
// What the document model shows in the main window: the status-bar panes, the instrument status window,
// the drawing-object toolbar and the group combo. The application's main frame implements it; the model
// finds it as the main window of the running application and shows nothing when there is none.

#include "mfc/CString.h"
#include "win32/WinTypes.h"

class Devolux;

class MainWindowDisplay {
public:
    virtual ~MainWindowDisplay() = default;

    // Pane 2: the mode text of a measurement type (an enumBANK value).
    virtual void ShowModeStatus(int measurementType) = 0;
    // The number of measuring points of the active document.
    virtual void ShowStatusAverage(int multiPoint) = 0;
    // The averaging line: on or off with the average count.
    virtual void ShowStatusCountItem(Devolux* control, int reserved, bool on, int& count, bool sound) = 0;
    // The interval line: on or off with the count and the period.
    virtual void ShowStatusInterval(Devolux* control, bool on, int count, int hours, int minutes, int seconds) = 0;
    // The remote line; command is 10314 or 10315 for the running remote mode, 0 for none.
    virtual void ShowStatusRemote(Devolux* control, bool on, int command) = 0;
    // The connection and measurement lines.
    virtual void UpdateStatusStates(Devolux* control, const CString& text, bool connected, int reserved) = 0;
    // The whole instrument panel; text is the operation under way.
    virtual void UpdateStatusWindow(Devolux* control, const CString& text, bool demo, bool lost) = 0;
    virtual void RefreshStatusProperties(Devolux* control) = 0;
    virtual void SetStatusWindowColor(COLORREF& color) = 0;
    virtual void ShowDrawObjToolBar(bool show) = 0;
    // The lists of the active document, with its current list chosen.
    virtual void FillGroupCombo() = 0;

protected:
    MainWindowDisplay() = default;
    MainWindowDisplay(const MainWindowDisplay&) = default;
    MainWindowDisplay& operator=(const MainWindowDisplay&) = default;
};

// The main window of the running application when it is the application's main frame; null otherwise.
MainWindowDisplay* GetMainWindowDisplay();
