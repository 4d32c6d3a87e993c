#pragma once
// One instrument for the service's tests, benchmark and fuzzing harness: a root object with the SCPI
// parser management service and the test component, activated with the test tree. Logs go to memory.

#include "ScpiTestComponent.h"
#include "generator/CBtRootObject.h"

namespace scpitest {

class ScpiTestInstrument {
public:
    ScpiTestInstrument() = default;
    ~ScpiTestInstrument();
    ScpiTestInstrument(const ScpiTestInstrument&) = delete;
    ScpiTestInstrument& operator=(const ScpiTestInstrument&) = delete;

    // The first failing HRESULT of putting it together.
    HRESULT Start();
    // Deactivates the component and takes the service from the root; the first failure.
    HRESULT Stop();

    IUnknown* GetRoot() const { return static_cast<IBTInterfaceRegistration*>(m_root); }

    CSmartPtr<CBtRootObject> m_root;
    CSmartPtr<CScpiParserManagement> m_service;
    CSmartPtr<ScpiTestComponent> m_component;
};

}  // namespace scpitest
