#pragma once
// CPrintDialog: the print and print set-up dialog. The operator answers it (mfc/AfxOperator.h) with the
// file the job is printed to, kept as the port name; Cancel leaves everything as it was. The printer
// settings travel in m_pd's global blocks (win32/PrintDialog.h); the device context of PD_RETURNDC is made
// by CreatePrinterDC, which platform/gdi defines (code that calls it links platform_gdi).

#include "mfc/CDialog.h"
#include "mfc/CString.h"
#include "win32/PrintDialog.h"

struct DEVMODE;

class CPrintDialog : public CDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);

    // IDOK with the output file chosen, IDCANCEL.
    INT_PTR DoModal() override;

    // The printer's settings (a locked view of m_pd.hDevMode; null when there is none).
    DEVMODE* GetDevMode() const;
    CString GetDriverName() const;
    CString GetDeviceName() const;
    // Where the job is printed to: the chosen file.
    CString GetPortName() const;
    void SetPortName(const CString& output) { m_strOutput = output; }
    // The folder where the person starts choosing the file to print to.
    void SetOutputFolder(const CString& folder) { m_strOutputFolder = folder; }
    // Makes m_pd.hDC for the settings and the port; null when it cannot be made.
    HDC CreatePrinterDC();
    HDC GetPrinterDC() const { return m_pd.hDC; }

    BOOL PrintAll() const { return (m_pd.Flags & (PD_PAGENUMS | PD_SELECTION)) == 0; }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    int GetFromPage() const { return m_pd.nFromPage; }
    int GetToPage() const { return m_pd.nToPage; }

    // A new file for a job nobody named: "Print 001.pdf", "Print 002.pdf", ... the first that does not
    // exist in the data folder (LUMETRA_HOME).
    static CString GetDefaultOutputPath();

    PRINTDLG m_pd;

private:
    BOOL m_bPrintSetupOnly;
    CString m_strOutput;
    CString m_strOutputFolder;
};
