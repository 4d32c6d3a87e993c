/*
 * Six lifecycle calls without arguments pass through two layers. The lower layer turns an
 * interface call into a void hook and answers S_OK, so a component reacts by overriding a hook and
 * has no return value there to report failure with. The template derives from the implementation
 * it is given and hands the tracing helper a slot number and a lambda that makes the real call.
 */
#pragma once
// IBTFwApplicationEventControl: its implementation, which hands each step to an empty hook Do<Method>,
// and the traced wrapper in front of it. A component that overrides a method in its own class is entered
// there directly, without the wrapper.

#include "generator/FwApplicationEvents.h"
#include "generator/ObjectData.h"
#include "generator/TraceConfigClass.h"

// The slots 0 to 5 passed below follow the order of the six names given to BT_TRACE_CONFIG_NAMES
// for this class.
BT_TRACE_CONFIG_CLASS(FwApplicationEventControl, 6)

class CBFwApplicationEventControl : public IBTFwApplicationEventControl, public CObjectDataReference {
public:
    // The comma operator runs the hook first and then yields S_OK; an exception from the hook
    // leaves this method uncaught.
    HRESULT Initialize() override { return DoInitialize(), S_OK; }
    HRESULT Activate() override { return DoActivate(), S_OK; }
    HRESULT Run() override { return DoRun(), S_OK; }
    HRESULT Stop() override { return DoStop(), S_OK; }
    HRESULT Deactivate() override { return DoDeactivate(), S_OK; }
    HRESULT Uninitialize() override { return DoUninitialize(), S_OK; }

    virtual void DoInitialize() {}
    virtual void DoActivate() {}
    virtual void DoRun() {}
    virtual void DoStop() {}
    virtual void DoDeactivate() {}
    virtual void DoUninitialize() {}
};

template <class Base>
class CEFwApplicationEventControl : public Base {
    BT_TRACED_WRAPPER(FwApplicationEventControl, IID_IBTFwApplicationEventControl, "CEFwApplicationEventControl")

public:
    HRESULT Initialize() override {
        // The Base:: prefix switches off virtual dispatch; a plain Initialize() would enter this
        // override again and recurse without end.
        return tracedFwApplicationEventControl(0, nullptr, __LINE__, [&] { return Base::Initialize(); });
    }
    HRESULT Activate() override {
        return tracedFwApplicationEventControl(1, nullptr, __LINE__, [&] { return Base::Activate(); });
    }
    HRESULT Run() override {
        return tracedFwApplicationEventControl(2, nullptr, __LINE__, [&] { return Base::Run(); });
    }
    HRESULT Stop() override {
        return tracedFwApplicationEventControl(3, nullptr, __LINE__, [&] { return Base::Stop(); });
    }
    HRESULT Deactivate() override {
        return tracedFwApplicationEventControl(4, nullptr, __LINE__, [&] { return Base::Deactivate(); });
    }
    HRESULT Uninitialize() override {
        return tracedFwApplicationEventControl(5, nullptr, __LINE__, [&] { return Base::Uninitialize(); });
    }
};
