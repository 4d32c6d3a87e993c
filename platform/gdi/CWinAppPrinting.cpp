// The printer members of CWinApp and CPrintDialog: they make device contexts, so they live with the
// drawing system.

#include <cstring>
#include <mutex>

#include "gdi/CDC.h"
#include "mfc/CPrintDialog.h"
#include "mfc/CWinApp.h"

namespace {

constexpr const char* kPrinterDriver = "winspool";

// The application's printer settings: one pair of blocks for the process, as there is one application.
struct AppPrinter {
    // Held while the two handles are made and copied out, so that two threads asking first do not
    // each make a pair.
    std::mutex mutex;
    HGLOBAL devMode = nullptr;
    HGLOBAL devNames = nullptr;
};

// The object is made on first use and never deleted, so its blocks outlive other static objects
// that may still print at exit.
AppPrinter& appPrinter() {
    static auto* printer = new AppPrinter;
    return *printer;
}

HGLOBAL newDevMode() {
    const DEVMODE mode = gdi::defaultPrinterDevMode();
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, sizeof mode);
    if (void* bytes = ::GlobalLock(block)) {
        std::memcpy(bytes, &mode, sizeof mode);
        ::GlobalUnlock(block);
    }
    return block;
}

// The settings of a DEVMODE block, the default printer's when the block is missing or too short.
DEVMODE devModeOf(HGLOBAL block) {
    // Starting from the defaults means that a block that is too short or cannot be locked still
    // gives complete settings.
    DEVMODE mode = gdi::defaultPrinterDevMode();
    if (::GlobalSize(block) >= sizeof mode) {
        if (const void* bytes = ::GlobalLock(block)) {
            std::memcpy(&mode, bytes, sizeof mode);
            ::GlobalUnlock(block);
        }
    }
    return mode;
}

}  // namespace

// Hands out the shared blocks themselves, not copies, so a caller that frees them breaks later
// calls. A block that could not be made stays null and is tried again on the next call.
BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg) {
    if (!pPrintDlg || !gdi::printerInstalled()) return FALSE;
    AppPrinter& printer = appPrinter();
    std::lock_guard lock(printer.mutex);
    if (!printer.devMode) printer.devMode = newDevMode();
    if (!printer.devNames) {
        printer.devNames = win32::makeDevNames({kPrinterDriver, gdi::kPrinterName, "", true});
    }
    pPrintDlg->hDevMode = printer.devMode;
    pPrintDlg->hDevNames = printer.devNames;
    return printer.devMode && printer.devNames;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc) {
    PRINTDLG pd;
    if (!GetPrinterDeviceDefaults(&pd)) return FALSE;
    win32::DeviceNames names;
    if (!win32::readDevNames(pd.hDevNames, names)) return FALSE;
    const DEVMODE mode = devModeOf(pd.hDevMode);
    return dc.Attach(::CreateDC(names.driver.c_str(), names.device.c_str(), nullptr, &mode));
}

INT_PTR CWinApp::DoPrintDialog(CPrintDialog* pPD) {
    if (!pPD) return IDCANCEL;
    PRINTDLG defaults;
    // The answer is not checked: without a printer no default handles are filled in, and the
    // dialog still runs.
    GetPrinterDeviceDefaults(&defaults);
    // Only missing handles are filled in, so settings given to the dialog beforehand are kept.
    if (!pPD->m_pd.hDevMode) pPD->m_pd.hDevMode = defaults.hDevMode;
    if (!pPD->m_pd.hDevNames) pPD->m_pd.hDevNames = defaults.hDevNames;
    return pPD->DoModal();
}

HDC CPrintDialog::CreatePrinterDC() {
    // The dialog keeps one context at a time: a second call deletes the first, and a handle kept
    // from it is then no longer valid.
    if (m_pd.hDC) {
        ::DeleteDC(m_pd.hDC);
        m_pd.hDC = nullptr;
    }
    win32::DeviceNames names{kPrinterDriver, gdi::kPrinterName, "", true};
    win32::readDevNames(m_pd.hDevNames, names);
    const DEVMODE mode = devModeOf(m_pd.hDevMode);
    const CString output = GetPortName();
    // An empty port name goes to CreateDC as null, which names no output.
    m_pd.hDC = ::CreateDC(names.driver.c_str(), names.device.c_str(), output.IsEmpty() ? nullptr : output.GetString(), &mode);
    return m_pd.hDC;
}
