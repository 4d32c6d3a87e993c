#pragma once
// One COM interface of a command target (a control's IOleObject, IViewObject, ...): its references and
// every other interface are the target's own.

#include "com/Unknown.h"
#include "mfc/CCmdTarget.h"

template <class Interface, class Owner>
class AfxCmdTargetFace : public Interface {
public:
    explicit AfxCmdTargetFace(Owner* owner) : m_owner(owner) {}
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        return static_cast<HRESULT>(m_owner->ExternalQueryInterface(&riid, ppv));
    }
    ULONG AddRef() override { return m_owner->ExternalAddRef(); }
    ULONG Release() override { return m_owner->ExternalRelease(); }

protected:
    Owner* m_owner;
};

// One COM interface of a site whose owner decides its life (a control site that a window owns, a client
// item): references are not counted, and QueryInterface goes to the owner's queryFace.
template <class Interface, class Owner>
class AfxOwnedFace : public Interface {
public:
    explicit AfxOwnedFace(Owner* owner) : m_owner(owner) {}
    HRESULT QueryInterface(REFIID riid, void** ppv) override { return m_owner->queryFace(riid, ppv); }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }

protected:
    Owner* m_owner;
};
