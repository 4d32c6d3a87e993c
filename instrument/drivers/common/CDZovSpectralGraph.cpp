/*
 * Creates the control from its fixed class id; the class name and create context are ignored.
 */
#include "CDZovSpectralGraph.h"

IMPLEMENT_DYNCREATE(CDZovSpectralGraph, CWnd)

BOOL CDZovSpectralGraph::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                                UINT nID, CCreateContext*) {
    return CreateControl(kClsid, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}
