/*
 * Builds the test instrument from the root upwards and dismantles it in the opposite order. A
 * failed Start leaves its finished parts in place for Stop to clear.
 */
#include "ScpiTestInstrument.h"

#include "ScpiTestTree.h"
#include "generator/BtLogSink.h"
#include "generator/scpi/ScpiServiceInstall.h"

namespace scpitest {

ScpiTestInstrument::~ScpiTestInstrument() {
    Stop();
}

HRESULT ScpiTestInstrument::Start() {
    BtErrorLog().UseMemory();
    BtTraceLog().UseMemory();
    m_root.Attach(CBtRootObject::Create());
    HRESULT result = BtInstallScpiParserManagement(GetRoot(), &m_service);
    if (FAILED(result)) return result;
    m_component.Attach(ScpiTestComponent::Create());
    if (!m_component) return E_FAIL;
    return m_component->Activate(m_service, TestTreeBytes());
}

HRESULT ScpiTestInstrument::Stop() {
    HRESULT result = S_OK;
    // The component unregisters while the service is still installed. A repeated Stop finds both
    // pointers empty and returns S_OK.
    if (m_component) result = m_component->Deactivate();
    m_component.Release();
    if (m_root) {
        const HRESULT removed = BtRemoveScpiParserManagement(GetRoot());
        if (SUCCEEDED(result) && FAILED(removed)) result = removed;
    }
    m_service.Release();
    m_root.Release();
    return result;
}

}  // namespace scpitest
