/*
 * Puts a print request to the AfxOperator and gives access to the printer settings held in m_pd.
 * DoModal sends the device name, the output folder and the page limits, and keeps the file that
 * comes back. The name getters read m_pd.hDevNames on each call, so they follow the block that is
 * there at that moment.
 */
#include "mfc/CPrintDialog.h"

#include <sys/stat.h>

#include <cstdio>

#include "mfc/AfxOperator.h"
#include "mfc/AfxUiThread.h"
#include "win32/Module.h"

IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : m_bPrintSetupOnly(bPrintSetupOnly) {
    m_pParentWnd = pParentWnd;
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
}

INT_PTR CPrintDialog::DoModal() {
    if (!AfxIsUiThread()) return static_cast<INT_PTR>(AfxRunOnUiThread([this]() -> LRESULT { return DoModal(); }));
    AfxPrintDialogRequest request;
    request.printerName = GetDeviceName();
    request.outputFolder = m_strOutputFolder;
    request.minPage = m_pd.nMinPage;
    request.maxPage = m_pd.nMaxPage;
    request.fromPage = m_pd.nFromPage;
    request.toPage = m_pd.nToPage;
    AfxOperator* op = AfxGetOperator();
    CString output;
    // No operator, a refusal and an empty file name all count as Cancel. m_strOutput is assigned
    // only after these tests, so an earlier choice survives a Cancel.
    if (!op || !op->printDialog(request, output) || output.IsEmpty()) return IDCANCEL;
    m_strOutput = output;
    return IDOK;
}

DEVMODE* CPrintDialog::GetDevMode() const {
    if (!m_pd.hDevMode) return nullptr;
    auto* devMode = static_cast<DEVMODE*>(::GlobalLock(m_pd.hDevMode));
    // The block stays where it is; the caller reads it while the dialog lives, as in MFC.
    if (devMode) ::GlobalUnlock(m_pd.hDevMode);
    return devMode;
}

CString CPrintDialog::GetDriverName() const {
    win32::DeviceNames names;
    return win32::readDevNames(m_pd.hDevNames, names) ? CString(names.driver.c_str()) : CString();
}

CString CPrintDialog::GetDeviceName() const {
    win32::DeviceNames names;
    return win32::readDevNames(m_pd.hDevNames, names) ? CString(names.device.c_str()) : CString();
}

CString CPrintDialog::GetPortName() const {
    if (!m_strOutput.IsEmpty()) return m_strOutput;
    win32::DeviceNames names;
    return win32::readDevNames(m_pd.hDevNames, names) ? CString(names.output.c_str()) : CString();
}

CString CPrintDialog::GetDefaultOutputPath() {
    const std::string folder = lumetraHome();
    // Numbers are padded to three digits but may grow: 7 gives "Print 007.pdf", 1000 gives "Print
    // 1000.pdf". Nothing is created here, so a second call returns the same name until that file
    // exists. With all 99999 names taken the result is empty.
    for (int number = 1; number < 100000; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "Print %03d.pdf", number);
        const std::string path = folder + name;
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return CString(path.c_str());
    }
    return CString();
}
