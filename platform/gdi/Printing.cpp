// The printer: device modes, documents and pages.

#include "gdi/Printing.h"

#include <atomic>
#include <cstring>

#include "gdi/DcObject.h"
#include "gdi/PrintJob.h"
#include "win32/LastError.h"
#include "win32/Module.h"

using namespace gdi::detail;

namespace {

// Turns a handle into its printer context. An unknown handle and a handle to another kind of
// context both give null with ERROR_INVALID_HANDLE set, so the callers just return SP_ERROR.
std::shared_ptr<DcObject> printerOrError(HDC dc) {
    auto found = findDc(dc);
    if (!found || found->type != DcType::Printer) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return found;
}

// Raised by each successful StartDoc and never lowered, so the first job is number 1 and ending a
// job does not free its number.
std::atomic<int> g_jobs{0};
std::atomic<bool> g_printerInstalled{true};

}  // namespace

namespace gdi {

DEVMODE defaultPrinterDevMode() {
    DEVMODE mode;
    // Copying one byte less than the array holds leaves the last byte as DEVMODE initialised it,
    // zero, so the name stays terminated.
    std::strncpy(mode.dmDeviceName, kPrinterName, CCHDEVICENAME - 1);
    std::strncpy(mode.dmFormName, "Letter", CCHFORMNAME - 1);
    mode.dmSize = sizeof(DEVMODE);
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY | DM_COLOR | DM_YRESOLUTION | DM_FORMNAME;
    return mode;
}

void setPrinterInstalled(bool installed) { g_printerInstalled = installed; }

bool printerInstalled() { return g_printerInstalled; }

}  // namespace gdi

BOOL GetDefaultPrinter(LPSTR buffer, LPDWORD size) {
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!gdi::printerInstalled()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    // Counts the terminating zero: the 19 characters of the name need 20 bytes. A null buffer
    // takes the same failing path, so a caller can ask for the size first.
    const DWORD needed = static_cast<DWORD>(std::strlen(gdi::kPrinterName) + 1);
    if (!buffer || *size < needed) {
        *size = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(buffer, gdi::kPrinterName, needed);
    *size = needed;
    return TRUE;
}

int StartDoc(HDC dc, const DOCINFO* docInfo) {
    const auto printer = printerOrError(dc);
    if (!printer) return SP_ERROR;
    if (printer->job) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    // A non-null lpszOutput wins even when it is empty: there is no fallback to the context's own
    // output then, and the call fails.
    std::string path = docInfo && docInfo->lpszOutput ? docInfo->lpszOutput : printer->output;
    if (path.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    const std::string title = docInfo && docInfo->lpszDocName ? docInfo->lpszDocName : "";
    // Orientation and paper are read from the DEVMODE here, once for the whole document.
    printer->job = std::make_shared<PrintJob>(nativePath(path.c_str()), title, printer->devMode.dmOrientation == DMORIENT_LANDSCAPE,
                                              printer->devMode.dmPaperSize == DMPAPER_A4);
    return ++g_jobs;
}

int StartPage(HDC dc) {
    const auto printer = printerOrError(dc);
    if (!printer) return SP_ERROR;
    if (!printer->job || !printer->job->startPage()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    return 1;
}

int EndPage(HDC dc) {
    const auto printer = printerOrError(dc);
    if (!printer) return SP_ERROR;
    if (!printer->job || !printer->job->endPage()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    return 1;
}

int EndDoc(HDC dc) {
    const auto printer = printerOrError(dc);
    if (!printer) return SP_ERROR;
    if (!printer->job) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    const bool written = printer->job->finish();
    // The job is dropped before the result is looked at, so a failed write still leaves the
    // context ready for another StartDoc.
    printer->job.reset();
    if (!written) {
        SetLastError(ERROR_WRITE_FAULT);
        return SP_ERROR;
    }
    return 1;
}

int AbortDoc(HDC dc) {
    const auto printer = printerOrError(dc);
    if (!printer) return SP_ERROR;
    // Aborting with no job open succeeds, unlike EndDoc.
    if (printer->job) printer->job->abort();
    printer->job.reset();
    return 1;
}
