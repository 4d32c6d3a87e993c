// The item's late-bound calls into its control, their results as text, and the event sink that only
// records what reaches it.

#include <cstdlib>

#include "CDrawItem.h"
#include "CSheetDocument.h"
#include "com/BstrCodePage.h"
#include "com/ComRuntime.h"

CString VariantToText(const VARIANT& value) {
    // Handled apart because VariantChangeType without flags would turn a boolean into "-1" or "0".
    if (value.vt == VT_BOOL) return value.boolVal != 0 ? CString("TRUE") : CString("FALSE");
    VARIANT text;
    VariantInit(&text);
    CString result;
    if (SUCCEEDED(VariantChangeType(&text, &value, 0, VT_BSTR))) result = CString(com::ansiFromBstr(text.bstrVal).c_str());
    VariantClear(&text);
    return result;
}

// pResult must not be null, as it is read after a successful call; both callers see to that. The
// number comes from the text's leading digits: "42" gives 42, while "TRUE", an empty text and a
// failed call give 0.
int CDrawItem::Invoke(DISPID dispid, DISPPARAMS* pParams, VARIANT* pResult) {
    CSheetDocument* doc = GetSheetDocument();
    // Read before the call, so that a flag set while the control runs can be put back afterwards.
    const BOOL wasModified = doc != nullptr ? doc->IsModified() : FALSE;
    if (m_pDispatch == nullptr) return 0;
    UINT argError = 0;
    const HRESULT hr = m_pDispatch->Invoke(dispid, IID_NULL, GetUserDefaultLCID(), DISPATCH_METHOD, pParams, pResult,
                                           nullptr, &argError);
    // A failed call is nobody's business: the text stays empty.
    const CString text = SUCCEEDED(hr) ? VariantToText(*pResult) : CString();
    // Driving a control is not a change of the document.
    if (doc != nullptr) doc->SetModifiedFlag(wasModified);
    return std::atoi(text.GetString());
}

int CDrawItem::InvokeMethod(DISPID dispid, DISPPARAMS* pParams) {
    VARIANT result;
    VariantInit(&result);
    const int value = Invoke(dispid, pParams, &result);
    // The result is owned here and may hold a string or an interface reference, which this frees.
    VariantClear(&result);
    return value;
}

int CDrawItem::InvokeMethodResult(DISPID dispid, DISPPARAMS* pParams, VARIANT* pResult) {
    if (pResult == nullptr) return InvokeMethod(dispid, pParams);
    // The caller owns the variant on this path: it must be initialized before the call and cleared
    // after it.
    return Invoke(dispid, pParams, pResult);
}

void CDrawItem::ClearLastEvent() {
    // A VARIANT has no destructor, so emptying the vector alone would leak strings and interface
    // references.
    for (VARIANT& arg : m_lastEventArgs) VariantClear(&arg);
    m_lastEventArgs.clear();
    m_lastEventNamedArgs.clear();
}

HRESULT CDrawItem::XEventHandler::QueryInterface(REFIID riid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    // The event interface id is known only once ReadTypeInfo has filled m_events; the sink answers
    // for it with its one IDispatch pointer.
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != m_owner->m_events.m_iid) return E_NOINTERFACE;
    *ppv = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

// The sink is a member of the item and has no count of its own, so a reference to it is counted on
// the item.
ULONG CDrawItem::XEventHandler::AddRef() { return m_owner->ExternalAddRef(); }

ULONG CDrawItem::XEventHandler::Release() { return m_owner->ExternalRelease(); }

HRESULT CDrawItem::XEventHandler::GetTypeInfoCount(UINT* pctinfo) {
    if (pctinfo == nullptr) return E_POINTER;
    *pctinfo = 0;
    return S_OK;
}

HRESULT CDrawItem::XEventHandler::Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* pParams, VARIANT*, EXCEPINFO*,
                                         UINT*) {
    m_owner->m_lastEventDispid = dispid;
    m_owner->ClearLastEvent();
    if (pParams != nullptr) {
        for (UINT i = 0; i < pParams->cArgs && pParams->rgvarg != nullptr; ++i) {
            VARIANT copy;
            VariantInit(&copy);
            // The arguments belong to the sender and last only for the call, so each is copied.
            // Automation passes them in reverse: for an event with arguments a and b, element 0 is
            // b.
            VariantCopy(&copy, &pParams->rgvarg[i]);
            m_owner->m_lastEventArgs.push_back(copy);
        }
        for (UINT i = 0; i < pParams->cNamedArgs && pParams->rgdispidNamedArgs != nullptr; ++i) {
            m_owner->m_lastEventNamedArgs.push_back(pParams->rgdispidNamedArgs[i]);
        }
    }
    // Events change nothing in the layout; the description is only looked up.
    FindMethodByDispid(m_owner->m_events, dispid);
    return S_OK;
}
