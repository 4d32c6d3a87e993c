#include "TestControls.h"

#include "com/BstrCodePage.h"

namespace testing_support {

BOOL updateTestControlRegistry(BOOL bRegister, HINSTANCE module, REFCLSID clsid, LPCTSTR progId) {
    return bRegister ? AfxOleRegisterControlClass(module, clsid, progId, 0, 1, afxRegApartmentThreading, 0x20091,
                                                  GUID_NULL, 1, 0)
                     : AfxOleUnregisterClass(clsid, progId);
}

double variantNumber(const VARIANT& value) {
    switch (value.vt) {
    case VT_BOOL: return value.boolVal;
    case VT_I2: return value.iVal;
    case VT_I4: return value.lVal;
    case VT_UI4: return value.ulVal;
    case VT_UINT: return value.uintVal;
    case VT_R4: return value.fltVal;
    case VT_R8: return value.dblVal;
    default: return 0;
    }
}

std::string variantText(const VARIANT& value) {
    return value.vt == VT_BSTR ? com::ansiFromBstr(value.bstrVal) : std::string();
}

}  // namespace testing_support
