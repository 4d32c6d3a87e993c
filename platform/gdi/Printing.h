#pragma once
// Printing. There is one printer, "Lumetra PDF Printer": Letter paper (8.5 x 11 inches, 5100 x 6600
// pixels at 600 dots per inch, no unprintable margin), or A4 (210 x 297 mm, 4961 x 7016 pixels) when its
// DEVMODE's paper size says so, turned by its DEVMODE's orientation. A printer device
// context writes a PDF through Qt: StartDoc opens the file named by the DOCINFO's lpszOutput (else by
// CreateDC's output argument), each StartPage / EndPage pair makes one page, EndDoc finishes the file and
// AbortDoc removes it. A printer device context cannot be read back (GetPixel, BitBlt from it).

#include "win32/GdiTypes.h"

constexpr int CCHDEVICENAME = 32;
constexpr int CCHFORMNAME = 32;

// dmFields bits.
constexpr DWORD DM_ORIENTATION = 0x00000001;
constexpr DWORD DM_PAPERSIZE = 0x00000002;
constexpr DWORD DM_PAPERLENGTH = 0x00000004;
constexpr DWORD DM_PAPERWIDTH = 0x00000008;
constexpr DWORD DM_SCALE = 0x00000010;
constexpr DWORD DM_COPIES = 0x00000100;
constexpr DWORD DM_PRINTQUALITY = 0x00000400;
constexpr DWORD DM_COLOR = 0x00000800;
constexpr DWORD DM_YRESOLUTION = 0x00002000;
constexpr DWORD DM_FORMNAME = 0x00010000;

constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;
constexpr short DMPAPER_LETTER = 1;
constexpr short DMPAPER_A4 = 9;
constexpr short DMCOLOR_MONOCHROME = 1;
constexpr short DMCOLOR_COLOR = 2;

struct DEVMODE {
    char dmDeviceName[CCHDEVICENAME] = {};
    WORD dmSpecVersion = 0x0401;
    WORD dmDriverVersion = 0;
    WORD dmSize = 0;
    WORD dmDriverExtra = 0;
    DWORD dmFields = 0;
    short dmOrientation = DMORIENT_PORTRAIT;
    short dmPaperSize = DMPAPER_LETTER;
    short dmPaperLength = 0;
    short dmPaperWidth = 0;
    short dmScale = 100;
    short dmCopies = 1;
    short dmDefaultSource = 0;
    short dmPrintQuality = 600;
    short dmColor = DMCOLOR_COLOR;
    short dmDuplex = 1;
    short dmYResolution = 600;
    short dmTTOption = 0;
    short dmCollate = 0;
    char dmFormName[CCHFORMNAME] = {};
    WORD dmLogPixels = 0;
    DWORD dmBitsPerPel = 0;
    DWORD dmPelsWidth = 0;
    DWORD dmPelsHeight = 0;
    DWORD dmDisplayFlags = 0;
    DWORD dmDisplayFrequency = 0;
};
using LPDEVMODE = DEVMODE*;

struct DOCINFO {
    int cbSize = sizeof(DOCINFO);
    LPCSTR lpszDocName = nullptr;
    LPCSTR lpszOutput = nullptr;
    LPCSTR lpszDatatype = nullptr;
    DWORD fwType = 0;
};
using LPDOCINFO = DOCINFO*;

// Spooler errors.
constexpr int SP_ERROR = -1;

// The print job's number (above 0), or SP_ERROR.
int StartDoc(HDC dc, const DOCINFO* docInfo);
int EndDoc(HDC dc);
int AbortDoc(HDC dc);
int StartPage(HDC dc);
int EndPage(HDC dc);

// The default printer's name; FALSE with the size needed in *size when the buffer is too small.
BOOL GetDefaultPrinter(LPSTR buffer, LPDWORD size);

namespace gdi {

constexpr const char* kPrinterName = "Lumetra PDF Printer";
// The default printer's settings: Letter, portrait, 600 dots per inch.
DEVMODE defaultPrinterDevMode();
// Whether the machine has its printer (it has unless told otherwise). Without one GetDefaultPrinter and
// CWinApp::GetPrinterDeviceDefaults fail, as on a machine with no printer installed.
void setPrinterInstalled(bool installed);
bool printerInstalled();

}  // namespace gdi
