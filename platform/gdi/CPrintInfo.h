#pragma once
// CPrintInfo: what a view's print job knows between OnPreparePrinting and OnEndPrinting (mfc/CView.h): the
// print dialog with the page range and the printer's device context, the page being printed, whether it is
// a preview or a direct print, and the page's drawing rectangle in logical units. The printer's device
// context still in m_pPD when the job ends is deleted with it.

#include <memory>

#include "mfc/CPrintDialog.h"
#include "mfc/CString.h"
#include "win32/Geometry.h"

// m_dwFlags.
constexpr DWORD PRINTFLAG_MAYBOTHERUSER = 0x0001;
constexpr DWORD PRINTFLAG_PROMPTUSER = 0x0002;
constexpr DWORD PRINTFLAG_USERSUPPLIEDPAGE = 0x0004;
constexpr DWORD PRINTFLAG_DONTACTUALLYPRINT = 0x0008;
constexpr DWORD PRINTFLAG_FORCEDIRECTPRINT = 0x0010;
constexpr DWORD PRINTFLAG_PRINTTOFILE = 0x0020;

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = static_cast<WORD>(nMinPage); }
    // 0xFFFF: unknown; the job then prints until OnPrepareDC clears m_bContinuePrinting.
    void SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(nMaxPage); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    // The pages the job prints: the dialog's range when it asked for one, else all.
    UINT GetFromPage() const;
    UINT GetToPage() const;
    UINT GetOffsetPage() const { return m_nOffsetPage; }

    std::unique_ptr<CPrintDialog> m_ownedDialog;
    CPrintDialog* m_pPD;
    BOOL m_bDocObject = FALSE;
    DWORD m_dwFlags = 0;
    UINT m_nOffsetPage = 0;
    BOOL m_bDirect = FALSE;
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CString m_strPageDesc;
    LPVOID m_lpUserData = nullptr;
    // The page's printable area in logical units, set before each OnPrint.
    CRect m_rectDraw;
    UINT m_nJobNumber = 0;
};
