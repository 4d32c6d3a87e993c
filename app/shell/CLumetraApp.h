#pragma once
// The application object: what the documents read and write of the running application (instrument
// control, resource library, profile section, version texts, open-document count, data capacity, flags
// of the instrument state, the open measurement dialogs), the lock that keeps two saves apart and the
// record of a pending copy or move of list entries.

#include <memory>
#include <string>
#include <vector>

#include "AppCommandRules.h"
#include "ApplicationValues.h"
#include "DataTransferInfo.h"
#include "CSaveLock.h"
#include "DibBuffer.h"
#include "mfc/AfxSync.h"
#include "mfc/CString.h"
#include "mfc/CWinApp.h"
#include "win32/DataFolderLock.h"

class CCmdUI;
class CDocTemplate;
class CLumetraDoc;
class CMainFrame;
class CMeasureAverageDlg;
class COleTemplateServer;
class CMeasurementAttributeDlg;
class CMultiMeasurementDlg;
class CSelectObserverIlluminant;
class CTreeCtrl;
class Devolux;

class CLumetraApp : public CWinApp, public DocumentApplicationValues {
    DECLARE_DYNAMIC(CLumetraApp)
public:
    // The profile section of every value the application and its documents keep.
    static constexpr const char* kSection = kApplicationSection;
    static constexpr int kDefaultMaxNumberOfData = DocumentApplicationValues::kDefaultMaxNumberOfData;
    static constexpr int kSidewaysMaxNumberOfData = 4000;

    explicit CLumetraApp(LPCTSTR appName = "Lumetra");
    ~CLumetraApp() override;

    // ---- start and end (CLumetraAppStartup.cpp) ----
    // The program's arguments after its name, taken by InitInstance's command-line step.
    void SetArguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    BOOL InitInstance() override;
    // Ends a remote measurement and the connection, then the base's end; the resource library goes last,
    // so that whatever those steps show still finds its texts.
    int ExitInstance() override;
    // Started for automation or embedding: no window is shown, and the last automation object's release
    // ends the program.
    bool IsAutomated() const { return m_bAutomated; }
    // Called when the last automation object has gone.
    void OnAutomationObjectsReleased();

    // ---- the welcome dialog (CLumetraAppWelcome.cpp) ----
    static constexpr UINT kWelcomeCommand = 10208;
    // Command 10208, and a start while "WelcomeStartFlag" is 0: the type and measuring points of new
    // documents and the flag, written only on OK.
    void OnWelcome();

    // ---- About and the starting options (CLumetraAppOptions.cpp) ----
    // Command 57664: the splash window with its close button over the main window.
    void OnAppAbout();
    // Command 10023: the starting-options dialog; on OK its choices go to the profile for the next start.
    void OnStartingOption();

    // ---- the application's commands (CLumetraAppCommands.cpp, AppCommandRules.cpp) ----
    static constexpr UINT kStatusWindowCommand = 10202;
    // Applies the enable rules of the application's commands and runs its instrument commands; everything
    // else goes to the message map.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // What the enable rules look at: the connection, demonstration mode, what the instrument offers and
    // whether the instrument status window is visible.
    AppCommandConditions GetCommandConditions();
    // Shows the status text, runs the instrument control's operation and, when it lost the instrument,
    // the disconnect routine; the status window is then refreshed with the lost flag. Returns the
    // operation's result.
    int RunInstrumentCommand(UINT statusText, int (Devolux::*operation)());
    // Command 10202: shows or hides the instrument status window.
    void OnStatusWindow();

    // ---- the connection menu entry (CLumetraAppConnectMenu.cpp) ----
    static constexpr UINT kConnectCommand = 10301;
    static constexpr UINT kDisconnectCommand = 10302;
    // The update of 10301 and 10302: both enabled; in the last pop-up of the main frame's menu that begins
    // with either, only the entry that fits the connection stays, captioned with the user's shortcut
    // text; the main toolbar's button follows.
    void OnUpdateConnectMenu(CCmdUI* pCmdUI);
    // The caption of the connect or the disconnect entry: its text with the shortcut part replaced by
    // the "MyShortCut" text of its command, or removed when that text is empty.
    CString ConnectMenuCaption(bool disconnect);

    // ---- the options sheet (CLumetraAppOptionSheet.cpp) ----
    static constexpr UINT kOptionsCommand = 10507;
    // Command 10507: the four option pages filled from the profile; afterwards the row selection goes to
    // the active document window and a changed luminance unit is applied.
    void OnOptions();
    // The unit to the instrument and to every open document's colour calculation, each document then
    // recalculated once per layout view.
    void ApplyLuminanceUnit(int unit);

    // ---- the instrument connection (CLumetraAppConnection.cpp) ----
    // Command 10301: connects unless connected, then brings the instrument and the status window up to
    // date with the active document. Returns the connected flag.
    bool OnConnect();
    // Command 10302, and every operation that lost the instrument: ends a remote measurement, disconnects
    // and clears the connected flag. Returns true.
    bool OnDisconnect();

    // ---- documents (CLumetraAppFileNew.cpp) ----
    // Command 57600: a document of the profile's document type made from that type's template (or opened
    // from it when it is an ordinary document; blank without one) with the profile's measuring settings.
    void OnFileNewDocument();
    // Command 57601: the chosen files, as many as the limit of open documents leaves room for.
    void OnFileOpenDocuments();
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    // The main window when it is the application's main frame; null otherwise.
    CMainFrame* GetMainFrame() const;
    // The main frame's active child frame's document; null without one.
    CLumetraDoc* GetActiveDocument() const;

    // The header of document and template files: the product version text, the list panel's record of
    // the document's frame, the format marker and the preview picture. Loading keeps the file's version
    // and format; a marker other than 55 66 77 88 or 11 22 33 44 ends the load with a user exception.
    void Serialize(CArchive& ar) override;

    // The preview picture of a template for the new-document dialog: false when the file holds none.
    bool ReadPreviewBitmap(CFile* file);
    void FreePreviewBitmap();
    // The held picture at the top left of the window's client area; nothing without one.
    void DrawPreviewBitmap(CWnd* window);

    // The first template makes the application's own document manager (CMyDocManager).
    void AddDocTemplate(CDocTemplate* pTemplate);

    // ---- copying and moving list entries between documents (CLumetraAppTransfer.cpp) ----
    // Empties the transfer record: no source or destination, no entries.
    void ClearDataTransfer();
    // A closing document takes a transfer that names it with it.
    void ClearDataTransferOf(const CLumetraDoc* document);
    void GetDragInfo(DataTransferInfo& transfer) const { transfer = m_transfer; }
    DataTransferInfo& GetDataTransfer() { return m_transfer; }
    // A new transfer from the list (name and tree entry) of the active document window: the selected rows'
    // entries.
    void BeginDataTransfer(CLumetraDoc* source, const CString& sourceName, int sourceEntry);
    // A move marks the moved rows in the active panel.
    void SetTransferIsCopy(bool copy);
    // The target: the list of the document whose panel holds the tree; the copy flag only with hasCopyFlag.
    void SetTransferTarget(const CTreeCtrl* tree, const CString& targetName, int targetEntry, bool hasCopyFlag, bool copy);
    bool IsSourceDocumentTree(const CTreeCtrl* tree) const;
    bool HasTransferSource() const { return m_transfer.m_pSourceDocument != nullptr; }
    // Whether the pending entries can go to the current list of the active document.
    bool CanPasteData() const;
    // The documents copy or move the entries, and the target window comes to the front; the record is
    // empty afterwards, whatever the documents answered.
    void CompleteDataTransfer();
    // The person drags the selected entries of a list (name and tree entry) of the active document window
    // with the mouse: the transfer records them while the drag lasts and a tree's drop target completes it.
    // A drag that ends without a drop gives back the transfer pending before it (a Copy or Cut waiting for
    // Paste) with the rows a Cut marked.
    void DragEntries(CLumetraDoc* source, const CString& sourceName, int sourceEntry);

    // The list panel of the active document window is laid out again in the window's client area: docked
    // at a side it takes the whole client height. The argument is always 0.
    void FitTreeListPanels(int reserved);

    // Taken by File Save, File Save As and the auto-save timer, so that no document is written by two of
    // them at once.
    CCriticalSection& GetSaveLock() { return m_saveLock; }
    // A save holds the lock now.
    bool IsSaveInProgress() const { return m_saveLock.IsHeld(); }

    // Owned by the application from start-up to exit; null until then.
    Devolux* m_pDevolux = nullptr;
    // ZeltLumetra, made the resource module around single string loads.
    HINSTANCE m_hResourceLibrary = nullptr;
    // Written at the start of every document and template file.
    CString m_strProductVersion;
    // Of the file being read: its header's version ("1.50.0004" -> 1500004) and format (1 or 2).
    int m_nFileVersion = 0;
    int m_nFileFormat = 0;
    // Raised by every new or open, also when it then fails; lowered by every close.
    int m_nOpenDocuments = 0;
    int m_nMaxNumberOfData = kDefaultMaxNumberOfData;
    // What the document reads of them while a file is loaded.
    int& MaxNumberOfData() override { return m_nMaxNumberOfData; }
    int& ReadFileVersion() override { return m_nFileVersion; }
    int& ReadFileFormat() override { return m_nFileFormat; }
    const CString& ProductVersion() override { return m_strProductVersion; }
    DibBuffer& FilePicture() override { return m_dib; }
    Devolux* InstrumentControl() override { return m_pDevolux; }
    bool IsInstrumentConnected() override { return m_bConnected; }
    // Cleared by a failed open so that closing its frame leaves the drawing-object toolbar as it is.
    bool m_bCloseHidesToolBar = true;
    bool m_bDemoMode = false;
    bool m_bConnected = false;
    // A remote measurement started by command 10314 or 10315 runs; at most one toggle is set.
    bool m_bRemoteRunning = false;
    bool m_bRemote10314 = false;
    bool m_bRemote10315 = false;
    // The measurement dialogs while they exist, else null.
    CMeasureAverageDlg* m_pAverageDlg = nullptr;
    CMeasurementAttributeDlg* m_pAttributeDlg = nullptr;
    CMultiMeasurementDlg* m_pMultiDlg = nullptr;
    CSelectObserverIlluminant* m_pObserverIlluminantDlg = nullptr;
    // The preview picture of the last capture or the last file read.
    DibBuffer m_dib;

    // "ViewSideways" as start-up read it: grids show samples as columns.
    bool m_bSideways = false;
    // Folder of the program file, with its separator.
    CString m_strProgramFolder;

    DECLARE_MESSAGE_MAP()

private:
    void ReadProductVersion();
    // The state an automated start and a normal start share after the frame exists: capacity, flags,
    // demonstration mode from "ConnectFlag" and a disconnected instrument.
    void PrepareInstrumentState();
    // The settings of a new document (File New's last steps).
    void ApplyNewDocumentSettings(CLumetraDoc* doc);

    CSaveLock m_saveLock;
    DataTransferInfo m_transfer;
    std::vector<std::string> m_arguments;
    bool m_bAutomated = false;
    DataFolderLock m_singleInstance;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::unique_ptr<COleTemplateServer> m_pTemplateServer;
};

// The running application object; null when there is none or it is not the application's.
CLumetraApp* GetLumetraApp();

// The application's resource library (ZeltLumetra) when the application holds it, else the current
// resource module. Handlers that a dialog of another library may dispatch make it current for their run,
// as the application's module state would.
HINSTANCE GetAppResourceHandle();

// A text of the application's resource library (ZeltLumetra), made the resource module for the load
// when the application holds it; empty when the text cannot be loaded.
CString LoadAppString(UINT id);
