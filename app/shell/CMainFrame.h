#pragma once
// The application's main frame, as far as the document model reports to it: the status-bar panes. The
// frame of the running application is reached through GetAppMainFrame.

#include <array>

#include "mfc/CString.h"

class CMainFrame {
public:
    // Status-bar panes, in order.
    enum Pane {
        kPaneGeneral = 0,
        kPaneLuminanceUnit = 1,
        kPaneMode = 2,
        kPaneDemo = 3,
        kPaneConnection = 4,
        kPaneInstrument = 5,
        kPaneStatus = 6,
        kPaneCount = 7,
    };

    CMainFrame() = default;
    // A frame that is the application's main frame stops being it.
    ~CMainFrame();
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    // The main frame of the running application; null before it is created and after it is gone.
    static CMainFrame* GetAppMainFrame();
    static void SetAppMainFrame(CMainFrame* frame);

    // Pane 2: the mode text of the measurement type (an enumBANK value). Nothing changes when the text
    // cannot be loaded from the resource module.
    void ShowModeStatus(int measurementType);

    CString GetPaneText(int pane) const;

private:
    void SetPaneText(int pane, const CString& text);

    std::array<CString, kPaneCount> m_paneTexts;
};
