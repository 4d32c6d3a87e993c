#pragma once
// A small control that the hosting, client-item and font tests share: it paints its back colour with a
// 5 x 5 mark in its mark colour, reports a double-click as the event ChangeMesPos with the position
// relative to its size, and keeps Caption, MarkColor and TitleFont (version 1.1).

#include "com/ui/COleControl.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/ResourceHandle.h"

namespace comuitest {

inline constexpr IID IID_DMarkerCtrl = com::guid("{3C2B1A09-8E7F-4D6C-B5A4-93827160F5E1}");
inline constexpr IID IID_DMarkerCtrlEvents = com::guid("{3C2B1A09-8E7F-4D6C-B5A4-93827160F5E2}");
inline constexpr CLSID CLSID_MarkerCtrl = com::guid("{3C2B1A09-8E7F-4D6C-B5A4-93827160F5E3}");
inline constexpr const char* kMarkerProgId = "COMUITEST.MarkerCtrl.1";
inline constexpr const char* kMarkerModuleName = "Marker Control";

constexpr DISPID kDispSetMesPosition = 6;
constexpr DISPID kDispGetCaption = 9;
constexpr DISPID kDispSetMarkColor = 14;
constexpr DISPID kDispReport = 20;
constexpr DISPID kDispFail = 21;
constexpr DISPID kDispCaption = 22;
constexpr DISPID kEventChangeMesPos = 13;

class CMarkerCtrl : public COleControl {
    DECLARE_DYNCREATE(CMarkerCtrl)
    BEGIN_OLEFACTORY(CMarkerCtrl)
    END_OLEFACTORY(CMarkerCtrl)
public:
    CMarkerCtrl();
    void DoPropExchange(CPropExchange* pPX) override;
    void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid) override;

    void setMesPosition(float x, float y);
    BSTR getCaption();
    void setMarkColor(ULONG colour);
    // Notes what is current while the control runs and shows a box.
    void report();
    void fail();
    void OnLButtonDblClk(UINT nFlags, CPoint point);

    CString m_caption;
    DWORD m_markColor = 0;
    float m_markX = -1;
    float m_markY = -1;
    CFontHolder m_titleFont;
    HINSTANCE m_resourceSeen = nullptr;
    int m_draws = 0;

    DECLARE_DISPATCH_MAP()
    DECLARE_EVENT_MAP()
    DECLARE_MESSAGE_MAP()
};

// The test program's control module.
class CMarkerModule : public COleControlModule {
public:
    CMarkerModule() : COleControlModule(kMarkerModuleName) {}
    BOOL InitInstance() override {
        ++m_starts;
        m_resourceAtStart = AfxGetResourceHandle();
        return TRUE;
    }
    int m_starts = 0;
    HINSTANCE m_resourceAtStart = nullptr;
};
extern CMarkerModule theMarkerModule;

}  // namespace comuitest
