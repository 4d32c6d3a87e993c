#pragma once
// The application object: the user-interface thread's object (InitInstance, the message loop of Run,
// ExitInstance), the last command target of command routing, its name and the profile in which it keeps
// its settings.
//
// Once SetRegistryKey has been called the profile lives in the registry, under HKEY_CURRENT_USER
// "Software\<registry key>\<profile name>\<section>", integers as REG_DWORD, strings as REG_SZ and binary
// data as REG_BINARY; a value stored with another type reads as missing. Before that it lives in the INI
// file named by m_pszProfileName ("<application name>.INI", in the family's home folder).

#include <memory>
#include <string>

#include "mfc/CCmdTarget.h"
#include "mfc/CRecentFileList.h"
#include "mfc/CString.h"
#include "mfc/CWinThread.h"
#include "mfc/Position.h"
#include "win32/WinTypes.h"

class CDC;
class CDocManager;
class CDocTemplate;
class CDocument;
class CPrintDialog;
struct PRINTDLG;

class CWinApp : public CWinThread, public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // A null name takes the program file's name without its extension. The constructing thread becomes the
    // user-interface thread and this object its thread object.
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    BOOL InitInstance() override;
    int ExitInstance() override;
    int Run() override;
    // Gives open modeless dialogs to the operator, then deletes the temporary window objects.
    BOOL OnIdle(LONG lCount) override;
    // Offers the message to its window and the windows above it.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // ID_APP_EXIT: closes the main window.
    void OnAppExit();

    // Documents, through the document manager (made with the first template).
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    int GetOpenDocumentCount();
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    void OnFileNew();
    void OnFileOpen();

    CDocManager* m_pDocManager = nullptr;

    // The recent-file list (profile section "Recent File List"), made by LoadStdProfileSettings with at most
    // 16 entries; none with 0. ExitInstance writes it back.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    // ID_FILE_MRU_FILE1 .. ID_FILE_MRU_FILE16: opens that entry; an entry that does not open leaves the list.
    BOOL OnOpenRecentFile(UINT nID);
    std::unique_ptr<CRecentFileList> m_pRecentFileList;

    // The application's printer (platform/gdi defines these, so code that calls them links platform_gdi):
    // its settings as global blocks shared with every print job (made on first use from the default
    // printer), a device context for them, and the print dialog started from them.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    BOOL CreatePrinterDC(CDC& dc);
    INT_PTR DoPrintDialog(CPrintDialog* pPD);

    // The registry key is also the profile's company part; the profile name becomes the application name.
    void SetRegistryKey(LPCTSTR registryKey);
    void SetRegistryKey(UINT registryKeyId);

    // Missing sections and values give the default and are not created.
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
    // On success *data is a new[] array of *bytes bytes that the caller deletes with delete[].
    BOOL GetProfileBinary(LPCTSTR section, LPCTSTR entry, BYTE** data, UINT* bytes);

    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    // A null entry deletes the section, a null value deletes the entry.
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    BOOL WriteProfileBinary(LPCTSTR section, LPCTSTR entry, LPBYTE data, UINT bytes);

    // Open (creating them when missing) "Software\<key>\<profile>" and its section; the caller closes the
    // key. Null without a registry key.
    HKEY GetAppRegistryKey();
    HKEY GetSectionKey(LPCTSTR section);

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    HINSTANCE m_hInstance = nullptr;

private:
    HKEY openSectionForReading(LPCTSTR section) const;
    bool queryValue(LPCTSTR section, LPCTSTR entry, DWORD type, std::string& data) const;
    BOOL setValue(LPCTSTR section, LPCTSTR entry, DWORD type, const void* data, DWORD bytes);

    std::string m_appName;
    std::string m_registryKey;
    std::string m_profileName;

    DECLARE_MESSAGE_MAP()
};

// The one application object; null while there is none.
CWinApp* AfxGetApp();
