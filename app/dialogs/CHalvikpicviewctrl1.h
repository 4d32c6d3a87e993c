#pragma once
// The window of the Imagora picture viewer control. The picture page calls the control by dispatch id
// through CWnd::InvokeHelper; this class only makes it.

#include "com/Guid.h"
#include "mfc/CWnd.h"

class CCreateContext;

class CHalvikpicviewctrl1 : public CWnd {
public:
    static CLSID const& GetClsid();

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
};
