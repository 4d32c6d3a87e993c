#pragma once
// The window through which the spectral display embeds the ZoSpectralGraph control, and its four calls.
// While no such control class is registered in the process the window does not exist and the calls do
// nothing.

#include "com/Guid.h"
#include "mfc/CWnd.h"

namespace zeltvaro20 {

class CZospectralgraphctrl1 : public CWnd {
    DECLARE_DYNCREATE(CZospectralgraphctrl1)
public:
    // {F6AA0860-D840-44CC-A107-C159C0F6FCB5}
    static constexpr CLSID kClsid = {0xF6AA0860, 0xD840, 0x44CC, {0xA1, 0x07, 0xC1, 0x59, 0xC0, 0xF6, 0xFC, 0xB5}};

    // The class name is not used: the control's class id decides.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;

    void setWaveLength(float* wavelengths, long count);
    void setTarget(float* values, long count, unsigned long colour);
    void addData(float* values, long count, unsigned long colour, BOOL active);
    void clearAll();

private:
    bool hosted() { return GetControlUnknown() != nullptr; }
};

}  // namespace zeltvaro20
