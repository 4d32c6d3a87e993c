// The item's descriptions of its control's dispatch and event interfaces, read from the control's class
// information.

#include "CDrawItem.h"

namespace {

// Implementation flags of the interfaces the item reads, masked with default, source and restricted.
constexpr int kDefaultSource = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE;
constexpr int kDefaultDispatch = IMPLTYPEFLAG_FDEFAULT;
// A restricted interface matches neither constant and is passed over; flags outside the mask don't
// affect the choice.
constexpr int kImplMask = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE | IMPLTYPEFLAG_FRESTRICTED;

// Pairs GetTypeAttr with ReleaseTypeAttr on every return path. It holds a plain pointer, so the
// type information must outlive it, and copying is barred because two copies would release the
// same attributes. The arrow operator may be used only after Read succeeds.
class TypeAttr {
public:
    explicit TypeAttr(ITypeInfo* info) : m_info(info) {}
    ~TypeAttr() {
        if (m_attr != nullptr) m_info->ReleaseTypeAttr(m_attr);
    }
    TypeAttr(const TypeAttr&) = delete;
    TypeAttr& operator=(const TypeAttr&) = delete;
    HRESULT Read() { return m_info->GetTypeAttr(&m_attr); }
    const TYPEATTR* operator->() const { return m_attr; }

private:
    ITypeInfo* m_info;
    TYPEATTR* m_attr = nullptr;
};

}  // namespace

// Walks the interfaces of the control's class and describes the default dispatch and default event
// interface. An item without an object, or a control without IProvideClassInfo, gives S_OK and
// leaves the arrays as they were, so success alone doesn't mean that descriptions exist. A later
// error can leave them partly filled.
HRESULT CDrawItem::ReadTypeInfo() {
    if (m_lpObject == nullptr) return S_OK;
    com::ComPtr<IProvideClassInfo> classInfo;
    if (FAILED(m_lpObject->QueryInterface(IID_IProvideClassInfo, classInfo.putVoid()))) return S_OK;
    com::ComPtr<ITypeInfo> coclass;
    HRESULT hr = classInfo->GetClassInfo(coclass.put());
    if (FAILED(hr)) return hr;
    TypeAttr attr(coclass.get());
    hr = attr.Read();
    if (FAILED(hr)) return hr;
    m_events.RemoveAll();
    m_methods.RemoveAll();
    bool foundSource = false;
    bool foundDefault = false;
    // Stops as soon as both interfaces have been read.
    for (UINT i = 0; i < attr->cImplTypes && !(foundSource && foundDefault); ++i) {
        INT flags = 0;
        hr = coclass->GetImplTypeFlags(i, &flags);
        if (FAILED(hr)) return hr;
        const int kind = flags & kImplMask;
        if (kind != kDefaultSource && kind != kDefaultDispatch) continue;
        HREFTYPE ref = 0;
        com::ComPtr<ITypeInfo> face;
        hr = coclass->GetRefTypeOfImplType(i, &ref);
        // A class lists its interfaces by reference handle, which has to be resolved into type
        // information first.
        if (SUCCEEDED(hr)) hr = coclass->GetRefTypeInfo(ref, face.put());
        if (FAILED(hr)) return hr;
        if (kind == kDefaultSource) {
            hr = ReadInterfaceMethods(m_events, face.get());
            foundSource = true;
        } else {
            hr = ReadInterfaceMethods(m_methods, face.get());
            foundDefault = true;
        }
        if (FAILED(hr)) return hr;
    }
    // The event interface is optional, the default dispatch interface is not.
    if (!foundDefault) return E_FAIL;
    if (!m_methods.IsEmpty()) {
        IDispatch* dispatch = nullptr;
        if (SUCCEEDED(m_lpObject->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)))) {
            // The old reference is given up only once the new one is in hand. m_pDispatch then
            // owns the reference from QueryInterface until Release drops it.
            if (m_pDispatch != nullptr) m_pDispatch->Release();
            m_pDispatch = dispatch;
        }
    }
    return S_OK;
}

HRESULT CDrawItem::ReadInterfaceMethods(CMethodInfoArray& array, ITypeInfo* pTypeInfo) {
    TypeAttr attr(pTypeInfo);
    HRESULT hr = attr.Read();
    if (FAILED(hr)) return hr;
    array.RemoveAll();
    // For the event interface, this id is what the sink answers to and what Release uses to find
    // the connection point again.
    array.m_iid = attr->guid;
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* desc = nullptr;
        hr = pTypeInfo->GetFuncDesc(i, &desc);
        if (FAILED(hr)) return hr;
        // Restricted functions and those not callable through IDispatch get no description.
        if ((desc->wFuncFlags & FUNCFLAG_FRESTRICTED) == 0 && desc->funckind == FUNC_DISPATCH) {
            auto info = std::make_unique<CMethodInfo>();
            hr = info->ReadFuncDesc(pTypeInfo, desc);
            if (SUCCEEDED(hr)) array.Add(std::move(info));
        }
        // The description is released before the error is returned, so a failed read doesn't leak
        // it.
        pTypeInfo->ReleaseFuncDesc(desc);
        if (FAILED(hr)) return hr;
    }
    for (UINT i = 0; i < attr->cVars; ++i) {
        VARDESC* desc = nullptr;
        hr = pTypeInfo->GetVarDesc(i, &desc);
        if (FAILED(hr)) return hr;
        if (desc->varkind == VAR_DISPATCH && (desc->wVarFlags & VARFLAG_FRESTRICTED) == 0) {
            // Functions were added first, so an accessor already described under this id is kept
            // rather than doubled. A writable variable otherwise yields two entries, one to get
            // and one to put; a read-only one yields only the first.
            if (array.Find(desc->memid, INVOKE_PROPERTYGET) == nullptr) {
                auto get = std::make_unique<CMethodInfo>();
                hr = get->ReadPropGet(pTypeInfo, desc);
                if (SUCCEEDED(hr)) array.Add(std::move(get));
            }
            // Here hr is still the success of GetVarDesc when the get entry already existed, so
            // the put entry is considered either way.
            if (SUCCEEDED(hr) && (desc->wVarFlags & VARFLAG_FREADONLY) == 0 &&
                array.Find(desc->memid, INVOKE_PROPERTYPUT) == nullptr) {
                auto put = std::make_unique<CMethodInfo>();
                hr = put->ReadPropPut(pTypeInfo, desc);
                if (SUCCEEDED(hr)) array.Add(std::move(put));
            }
        }
        pTypeInfo->ReleaseVarDesc(desc);
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}
