#pragma once
// Titles of property pages and sheets: a page may carry its tab title in its PROPSHEETPAGE (PSP_USETITLE)
// instead of its description's caption, and a sheet titled with PSH_PROPTITLE shows the system's word for
// properties in front of its caption.

#include "mfc/CString.h"
#include "win32/WinTypes.h"

constexpr DWORD PSP_USETITLE = 0x00000008;
constexpr DWORD PSH_PROPTITLE = 0x00000001;

struct PROPSHEETPAGE {
    DWORD dwFlags = 0;
    // The tab title with PSP_USETITLE; kept alive by the page's owner while the page lives.
    LPCTSTR pszTitle = nullptr;
};

// The title a sheet shows for its caption and header flags.
CString AfxPropertySheetTitle(const CString& caption, DWORD headerFlags);
