/*
 * Wraps each device operation in a traced call: the method describes its parameters, and the
 * private helper runs the base implementation under the platform's tracing. The wrapper adds no
 * device behaviour of its own; that comes from the Base template argument. Methods are identified
 * to the trace by a fixed index, so indexes and trace configuration must agree.
 */
#pragma once
// IBTScpiDeviceHandler entered through its traced wrapper. The remote-state operations answer S_FALSE when
// there is no partner to change, which the service passes on as "nothing changed"; so this wrapper lets
// every success code through rather than raising S_FALSE as an error.

#include <utility>

#include "generator/TraceConfigClass.h"
#include "generator/scpi/ScpiInterfaces.h"

// The 11 matches the operations below, whose indexes run from 0 to 10.
BT_TRACE_CONFIG_CLASS(ScpiDeviceHandler, 11)

template <class Base>
class CEScpiDeviceHandler : public Base {
public:
    // FinalConstruct passes this member's address to the shell's trace control, so callers get the
    // object's own configuration and not a copy.
    CETraceConfig_ScpiDeviceHandler& GetScpiDeviceHandlerTraceConfig() { return m_traceConfig; }

    // The qualified Base:: call bypasses virtual dispatch; an unqualified one would enter this
    // override again without end.
    HRESULT GotoLocal() override { return traced(0, nullptr, __LINE__, [&] { return Base::GotoLocal(); }); }
    HRESULT GotoRemote() override { return traced(1, nullptr, __LINE__, [&] { return Base::GotoRemote(); }); }
    HRESULT LocalLockout(VARIANT_BOOL bLock) override {
        // No count is passed along, so TraceMapEnd has to close the array.
        const CTraceVariantMapEntry parameters[] = {{"(VT_BOOL) bLock", VT_BOOL, &bLock}, TraceMapEnd()};
        return traced(2, parameters, __LINE__, [&] { return Base::LocalLockout(bLock); });
    }
    HRESULT DeviceClear() override { return traced(3, nullptr, __LINE__, [&] { return Base::DeviceClear(); }); }
    HRESULT Trigger() override { return traced(4, nullptr, __LINE__, [&] { return Base::Trigger(); }); }
    HRESULT Reset() override { return traced(5, nullptr, __LINE__, [&] { return Base::Reset(); }); }
    HRESULT SystemPreset() override { return traced(6, nullptr, __LINE__, [&] { return Base::SystemPreset(); }); }
    HRESULT Calibrate(LONG* piResult) override {
        // For an output parameter the entry holds the address of the pointer, one level more than
        // for bLock, and VT_BYREF marks it so.
        const CTraceVariantMapEntry parameters[] = {
            {"(VT_I4*) piResult", static_cast<VARTYPE>(VT_I4 | VT_BYREF), &piResult}, TraceMapEnd()};
        return traced(7, parameters, __LINE__, [&] { return Base::Calibrate(piResult); });
    }
    HRESULT Selftest(VARIANT_BOOL* pvtbSuccess) override {
        const CTraceVariantMapEntry parameters[] = {
            {"(VT_BOOL*) pvtbSuccess", static_cast<VARTYPE>(VT_BOOL | VT_BYREF), &pvtbSuccess}, TraceMapEnd()};
        return traced(8, parameters, __LINE__, [&] { return Base::Selftest(pvtbSuccess); });
    }
    HRESULT GetDeviceOptions(BSTR* pbsDeviceOptions) override {
        const CTraceVariantMapEntry parameters[] = {
            {"(VT_BSTR*) pbsDeviceOptions", static_cast<VARTYPE>(VT_BSTR | VT_BYREF), &pbsDeviceOptions},
            TraceMapEnd()};
        return traced(9, parameters, __LINE__, [&] { return Base::GetDeviceOptions(pbsDeviceOptions); });
    }
    HRESULT GetFirmwareLevel(BSTR* pbsFirmwareLevel) override {
        const CTraceVariantMapEntry parameters[] = {
            {"(VT_BSTR*) pbsFirmwareLevel", static_cast<VARTYPE>(VT_BSTR | VT_BYREF), &pbsFirmwareLevel},
            TraceMapEnd()};
        return traced(10, parameters, __LINE__, [&] { return Base::GetFirmwareLevel(pbsFirmwareLevel); });
    }

private:
    // The line is handed in by each method so that the call site names that method rather than
    // this helper. Operations without parameters pass a null map.
    template <class Call>
    HRESULT traced(int methodIndex, const CTraceVariantMapEntry* parameters, int line, Call&& call) {
        return BtTracedCallAnySuccess(*this, IID_IBTScpiDeviceHandler, m_traceConfig, methodIndex,
                                      parameters, BtCallSite{"CEScpiDeviceHandler", __DATE__, line},
                                      std::forward<Call>(call));
    }

    CETraceConfig_ScpiDeviceHandler m_traceConfig;
};
