#pragma once
// The enumeration a component hands out for its registered objects: a tear-off of the component that
// holds a reference on it while it lives. It answers IBTObjectEnumeration (also for IUnknown) and
// IMarshal, nothing else.

#include "com/Unknown.h"
#include "generator/CBObjectEnumeration.h"
#include "generator/CMarshal.h"
#include "generator/CSmartPtr.h"

class CTObjectEnumeration final : public CEObjectEnumeration<CBObjectEnumeration>,
                                  public CMarshal,
                                  public com::RefCounted {
public:
    // A new tear-off of the owner with one reference for the caller; null when it cannot be made.
    static CTObjectEnumeration* Create(IUnknown* pOwner);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

private:
    explicit CTObjectEnumeration(IUnknown* pOwner);
    ~CTObjectEnumeration() override = default;

    CSmartPtr<IUnknown> m_pOwner;
};
