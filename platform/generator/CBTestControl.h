#pragma once
// The platform's implementation of IBTTestControl: the constraint-check switch and the drain that
// receives test protocols.

#include <atomic>
#include <mutex>

#include "generator/CSmartPtr.h"
#include "generator/ShellInterfaces.h"

class CBTestControl : public IBTTestControl, public CObjectDataReference {
public:
    CBTestControl();
    ~CBTestControl() override;

    HRESULT SetConstraintCheck(VARIANT_BOOL bOn) override;
    HRESULT GetConstraintCheck(VARIANT_BOOL* pbOn) override;
    HRESULT SetTestProtocol(IUnknown* pDrain) override;

    CSmartPtr<IUnknown> GetTestProtocol();

private:
    std::atomic<bool> m_bConstraintCheck{false};
    std::mutex m_lock;
    CSmartPtr<IUnknown> m_pDrain;
};
