#pragma once
// The print dialog's records. The printer settings travel in global memory: hDevMode holds a DEVMODE
// (gdi/Printing.h) and hDevNames a DEVNAMES with the driver, device and output names after it. The output
// name is where the printer writes: the PDF file of the job.

#include <string>

#include "win32/GdiTypes.h"
#include "win32/GlobalMemory.h"

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_COLLATE = 0x00000010;
constexpr DWORD PD_PRINTTOFILE = 0x00000020;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_RETURNIC = 0x00000200;
constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_DISABLEPRINTTOFILE = 0x00080000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

struct PRINTDLG {
    DWORD lStructSize = sizeof(PRINTDLG);
    HWND hwndOwner = nullptr;
    HGLOBAL hDevMode = nullptr;
    HGLOBAL hDevNames = nullptr;
    HDC hDC = nullptr;
    DWORD Flags = 0;
    WORD nFromPage = 0;
    WORD nToPage = 0;
    WORD nMinPage = 0;
    WORD nMaxPage = 0;
    WORD nCopies = 1;
    HINSTANCE hInstance = nullptr;
    LPARAM lCustData = 0;
};
using LPPRINTDLG = PRINTDLG*;

// Followed in its block by the NUL-terminated names at the offsets (counted in characters from the start).
struct DEVNAMES {
    WORD wDriverOffset = 0;
    WORD wDeviceOffset = 0;
    WORD wOutputOffset = 0;
    WORD wDefault = 0;
};
using LPDEVNAMES = DEVNAMES*;
constexpr WORD DN_DEFAULTPRN = 0x0001;

namespace win32 {

struct DeviceNames {
    std::string driver;
    std::string device;
    std::string output;
    bool isDefault = false;
};

// A new DEVNAMES block holding the names; null when it cannot be made.
HGLOBAL makeDevNames(const DeviceNames& names);
// The names of a DEVNAMES block; false for a handle that is not a block or a block whose offsets or names
// run past its end.
bool readDevNames(HGLOBAL devNames, DeviceNames& names);

}  // namespace win32
