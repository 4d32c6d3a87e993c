#include "CZovaroxygraphctrl1.h"

#include "com/Guid.h"

CLSID const& CZovaroxygraphctrl1::GetClsid() {
    static constexpr CLSID clsid = com::guid("{E4E33608-0E45-482B-B9B1-6225717E74A9}");
    return clsid;
}

BOOL CZovaroxygraphctrl1::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                 CWnd* pParentWnd, UINT nID, CCreateContext*) {
    return CreateControl(GetClsid(), lpszWindowName, dwStyle, rect, pParentWnd, nID);
}
