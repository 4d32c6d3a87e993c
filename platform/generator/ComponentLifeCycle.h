#pragma once
// The host's driver of the component life cycle. Start runs PutReferences, FinishConstruct,
// InitializeOperation and Connect, each step over every component in the order they were added; Stop runs
// Disconnect, ReleaseOperation, StartDestruct and ReleaseReferences, each over every component in the
// reverse order. When a start step fails, the reverse steps of all the steps that succeeded run, newest
// first, and the components are left as before Start.

#include <vector>

#include "generator/CBtString.h"
#include "generator/CSmartPtr.h"
#include "generator/ComponentInterfaces.h"

class CComponentLifeCycle {
public:
    // The references a component receives with PutReferences.
    struct References {
        CSmartPtr<IBTLinkage> pLinkage;
        CSmartPtr<IUnknown> pRoot;
        CSmartPtr<IUnknown> pSupervisor;
        LONG iNavigationHandle = 0;
        CBtString logicalLocation;
    };

    CComponentLifeCycle() = default;
    ~CComponentLifeCycle();
    CComponentLifeCycle(const CComponentLifeCycle&) = delete;
    CComponentLifeCycle& operator=(const CComponentLifeCycle&) = delete;

    // E_NOINTERFACE when the object has no IBTComponentManagement; E_UNEXPECTED once started.
    HRESULT Add(IUnknown* pComponent, const References& references);
    int GetCount() const { return static_cast<int>(m_components.size()); }

    // S_OK, or the failing step's result after its undoing. E_UNEXPECTED when started already.
    HRESULT Start();
    // Runs every step on every component even after a failure; the first failure, else S_OK. S_FALSE when
    // nothing was started.
    HRESULT Stop();
    bool IsStarted() const { return m_bStarted; }

private:
    struct Component {
        CSmartPtr<IBTComponentManagement> pManagement;
        References references;
    };
    enum class Step { PutReferences, FinishConstruct, InitializeOperation, Connect };

    static HRESULT run(Component& component, Step step);
    static HRESULT undo(Component& component, Step step);

    std::vector<Component> m_components;
    bool m_bStarted = false;
};
