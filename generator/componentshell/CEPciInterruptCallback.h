/*
 * An interrupt notification runs from the traced override through the base implementation into a
 * virtual hook, and the answer is S_OK whatever the hook does. A component overrides
 * DoServiceInterrupt to handle the source and data values.
 */
#pragma once
// IBTPciInterruptCallback: its implementation, which hands the interrupt to the hook DoServiceInterrupt,
// and the traced wrapper in front of it.

#include "generator/EventInterfaces.h"
#include "generator/ObjectData.h"
#include "generator/TraceConfigClass.h"

BT_TRACE_CONFIG_CLASS(PciInterruptCallback, 1)

class CBPciInterruptCallback : public IBTPciInterruptCallback, public CObjectDataReference {
public:
    HRESULT ServiceInterrupt(ULONG iInterruptSource, ULONG iInterruptData) override {
        DoServiceInterrupt(iInterruptSource, iInterruptData);
        return S_OK;
    }
    // Does nothing by default, so a component that ignores interrupts still answers S_OK.
    virtual void DoServiceInterrupt(ULONG /*iInterruptSource*/, ULONG /*iInterruptData*/) {}
};

template <class Base>
class CEPciInterruptCallback : public Base {
    BT_TRACED_WRAPPER(PciInterruptCallback, IID_IBTPciInterruptCallback, "CEPciInterruptCallback")

public:
    HRESULT ServiceInterrupt(ULONG iInterruptSource, ULONG iInterruptData) override {
        // The trace describes the interrupt source alone; iInterruptData is passed on to Base but
        // does not appear in the parameter map.
        const CTraceVariantMapEntry parameters[] = {{"(VT_UI4) iInterruptSource", VT_UI4, &iInterruptSource},
                                                    TraceMapEnd()};
        return tracedPciInterruptCallback(0, parameters, __LINE__,
                                          [&] { return Base::ServiceInterrupt(iInterruptSource, iInterruptData); });
    }
};
