#pragma once
// The window shown while the program starts and, with its close button, as the About box: the program's
// name and version, an optional note in heavy white letters on red, and the picture of the file "Splash"
// in the program folder. One exists at a time; start-up enables it, the main frame's creation shows it.

#include "CStaticCtrl.h"
#include "mfc/CButton.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

// The note the splash window shows when it is not empty; empty at start.
extern CString g_strSplashNote;

class CSplashWnd : public CDialog {
public:
    static constexpr UINT IDD = 2701;
    static constexpr UINT kPictureId = 2702;
    static constexpr UINT kCaptionId = 2703;
    static constexpr UINT kCloseId = 2704;
    static constexpr UINT kNoteId = 2706;
    static constexpr UINT kAboutCommand = 57664;
    static constexpr const char* kPictureFile = "Splash";
    static constexpr COLORREF kNoteBackground = 0x0000FF;
    static constexpr COLORREF kNoteText = 0xFFFFFF;

    static void EnableSplashScreen(BOOL enable = TRUE);
    // Records the flag; makes the window over the parent unless splashes are off or one is shown already.
    static void ShowSplashScreen(CWnd* pParentWnd, BOOL withButton = FALSE);
    // Nothing when none is shown.
    static void HideSplashScreen();
    static CSplashWnd* GetSplashWnd();

protected:
    CSplashWnd() = default;
    ~CSplashWnd() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;
    // A modeless dialog: Enter does not end it, nor Escape the start-up splash; Escape closes the About box
    // as its close button does.
    void OnOK() override {}
    void OnCancel() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    // Destroys the window, brings the main window up to date; the object goes with its window.
    void Close();
    void DrawPicture(LPDRAWITEMSTRUCT lpDrawItemStruct);

    CButton m_bitmapButton;
    CStaticCtrl m_note;
    CButton m_close;
    CString m_strCaption;
};
