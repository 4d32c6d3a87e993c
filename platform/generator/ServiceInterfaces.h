#pragma once
// The services a component finds through the root object's interface registry: the optional info manager
// with its view, the environment with its layer of named services, and the driver services with their
// adapters. Methods stand in slot order; a component relies on the slots it calls.

#include "com/Bstr.h"
#include "com/Unknown.h"
#include "com/Variant.h"

struct IBTInfoManagement : IUnknown {
    // The info view (a new reference).
    virtual HRESULT GetInfoView(IUnknown** ppView) = 0;

protected:
    ~IBTInfoManagement() = default;
};

// Read access to the info manager's entries; components only keep it.
struct IBTInfoAccess : IUnknown {
protected:
    ~IBTInfoAccess() = default;
};

// The info view's configuration. Components call only its twelfth method; the slots before it belong to
// the view's owner and answer E_NOTIMPL here.
struct IBTInfoViewConfiguration : IUnknown {
    virtual HRESULT Reserved1() = 0;
    virtual HRESULT Reserved2() = 0;
    virtual HRESULT Reserved3() = 0;
    virtual HRESULT Reserved4() = 0;
    virtual HRESULT Reserved5() = 0;
    virtual HRESULT Reserved6() = 0;
    virtual HRESULT Reserved7() = 0;
    virtual HRESULT Reserved8() = 0;
    virtual HRESULT Reserved9() = 0;
    virtual HRESULT Reserved10() = 0;
    virtual HRESULT Reserved11() = 0;
    // Switches a kind of entry into the view (a component asks for 0x202 and 0x204).
    virtual HRESULT EnableViewOption(LONG iOption) = 0;

protected:
    ~IBTInfoViewConfiguration() = default;
};

// The environment registered at the root; it answers for its layer.
struct IBTEnvironment : IUnknown {
protected:
    ~IBTEnvironment() = default;
};

struct IBTEnvironmentLayer : IUnknown {
    // The service of that name (a new reference), or S_FALSE and null. iFlags: 0.
    virtual HRESULT GetService(BSTR bsName, LONG iFlags, IUnknown** ppService) = 0;
    // Offers a service under a name, in place of one offered before; E_POINTER for no service.
    virtual HRESULT RegisterService(BSTR bsName, IUnknown* pService) = 0;

protected:
    ~IBTEnvironmentLayer() = default;
};

// One driver adapter: what the product's services open at start and close at release.
struct IBTDriverAdapterControl : IUnknown {
    virtual HRESULT GetAdapterName(BSTR* pbsName) = 0;
    virtual HRESULT Open() = 0;
    virtual HRESULT Close() = 0;
    virtual HRESULT IsOpen(VARIANT_BOOL* pbOpen) = 0;

protected:
    ~IBTDriverAdapterControl() = default;
};

struct IBTDriverAdapterManagement : IUnknown {
    virtual HRESULT GetAdapterCount(LONG* piCount) = 0;
    // E_INVALIDARG for an index out of range.
    virtual HRESULT GetAdapterName(LONG iIndex, BSTR* pbsName) = 0;
    // The class id of the adapter of that name (exact), or S_FALSE and the null id.
    virtual HRESULT GetAdapterClassId(BSTR bsName, CLSID* pClassId) = 0;
    // The adapter's control interface (a new reference), or S_FALSE and null.
    virtual HRESULT GetAdapterControl(REFCLSID classId, IBTDriverAdapterControl** ppControl) = 0;
    // Offers an adapter under a name and class id, in place of one with that name (how a board driver
    // binds itself to "Pci").
    virtual HRESULT RegisterAdapter(BSTR bsName, REFCLSID classId, IBTDriverAdapterControl* pControl) = 0;

protected:
    ~IBTDriverAdapterManagement() = default;
};

inline constexpr IID IID_IBTInfoManagement = com::guid("{01DABCE9-B649-11D5-8347-00B0D0DBC832}");
inline constexpr IID IID_IBTInfoAccess = com::guid("{6EAA90D1-0426-11D6-838C-00B0D0DBC832}");
inline constexpr IID IID_IBTInfoViewConfiguration = com::guid("{C5B2D613-08CB-11D6-8390-00B0D0DBC832}");
inline constexpr IID IID_IBTEnvironment = com::guid("{16FB3568-5B37-11D5-AA30-00B0D06442AD}");
inline constexpr IID IID_IBTEnvironmentLayer = com::guid("{9593FC89-F428-410F-9717-4D70805B442F}");
inline constexpr IID IID_IBTDriverAdapterManagement = com::guid("{F03637B9-D808-11D5-AACB-00B0D06442AD}");
inline constexpr IID IID_IBTDriverAdapterControl = com::guid("{8F5EFCA8-C21E-4B40-A5FF-A7629AA070BA}");

// The adapter "Pci" that the root services offer until a board driver registers its own.
inline constexpr CLSID CLSID_BtPciAdapter = com::guid("{90CD0347-1F8E-4140-B6AB-6EEA550523E4}");
inline constexpr const char* kDriverServicesName = "DriverServices";
inline constexpr const char* kPciAdapterName = "Pci";
