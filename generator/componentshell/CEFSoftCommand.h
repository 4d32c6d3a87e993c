/*
 * Puts a tracing layer over a command implementation by deriving from it. A virtual call lands in
 * the CEFSoftCommand override, which hands the tracing helper a method index, an optional
 * parameter map, the source line and a lambda that does the work. Six of the eight lambdas forward
 * to Base; the other two answer by themselves.
 */
#pragma once
// IBTFSoftCommand: the base implementation CBFSoftCommand (every method E_NOTIMPL; the component replaces
// all of them) and the traced wrapper. SetServerMapper and UpdateDisplay only trace and answer S_OK.

#include "generator/EventInterfaces.h"
#include "generator/ObjectData.h"
#include "generator/TraceConfigClass.h"

// The wrappers below pass the indices 0 to 7, in step with this 8; a further method needs both
// extended.
BT_TRACE_CONFIG_CLASS(FSoftCommand, 8)

class CBFSoftCommand : public IBTFSoftCommand, public CObjectDataReference {
public:
    HRESULT SetServerMapper(LONG) override { return E_NOTIMPL; }
    HRESULT Activate(IBTTransactionControl*, IBTTransactionControl*, LONG) override { return E_NOTIMPL; }
    HRESULT Deactivate(LONG) override { return E_NOTIMPL; }
    HRESULT Execute(TaNotificationData*, LONG) override { return E_NOTIMPL; }
    HRESULT UpdateStarted() override { return E_NOTIMPL; }
    HRESULT UpdateFinished() override { return E_NOTIMPL; }
    HRESULT UpdateDisplay(LONG*, LONG) override { return E_NOTIMPL; }
    HRESULT Shutdown() override { return E_NOTIMPL; }
};

// Base must offer the methods forwarded to, either its own or those inherited from CBFSoftCommand.
template <class Base>
class CEFSoftCommand : public Base {
    BT_TRACED_WRAPPER(FSoftCommand, IID_IBTFSoftCommand, "CEFSoftCommand")

public:
    // Base is not called, so its E_NOTIMPL, or an implementation it has, is not reached from here.
    HRESULT SetServerMapper(LONG) override {
        return tracedFSoftCommand(0, nullptr, __LINE__, [] { return S_OK; });
    }
    HRESULT Activate(IBTTransactionControl* pReadControl, IBTTransactionControl* pWriteControl,
                     LONG iApplicationKey) override {
        // The qualified Base:: call bypasses virtual dispatch; an unqualified one would come back
        // to this override and recurse without end.
        return tracedFSoftCommand(1, nullptr, __LINE__,
                                  [&] { return Base::Activate(pReadControl, pWriteControl, iApplicationKey); });
    }
    HRESULT Deactivate(LONG iApplicationKey) override {
        return tracedFSoftCommand(2, nullptr, __LINE__, [&] { return Base::Deactivate(iApplicationKey); });
    }
    HRESULT Execute(TaNotificationData* pData, LONG iApplicationKey) override {
        return tracedFSoftCommand(3, nullptr, __LINE__, [&] { return Base::Execute(pData, iApplicationKey); });
    }
    HRESULT UpdateStarted() override {
        return tracedFSoftCommand(4, nullptr, __LINE__, [&] { return Base::UpdateStarted(); });
    }
    HRESULT UpdateFinished() override {
        return tracedFSoftCommand(5, nullptr, __LINE__, [&] { return Base::UpdateFinished(); });
    }
    HRESULT UpdateDisplay(LONG* pBitmap, LONG iCount) override {
        // The entries hold the addresses of the parameters themselves, so the map is valid only
        // during this call; TraceMapEnd closes the list.
        const CTraceVariantMapEntry parameters[] = {
            {"(VT_I4*) pBitmap", static_cast<VARTYPE>(VT_I4 | VT_BYREF), &pBitmap},
            {"(VT_I4) iCount", VT_I4, &iCount},
            TraceMapEnd(),
        };
        return tracedFSoftCommand(6, parameters, __LINE__, [] { return S_OK; });
    }
    HRESULT Shutdown() override {
        return tracedFSoftCommand(7, nullptr, __LINE__, [&] { return Base::Shutdown(); });
    }
};
