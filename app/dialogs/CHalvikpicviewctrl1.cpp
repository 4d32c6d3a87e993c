/*
 * Creates the viewer as an ActiveX control from a fixed class id; the class name and create
 * context given to Create are ignored.
 */
#include "CHalvikpicviewctrl1.h"

#include "com/Guid.h"

CLSID const& CHalvikpicviewctrl1::GetClsid() {
    static constexpr CLSID clsid = com::guid("{68F8C0D3-7B19-4A9F-A058-797F0E67E2CE}");
    return clsid;
}

BOOL CHalvikpicviewctrl1::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                 CWnd* pParentWnd, UINT nID, CCreateContext*) {
    return CreateControl(GetClsid(), lpszWindowName, dwStyle, rect, pParentWnd, nID);
}
