/*
 * Drives a list of components through four paired steps up and down. Add stores each component's
 * management interface with the references it is to receive. Start calls run for each step over
 * the whole list, and Stop calls undo with the steps and the list reversed, so a component is
 * taken down before those added ahead of it. The flag m_bStarted links them: it blocks Add and a
 * second Start, and without it Stop does nothing.
 */
#include "generator/ComponentLifeCycle.h"

namespace {

// Must equal the number of Step enumerators, because Start and Stop cast the indexes 0 to 3 to
// Step. The enumerators' order is therefore also the order of execution.
constexpr int kStepCount = 4;

}  // namespace

CComponentLifeCycle::~CComponentLifeCycle() {
    // The components must be taken down while m_components still holds their references; the
    // result is dropped because a destructor cannot return it.
    Stop();
}

HRESULT CComponentLifeCycle::Add(IUnknown* pComponent, const References& references) {
    // A component added now would have missed the start steps, yet Stop would undo all four on it.
    if (m_bStarted) return E_UNEXPECTED;
    Component component{{}, references};
    const HRESULT found = component.pManagement.QueryFrom(pComponent, IID_IBTComponentManagement);
    if (FAILED(found)) return found;
    m_components.push_back(std::move(component));
    return S_OK;
}

HRESULT CComponentLifeCycle::run(Component& component, Step step) {
    IBTComponentManagement* management = component.pManagement;
    switch (step) {
    case Step::PutReferences: {
        const References& refs = component.references;
        return management->PutReferences(refs.pLinkage, refs.pRoot, refs.pSupervisor, refs.iNavigationHandle,
                                         refs.logicalLocation);
    }
    case Step::FinishConstruct:
        return management->FinishConstruct();
    case Step::InitializeOperation:
        return management->InitializeOperation();
    case Step::Connect:
        return management->Connect();
    }
    return E_UNEXPECTED;
}

// Each case reverses the case of the same Step in run, so a new step needs an entry in both.
HRESULT CComponentLifeCycle::undo(Component& component, Step step) {
    IBTComponentManagement* management = component.pManagement;
    switch (step) {
    case Step::PutReferences:
        return management->ReleaseReferences();
    case Step::FinishConstruct:
        return management->StartDestruct();
    case Step::InitializeOperation:
        return management->ReleaseOperation();
    case Step::Connect:
        return management->Disconnect();
    }
    return E_UNEXPECTED;
}

HRESULT CComponentLifeCycle::Start() {
    if (m_bStarted) return E_UNEXPECTED;
    const int count = static_cast<int>(m_components.size());
    for (int s = 0; s < kStepCount; ++s) {
        const auto step = static_cast<Step>(s);
        for (int c = 0; c < count; ++c) {
            // A failing component gets no undo for the step it failed. With three components and
            // FinishConstruct failing on the second, the first gets StartDestruct, then the third,
            // second and first get ReleaseReferences, and the second's result is returned.
            const HRESULT result = run(m_components[static_cast<std::size_t>(c)], step);
            if (SUCCEEDED(result)) continue;
            // Undo the components that took this step, then every earlier step, newest first.
            for (int u = c - 1; u >= 0; --u) undo(m_components[static_cast<std::size_t>(u)], step);
            for (int earlier = s - 1; earlier >= 0; --earlier) {
                for (int u = count - 1; u >= 0; --u)
                    undo(m_components[static_cast<std::size_t>(u)], static_cast<Step>(earlier));
            }
            return result;
        }
    }
    m_bStarted = true;
    return S_OK;
}

HRESULT CComponentLifeCycle::Stop() {
    if (!m_bStarted) return S_FALSE;
    // Cleared before the undoing, so a nested Stop answers S_FALSE instead of running the steps
    // twice. The components stay in the list, so Start can run again.
    m_bStarted = false;
    HRESULT first = S_OK;
    for (int s = kStepCount - 1; s >= 0; --s) {
        for (auto component = m_components.rbegin(); component != m_components.rend(); ++component) {
            const HRESULT result = undo(*component, static_cast<Step>(s));
            if (FAILED(result) && SUCCEEDED(first)) first = result;
        }
    }
    return first;
}
