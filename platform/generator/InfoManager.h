/*
 * Declares a manager that owns a single view for its whole life, and the view that collects option
 * numbers. The manager gives the view out in two ways, as a counted interface to components and as
 * a plain class pointer to code that wants to read the options.
 */
#pragma once
// The optional info manager of the root services and its view. The view only records which options
// components switched on.

#include <mutex>
#include <vector>

#include "generator/CSmartPtr.h"
#include "generator/ServiceInterfaces.h"

class CBtInfoView final : public IBTInfoViewConfiguration, public com::RefCounted {
public:
    // Hands the caller a reference to take over, as the manager does with Attach.
    static CBtInfoView* Create();

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    HRESULT Reserved1() override { return E_NOTIMPL; }
    // Like the other reserved methods, it fails with E_NOTIMPL and changes nothing;
    // EnableViewOption is the one configuration method with an effect.
    HRESULT Reserved2() override { return E_NOTIMPL; }
    HRESULT Reserved3() override { return E_NOTIMPL; }
    HRESULT Reserved4() override { return E_NOTIMPL; }
    HRESULT Reserved5() override { return E_NOTIMPL; }
    HRESULT Reserved6() override { return E_NOTIMPL; }
    HRESULT Reserved7() override { return E_NOTIMPL; }
    HRESULT Reserved8() override { return E_NOTIMPL; }
    HRESULT Reserved9() override { return E_NOTIMPL; }
    HRESULT Reserved10() override { return E_NOTIMPL; }
    HRESULT Reserved11() override { return E_NOTIMPL; }
    HRESULT EnableViewOption(LONG iOption) override;

    // The options switched on, in the order of the calls.
    std::vector<LONG> GetEnabledOptions();

private:
    CBtInfoView() = default;

    // Guards m_options, since components may enable options while another thread reads them.
    std::mutex m_lock;
    std::vector<LONG> m_options;
};

class CBtInfoManager final : public IBTInfoManagement, public IBTInfoAccess, public com::RefCounted {
public:
    static CBtInfoManager* Create();

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    HRESULT GetInfoView(IUnknown** ppView) override;

    // Adds no reference, unlike GetInfoView: the pointer is good only while the manager lives, and
    // the caller must not release it.
    CBtInfoView* GetView() const { return m_pView; }

private:
    CBtInfoManager();

    CSmartPtr<CBtInfoView> m_pView;
};
