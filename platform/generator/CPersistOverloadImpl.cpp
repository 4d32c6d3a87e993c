/*
 * Saves and loads the properties named by a persistence map, moving every value through getValue
 * and putValue to the dispatch object given to SetMember. The stream form has no property names:
 * values follow each other in map order, so reordering, inserting or removing map entries changes
 * what existing streams mean. The property bag form goes by description and does not depend on
 * order. Both loaders clear the dirty flag after the last put and then return the answer of
 * PropertiesLoaded. The helpers at the top define the byte layout, and the writing, reading and
 * measuring ones must stay in step.
 */
#include "generator/CPersistOverloadImpl.h"

#include <deque>
#include <vector>

#include "generator/CBDispatchProperties.h"

namespace {

constexpr ULONG kVarTypeBytes = sizeof(VARTYPE);

// The bytes of a value of this type in a stream; ~0u for a type a stream does not hold (texts have their
// own form, references and GUIDs none).
ULONG fixedValueBytes(VARTYPE vt) {
    if (vt == VT_EMPTY || vt == VT_NULL) return 0;
    // The mask test turns away arrays and by-reference values, whose variant holds an address and
    // not the data itself. The same check serves reading, so a type word taken from a stream
    // cannot pass as an interface pointer.
    if (vt == VT_BSTR || vt == VT_DISPATCH || vt == VT_UNKNOWN || vt == VT_CLSID || (vt & ~VT_TYPEMASK) != 0)
        return ~0u;
    const DWORD size = PropertyDataSize(vt);
    return size != 0 ? size : ~0u;
}

// The stream size of one VARIANT; 0 for a type that cannot be written.
ULONG variantStreamBytes(const VARIANT& value) {
    if (value.vt == VT_BSTR) {
        // The text "ab" takes 2 bytes of type, 4 of count and 6 of characters with the NUL, 12 in
        // all; a null BSTR takes 6 and an empty one 8.
        return kVarTypeBytes + sizeof(ULONG) +
               (value.bstrVal != nullptr ? SysStringByteLen(value.bstrVal) + sizeof(OLECHAR) : 0);
    }
    const ULONG fixed = fixedValueBytes(value.vt);
    return fixed == ~0u ? 0 : kVarTypeBytes + fixed;
}

HRESULT writeAll(IStream* pStm, const void* pv, ULONG cb) {
    ULONG written = 0;
    const HRESULT hr = pStm->Write(pv, cb, &written);
    if (FAILED(hr)) return hr;
    // A stream may report success after taking fewer bytes than offered, so the count decides as
    // well as the result.
    return written == cb ? S_OK : STG_E_MEDIUMFULL;
}

HRESULT readAll(IStream* pStm, void* pv, ULONG cb) {
    ULONG read = 0;
    const HRESULT hr = pStm->Read(pv, cb, &read);
    if (FAILED(hr)) return hr;
    // Reaching the end of a stream early is not a failure code from Read, so a short count is
    // turned into one here.
    return read == cb ? S_OK : STG_E_READFAULT;
}

HRESULT writeVariant(IStream* pStm, const VARIANT& value) {
    HRESULT hr = writeAll(pStm, &value.vt, kVarTypeBytes);
    if (FAILED(hr)) return hr;
    if (value.vt == VT_BSTR) {
        // Counting the NUL keeps null and empty apart: null is written as count 0, an empty text
        // as count 2.
        const ULONG bytes = value.bstrVal != nullptr ? SysStringByteLen(value.bstrVal) + sizeof(OLECHAR) : 0;
        hr = writeAll(pStm, &bytes, sizeof bytes);
        if (SUCCEEDED(hr) && bytes > 0) hr = writeAll(pStm, value.bstrVal, bytes);
        return hr;
    }
    const ULONG fixed = fixedValueBytes(value.vt);
    if (fixed == ~0u) return DISP_E_BADVARTYPE;
    // The members of the variant's union share one address, so llVal serves as the start of any
    // fixed-size value.
    return fixed > 0 ? writeAll(pStm, &value.llVal, fixed) : S_OK;
}

// Fills a variant that must be empty on entry, since its old content is overwritten without being
// cleared.
HRESULT readVariant(IStream* pStm, VARIANT* pValue) {
    VARTYPE vt = VT_EMPTY;
    HRESULT hr = readAll(pStm, &vt, kVarTypeBytes);
    if (FAILED(hr)) return hr;
    if (vt == VT_BSTR) {
        ULONG bytes = 0;
        hr = readAll(pStm, &bytes, sizeof bytes);
        if (FAILED(hr)) return hr;
        // Checked before the buffer is allocated, so a damaged count cannot ask for an arbitrary
        // amount of memory. An odd count cannot be whole characters, and refusing it also means
        // that a nonzero count is at least 2, which keeps the subtraction of the NUL below from
        // wrapping.
        if (bytes > CPersistOverloadImpl::kMaxStreamStringBytes || bytes % sizeof(OLECHAR) != 0)
            return STG_E_READFAULT;
        BSTR text = nullptr;
        if (bytes > 0) {
            std::vector<char> buffer(bytes);
            hr = readAll(pStm, buffer.data(), bytes);
            if (FAILED(hr)) return hr;
            // The count includes the NUL that ends the text.
            text = SysAllocStringByteLen(buffer.data(), bytes - sizeof(OLECHAR));
            if (text == nullptr) return E_OUTOFMEMORY;
        }
        pValue->vt = VT_BSTR;
        pValue->bstrVal = text;
        return S_OK;
    }
    const ULONG fixed = fixedValueBytes(vt);
    if (fixed == ~0u) return STG_E_READFAULT;
    // Shorter types fill only part of the union, so the rest is zeroed first.
    pValue->llVal = 0;
    if (fixed > 0) hr = readAll(pStm, &pValue->llVal, fixed);
    // The type is set only once the value is complete; after a failed read the variant keeps its
    // former type.
    if (SUCCEEDED(hr)) pValue->vt = vt;
    return hr;
}

}  // namespace

CPersistOverloadImpl::CPersistOverloadImpl() = default;
CPersistOverloadImpl::~CPersistOverloadImpl() = default;

void CPersistOverloadImpl::SetMember(CBDispatchProperties* pProperties) {
    m_pProperties = pProperties;
}

HRESULT CPersistOverloadImpl::getValue(const ATL_PROPMAP_ENTRY& entry, VARIANT* pValue) {
    if (m_pProperties == nullptr) return E_UNEXPECTED;
    DISPPARAMS none;
    return m_pProperties->Invoke(entry.dispid, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, pValue, nullptr, nullptr);
}

HRESULT CPersistOverloadImpl::putValue(const ATL_PROPMAP_ENTRY& entry, VARIANT* pValue) {
    if (m_pProperties == nullptr) return E_UNEXPECTED;
    // Dispatch requires the new value of a property put to be a named argument with this id.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters;
    parameters.rgvarg = pValue;
    parameters.rgdispidNamedArgs = &named;
    parameters.cArgs = 1;
    parameters.cNamedArgs = 1;
    return m_pProperties->Invoke(entry.dispid, IID_NULL, 0, DISPATCH_PROPERTYPUT, &parameters, nullptr, nullptr,
                                 nullptr);
}

HRESULT CPersistOverloadImpl::IPersistStreamInit_Load(IStream* pStm, const ATL_PROPMAP_ENTRY* pMap) {
    if (pStm == nullptr || pMap == nullptr) return E_POINTER;
    DWORD version = 0;
    HRESULT hr = readAll(pStm, &version, sizeof version);
    if (FAILED(hr)) return hr;
    // Lower version numbers are accepted and read with the same layout.
    if (version > kStreamVersion) return E_FAIL;
    std::deque<com::VariantHolder> values;  // holders do not move
    for (const ATL_PROPMAP_ENTRY* entry = pMap; entry->szDesc != nullptr; ++entry) {
        values.emplace_back();
        hr = readVariant(pStm, values.back().get());
        if (FAILED(hr)) return hr;
    }
    // Nothing has been changed up to here. A put that fails in this second pass, however, leaves
    // the properties before it with their new values and the dirty flag uncleared.
    std::size_t i = 0;
    for (const ATL_PROPMAP_ENTRY* entry = pMap; entry->szDesc != nullptr; ++entry, ++i) {
        hr = putValue(*entry, values[i].get());
        if (FAILED(hr)) return hr;
    }
    m_pProperties->SetDirty(false);
    return m_pProperties->PropertiesLoaded();
}

HRESULT CPersistOverloadImpl::IPersistStreamInit_Save(IStream* pStm, BOOL fClearDirty, const ATL_PROPMAP_ENTRY* pMap) {
    if (pStm == nullptr || pMap == nullptr) return E_POINTER;
    const DWORD version = kStreamVersion;
    HRESULT hr = writeAll(pStm, &version, sizeof version);
    for (const ATL_PROPMAP_ENTRY* entry = pMap; SUCCEEDED(hr) && entry->szDesc != nullptr; ++entry) {
        com::VariantHolder value;
        hr = getValue(*entry, value.get());
        if (SUCCEEDED(hr)) hr = writeVariant(pStm, *value.get());
    }
    // After a failed save the object still counts as changed, even though part of the stream may
    // have been written.
    if (SUCCEEDED(hr) && fClearDirty) m_pProperties->SetDirty(false);
    return hr;
}

HRESULT CPersistOverloadImpl::IPersistStreamInit_GetSizeMax(ULARGE_INTEGER* pcbSize, const ATL_PROPMAP_ENTRY* pMap) {
    if (pcbSize == nullptr || pMap == nullptr) return E_POINTER;
    // Starts with the version word, so a single property measured below as the text "ab" gives 4 +
    // 12 = 16.
    std::uint64_t size = sizeof(DWORD);
    for (const ATL_PROPMAP_ENTRY* entry = pMap; entry->szDesc != nullptr; ++entry) {
        if (entry->dwSizeData != 0) {
            size += entry->dwSizeData;
            continue;
        }
        com::VariantHolder value;
        const HRESULT hr = getValue(*entry, value.get());
        if (FAILED(hr)) return hr;
        size += variantStreamBytes(*value.get());
    }
    pcbSize->QuadPart = size;
    return S_OK;
}

HRESULT CPersistOverloadImpl::IPersistPropertyBag_Load(IPropertyBag* pPropBag, IErrorLog* pErrorLog,
                                                       const ATL_PROPMAP_ENTRY* pMap) {
    if (pPropBag == nullptr || pMap == nullptr) return E_POINTER;
    for (const ATL_PROPMAP_ENTRY* entry = pMap; entry->szDesc != nullptr; ++entry) {
        com::VariantHolder value;
        // The type set beforehand tells the bag which type is wanted. A GUID is asked for as text.
        value.get()->vt = entry->vt == VT_CLSID ? static_cast<VARTYPE>(VT_BSTR) : entry->vt;
        // A property the bag does not hold keeps its value, as ATL's loader does.
        if (FAILED(pPropBag->Read(entry->szDesc, value.get(), pErrorLog))) continue;
        // Values are put as they are read, unlike in the stream loader, so a failure here leaves
        // the earlier properties changed.
        const HRESULT hr = putValue(*entry, value.get());
        if (FAILED(hr)) return hr;
    }
    m_pProperties->SetDirty(false);
    return m_pProperties->PropertiesLoaded();
}

HRESULT CPersistOverloadImpl::IPersistPropertyBag_Save(IPropertyBag* pPropBag, BOOL fClearDirty, BOOL,
                                                       const ATL_PROPMAP_ENTRY* pMap) {
    if (pPropBag == nullptr || pMap == nullptr) return E_POINTER;
    // The unnamed flag for saving all properties has no effect: every entry is written, whatever
    // its value.
    for (const ATL_PROPMAP_ENTRY* entry = pMap; entry->szDesc != nullptr; ++entry) {
        com::VariantHolder value;
        HRESULT hr = getValue(*entry, value.get());
        if (SUCCEEDED(hr)) hr = pPropBag->Write(entry->szDesc, value.get());
        if (FAILED(hr)) return hr;
    }
    if (fClearDirty) m_pProperties->SetDirty(false);
    return S_OK;
}
