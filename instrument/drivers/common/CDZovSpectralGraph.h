#pragma once
// The window through which a dialog embeds the ZovSpectralGraph control: Create makes the control of its
// class id as a child window without saved state; everything else goes through the control's dispatch
// interface (InvokeHelper, GetProperty, SetProperty). While no such control class is registered in the
// process, Create fails and no window exists.

#include "mfc/CWnd.h"
#include "com/Guid.h"

class CDZovSpectralGraph : public CWnd {
    DECLARE_DYNCREATE(CDZovSpectralGraph)
public:
    // {511363F8-896A-496A-99FF-8DF1AEC19C72}
    static constexpr CLSID kClsid = {0x511363F8, 0x896A, 0x496A, {0x99, 0xFF, 0x8D, 0xF1, 0xAE, 0xC1, 0x9C, 0x72}};

    // The class name is not used: the control's class id decides.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
};
