#include "CZospectralgraphctrl1.h"

#include "com/ui/DispatchMap.h"
#include "com/ui/InvokeHelper.h"
#include "mfc/CException.h"

namespace zeltvaro20 {

namespace {

constexpr LONG kDispSetWaveLength = 52;
constexpr LONG kDispSetTarget = 54;
constexpr LONG kDispAddData = 55;
constexpr LONG kDispClearAll = 56;

// A graph that refuses a call only loses the picture; the dialog's data stay as they are.
template <typename... Arguments>
void call(CWnd& graph, LONG id, const char* parameters, Arguments... arguments) {
    try {
        graph.InvokeHelper(id, DISPATCH_METHOD, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(parameters),
                           arguments...);
    } catch (CException* error) {
        error->Delete();
    }
}

}  // namespace

IMPLEMENT_DYNCREATE(CZospectralgraphctrl1, CWnd)

BOOL CZospectralgraphctrl1::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                   CWnd* pParentWnd, UINT nID, CCreateContext*) {
    return CreateControl(kClsid, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

void CZospectralgraphctrl1::setWaveLength(float* wavelengths, long count) {
    if (hosted())
        call(*this, kDispSetWaveLength, VTS_PR4 VTS_I4, wavelengths, count);
}

// The colour goes as an unsigned 32-bit value, as the control takes it.
void CZospectralgraphctrl1::setTarget(float* values, long count, unsigned long colour) {
    if (hosted())
        call(*this, kDispSetTarget, VTS_PR4 VTS_I4 VTS_COLOR, values, count, colour);
}

void CZospectralgraphctrl1::addData(float* values, long count, unsigned long colour, BOOL active) {
    if (hosted())
        call(*this, kDispAddData, VTS_PR4 VTS_I4 VTS_COLOR VTS_BOOL, values, count, colour, active);
}

void CZospectralgraphctrl1::clearAll() {
    if (hosted())
        call(*this, kDispClearAll, VTS_NONE);
}

}  // namespace zeltvaro20
