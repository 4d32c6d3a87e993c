#pragma once
// Late-bound calls by member id with the arguments given as C++ values, as MFC's wrapper classes make
// them (CWnd::InvokeHelper on a hosted control).
//
// pbParamInfo is a VTS_ string, one byte per argument; the arguments follow in declaration order:
// VTS_I2, VTS_I4, VTS_UI4, VTS_INT, VTS_UINT, VTS_BOOL and VTS_COLOR take an int (or a long, of which
// the low 32 bits count); VTS_R4 and VTS_R8 a double (a float argument is promoted to one); VTS_BSTR a
// const char* in code page 932; VTS_DISPATCH and VTS_UNKNOWN an interface pointer; VTS_VARIANT a
// const VARIANT*; the by-reference forms (VTS_PR4, ...) a pointer to the caller's value or array.
//
// vtRet says what pvRet points at: VT_EMPTY nothing; VT_I2 short; VT_I4, VT_INT and VT_COLOR a 32-bit
// LONG; VT_UI4 and VT_UINT a DWORD; VT_BOOL a BOOL; VT_R4 a float; VT_R8 a double; VT_BSTR a CString;
// VT_DISPATCH and VT_UNKNOWN an interface pointer that the caller releases; VT_VARIANT a VARIANT that the
// caller clears.
//
// A failure throws: COleDispatchException when the member raised one (DISP_E_EXCEPTION), else
// COleException with the HRESULT.

#include <cstdarg>

#include "com/Dispatch.h"

void AfxInvokeHelperV(IDispatch* dispatch, DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                      const BYTE* pbParamInfo, va_list argList);
void AfxInvokeHelper(IDispatch* dispatch, DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                     const BYTE* pbParamInfo, ...);
