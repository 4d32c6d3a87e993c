#pragma once
// The application's MDI main window as far as documents report to it: the seven status-bar panes, the
// instrument status window, the drawing-object toolbar and the group combo. Until the status window and
// the toolbars exist as windows the frame keeps what it was last told by each status operation.

#include <array>
#include <optional>
#include <vector>

#include <memory>

#include "CDockingWnd.h"
#include "CDrawObjToolBar.h"
#include "MainWindowDisplay.h"
#include "ProfileEntries.h"
#include "gdi/CBitmap.h"
#include "grid/SECMDIFrameWnd.h"
#include "grid/SECStatusBar.h"
#include "mfc/CString.h"

class CLumetraApp;
class CMDIChildWnd;
class SECCustomToolBar;
class CCmdUI;
class CTreeListDlg;
class CLumetraDoc;

class CMainFrame : public SECMDIFrameWnd, public MainWindowDisplay {
    DECLARE_DYNCREATE(CMainFrame)
public:
    static constexpr UINT kConnectCommand = 10301;
    static constexpr UINT kDisconnectCommand = 10302;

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

    // The arguments of the last call of each status operation; empty before the first call.
    struct CountItem {
        bool on = false;
        int count = 0;
        bool sound = false;
    };
    struct Interval {
        bool on = false;
        int count = 0;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
    };
    struct Remote {
        bool on = false;
        int command = 0;
    };
    struct States {
        CString text;
        bool connected = false;
    };
    struct Window {
        CString text;
        bool demo = false;
        bool lost = false;
    };
    struct StatusLog {
        std::optional<int> multiPoint;
        std::optional<CountItem> countItem;
        std::optional<Interval> interval;
        std::optional<Remote> remote;
        std::optional<States> states;
        std::optional<Window> window;
        int propertyRefreshes = 0;
        std::optional<COLORREF> statusWindowColor;
        std::optional<bool> drawObjToolBar;
    };

    CMainFrame();
    ~CMainFrame() override;

    // ---- MainWindowDisplay ----
    // Modes 2 to 6 show their text with the active document's number of measuring points; nothing
    // changes when the text cannot be loaded from the resource module.
    void ShowModeStatus(int measurementType) override;
    void ShowStatusAverage(int multiPoint) override;
    void ShowStatusCountItem(Devolux* control, int reserved, bool on, int& count, bool sound) override;
    void ShowStatusInterval(Devolux* control, bool on, int count, int hours, int minutes, int seconds) override;
    void ShowStatusRemote(Devolux* control, bool on, int command) override;
    void UpdateStatusStates(Devolux* control, const CString& text, bool connected, int reserved) override;
    void UpdateStatusWindow(Devolux* control, const CString& text, bool demo, bool lost) override;
    void RefreshStatusProperties(Devolux* control) override;
    void SetStatusWindowColor(COLORREF& color) override;
    void ShowDrawObjToolBar(bool show) override;

    // The group combo: the lists of the active document, "TREE_ABS" and the all-targets list by their
    // tree texts, lists below a target indented by two blanks; the current list selected.
    void FillGroupCombo() override;
    const std::vector<CString>& GetGroupComboEntries() const { return m_groupComboEntries; }
    int GetGroupComboSelection() const { return m_groupComboSelection; }
    // The list key of a text typed into the box: the texts of "TREE_ABS", "TREE_ALLTARGET" and
    // "TREE_ALLSAMPLE" mapped back, the two blanks of a list below a target taken off. The entries the box
    // was filled with keep the keys of their lists, whatever their texts.
    static CString GroupComboKey(const CString& text);
    // The operator picks an entry: its list becomes the active document's current list.
    void SelectGroupComboEntry(int index);
    void OnGroupComboSelChange();
    // The text put first in every combo box of the group button and selected there.
    void InsertGroupComboText(const CString& text);
    // Notifications of a combo box of the group button (CBN_SELCHANGE, CBN_KILLFOCUS), its window given.
    void OnGroupComboSelChange(HWND combo);
    void OnGroupComboKillFocus(HWND combo);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The registered toolbar message: a combo box of the group button was made (its control id in the low
    // word of wParam, the notification in the high word, its window in lParam); it gets the combo font
    // and the lists.
    LRESULT OnToolbarWindowNotify(WPARAM wParam, LPARAM lParam);

    // Panes 1, 3, 4, 5 and 6: luminance unit, demonstration mode, connection, instrument name, state.
    void RefreshStatusBar();
    // Whether pane 4 shows the connected look.
    bool IsConnectionPaneConnected() const { return m_connectedPane; }

    // The document of the active child frame; null without one.
    CLumetraDoc* GetActiveLumetraDoc();

    CString GetPaneText(int pane) const;
    // Status pane 0, for the progress of long operations.
    void SetStatusText(const CString& text) { SetPaneText(kPaneGeneral, text); }
    const StatusLog& GetStatusLog() const { return m_statusLog; }
    const CDrawObjToolBar& GetDrawObjToolBar() const { return m_wndDrawObjToolBar; }

    // The auto-save timer (id 19800, minutes x 60000 ms). Set stays true after a stop, so that a later
    // stop kills the same timer id again without effect.
    void StartAutoSaveTimer(int minutes);
    void StopAutoSaveTimer();
    bool IsAutoSaveTimerSet() const { return m_nAutoSaveTimer != 0; }
    // The pass of timer 19800: every open document saved into its copy, the document keeping its name,
    // title and modified flag. A pass does nothing while another runs further up the call stack or while
    // a File Save or Save As holds the save lock.
    void OnTimer(UINT_PTR nIDEvent);
    // The copy of a document: beside it with "~" before its file name when the path holds ".lmd" in any
    // letter case, else in the save folder as "~" + title + ".lmd".
    static CString AutoSaveCopyName(const CString& path, const CString& title, const CString& saveFolder);
    int GetAutoSaveNesting() const { return m_nAutoSaveNesting; }

    // ---- Bars (CMainFrameCreate.cpp, CMainFrameClose.cpp) ----
    // The status window's place from the profile: docked left, 220 high and shown when never saved.
    void RestoreStatusWindow();
    void ShowStatusWindow(bool show);
    bool IsStatusWindowVisible() const;
    CDockingWnd& GetStatusWindow() { return m_wndStatus; }
    SECStatusBar& GetStatusBar() { return m_wndStatusBar; }
    // The main toolbar shows Disconnect in place of Connect while connected, and Connect otherwise.
    void SyncConnectButton(SECCustomToolBar* toolBar);
    void UpdateConnectButton();
    // The show command the saved placement restores (a minimised window comes back normal); 0 when no
    // placement was saved.
    int GetRestoredShowCommand() const { return m_restoredShowCommand; }

    // ---- Commands on the active document window (CMainFrameCommands.cpp) ----
    static constexpr UINT kNextRowCommand = 10409;
    static constexpr UINT kPreviousRowCommand = 10410;
    static constexpr UINT kCustomizeCommand = 10203;
    static constexpr UINT kShortcutKeysCommand = 10204;
    static constexpr UINT kTargetSelectionCommand = 10501;
    // The list panel of the active document window; null without an active document.
    CTreeListDlg* GetActiveTreeList();
    void OnNextRow();
    void OnPreviousRow();
    // Next row while the grid's selection does not end at the last entry; previous row while it does not
    // start at the first.
    void OnUpdateNextRow(CCmdUI* pCmdUI);
    void OnUpdatePreviousRow(CCmdUI* pCmdUI);
    void OnUpdateFilePrint(CCmdUI* pCmdUI);
    void OnUpdateShortcutKeys(CCmdUI* pCmdUI);
    void OnUpdateCustomizeToolbars(CCmdUI* pCmdUI);
    void OnUpdateTargetSelection(CCmdUI* pCmdUI);

    // ---- Shortcut keys and customisation (CMainFrameShortcuts.cpp, CMainFrameCustomize.cpp) ----
    // Command 10204: the toolkit's shortcut-key dialog on the frame's accelerators; a change made there
    // becomes the frame's table and is kept in the profile, and the shortcut texts are written after it.
    void OnShortcutKeys();
    // Command 10203: the toolkit's customise sheet; the connect button follows the connection after it.
    void OnCustomizeToolbars();
    // The key text of every command under "MyShortCut" (empty for a command without a key), from the
    // frame's accelerators; nothing is written while the frame has none.
    void WriteShortcutTexts();
    // Where the frame's accelerators are kept between runs.
    static constexpr const char* kShortcutTableSection = "ShortcutKeys";
    // The key texts the menus show, one value per command id.
    static constexpr const char* kShortcutSection = ::kShortcutSection;

    // 1 while a list grid of a document window has the focus, 0 while its layout has it. With an active
    // document the list panel takes the matching look and pane 2 shows the document's mode.
    void SetListFocus(int focus);
    int GetListFocus() const { return m_listFocus; }

    // Commands 57607 and 57609: the layout sheet the document's print mode chooses, printed or previewed
    // (the preview zoomed in twice). The frame takes them before the document window's view does.
    void OnFilePrint();
    void OnFilePrintPreview();
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The preview's end gives the document window back the sheet it showed before the print mode's sheet
    // was brought to the front, and the keys to the window that had them.
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;

    // ---- Menus (CMainFrameMenus.cpp) ----
    // The menu bars while no document window is open and while one is.
    static constexpr UINT kNoDocumentMenu = 128;
    static constexpr UINT kDocumentMenu = 10000;
    // The Window menu's entries of the open document windows, in the order the windows were made; one
    // for each document the application lets be open.
    static constexpr UINT kFirstDocumentWindow = 0xFF00;
    // The key text kept under "MyShortCut" for each command of the menu replaces the key after the tab
    // of its entry (an empty text removes it); a command without a kept text keeps the resource's key.
    static void ApplyShortcutTexts(HMENU menu);
    std::vector<CMDIChildWnd*> GetDocumentWindows() const;
    void OnWindowCascade();
    void OnWindowTile();

protected:
    // The document windows Cascade and Tile place, a maximised one restored first; not the minimised ones.
    std::vector<CMDIChildWnd*> ArrangedWindows();
    int OnCreate(CREATESTRUCT* lpCreateStruct);
    // A pop-up opens: the File menu shows the recent files, the Window menu the open document windows.
    LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);
    void OnActivateDocumentWindow(UINT nID);
    // A recent-file entry is offered only while the list holds a file in its place.
    void OnUpdateRecentFile(CCmdUI* pCmdUI);
    void OnClose();
    // Message 1126, posted when a document closed.
    LRESULT OnRefillGroupCombo(WPARAM, LPARAM);
    // Message 5000: a remote result waits in the driver. The active document takes it when it measures
    // normally at one point; in every case the driver is released exactly once.
    LRESULT OnRemoteDataReady(WPARAM, LPARAM);
    // Message 1526: an interval measurement has a result for the active document.
    LRESULT OnIntervalDataReady(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    void SetPaneText(int pane, const CString& text);
    void AutoSaveDocument(CLumetraApp& app, CLumetraDoc& doc);
    // The entries and selection into every combo box of the group button.
    void ShowGroupComboEntries();
    // The document window's sheet and the window with the keys, taken before a print or preview brings
    // the printed sheet to the front and given back once it is done (CMainFramePrint.cpp).
    struct ShownSheet {
        HWND hChild = nullptr;
        int nSheet = -1;
        HWND hFocus = nullptr;
    };
    ShownSheet TakeShownSheet() const;
    static void GiveBackShownSheet(const ShownSheet& shown);
    void RestorePlacement();
    void CreateToolBars();
    bool CreateStatusBar();
    bool CreateStatusWindow();
    bool CreateDrawObjToolBar();
    void WriteShortcutDefaults();
    // Both menu bars, made from the resources with the user's key texts, handed to the menu bar.
    void LoadMenus();
    void FillRecentFiles(HMENU popup);
    void FillWindowList(HMENU popup);
    // The frame's accelerators: the program's default keys, or the table the operator made and kept.
    void LoadAccelerators();
    void SavePlacement();
    void SaveStatusWindow();

    std::array<CString, kPaneCount> m_paneTexts;
    StatusLog m_statusLog;
    CDrawObjToolBar m_wndDrawObjToolBar;
    std::vector<CString> m_groupComboEntries;
    // The list key of each entry: a group may be named like the text of a fixed list.
    std::vector<CString> m_groupComboKeys;
    int m_groupComboSelection = -1;
    bool m_connectedPane = false;
    int m_listFocus = 0;
    CDockingWnd m_wndStatus;
    SECStatusBar m_wndStatusBar;
    std::unique_ptr<CBitmap> m_pConnectedBitmap;
    std::unique_ptr<CBitmap> m_pNotConnectedBitmap;
    HFONT m_hComboFont = nullptr;
    int m_restoredShowCommand = 0;
    // What the last successful start of the auto-save timer returned; 0 before.
    UINT_PTR m_nAutoSaveTimer = 0;
    // 0 except while an auto-save pass runs.
    int m_nAutoSaveNesting = 0;
    // The File menu's entry while the recent-file list is empty.
    CString m_recentFilePlaceholder;
    // The sheet to show again when the preview shown now ends.
    ShownSheet m_sheetBeforePreview;
};
