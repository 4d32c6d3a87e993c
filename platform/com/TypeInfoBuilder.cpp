/*
 * Builds ITypeInfo objects from plain descriptions held in memory. Each object moves its
 * description in and answers queries from it; the descriptors it hands out are fresh allocations
 * that the caller gives back through the Release methods of the shared base. A dispatch interface
 * splits its members into functions and properties, each with its own index range, while lookups
 * by name or id search the whole member list. A coclass has no members and serves only its
 * interfaces, by index, flags and reference.
 */
#include "com/TypeInfoBuilder.h"

#include <memory>

namespace com {

bool sameMemberName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

namespace {

// What both kinds of type information share: identity, reference counting, documentation.
class TypeInfoBase : public ITypeInfo, public RefCounted {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_ITypeInfo) {
            *ppv = static_cast<ITypeInfo*>(this);
            addRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    COM_REFCOUNT_METHODS()

    void ReleaseTypeAttr(TYPEATTR* attr) override { delete attr; }
    void ReleaseFuncDesc(FUNCDESC* desc) override {
        // GetFuncDesc allocates the parameter array separately with new[], and FUNCDESC does not
        // free it, so it must go while desc can still be read.
        if (desc) delete[] desc->lprgelemdescParam;
        delete desc;
    }
    void ReleaseVarDesc(VARDESC* desc) override { delete desc; }

protected:
    // The name is a new BSTR for the caller to free. Help text, context and file come back empty,
    // as the descriptions hold none.
    HRESULT documentType(const std::string& name, BSTR* pName, BSTR* pDoc, DWORD* pContext, BSTR* pFile) {
        if (pName) *pName = bstrFromUtf8(name);
        if (pDoc) *pDoc = nullptr;
        if (pContext) *pContext = 0;
        if (pFile) *pFile = nullptr;
        return S_OK;
    }
};

class DispatchTypeInfo final : public TypeInfoBase {
public:
    // Numbers functions and properties separately in member order: function A, property B,
    // function C give functions 0 = A and 1 = C, and property 0 = B. The lists point into
    // m_d.members, not into the moved-from d, so that vector must not change afterwards.
    explicit DispatchTypeInfo(InterfaceDescription d) : m_d(std::move(d)) {
        for (const MemberDescription& m : m_d.members) {
            (m.kind == MemberDescription::Kind::Function ? m_functions : m_properties).push_back(&m);
        }
    }

    HRESULT GetTypeAttr(TYPEATTR** out) override {
        if (out == nullptr) return E_INVALIDARG;
        auto* attr = new TYPEATTR;
        attr->guid = m_d.iid;
        attr->typekind = TKIND_DISPATCH;
        attr->cFuncs = static_cast<WORD>(m_functions.size());
        attr->cVars = static_cast<WORD>(m_properties.size());
        attr->cImplTypes = 1;   // IDispatch
        attr->wMajorVerNum = m_d.majorVersion;
        attr->wMinorVerNum = m_d.minorVersion;
        *out = attr;
        return S_OK;
    }

    HRESULT GetFuncDesc(UINT index, FUNCDESC** out) override {
        if (out == nullptr) return E_INVALIDARG;
        *out = nullptr;
        if (index >= m_functions.size()) return TYPE_E_ELEMENTNOTFOUND;
        const MemberDescription& m = *m_functions[index];
        // Held by a smart pointer until the end, so that a throwing allocation of the parameter
        // array does not leak it.
        auto desc = std::make_unique<FUNCDESC>();
        desc->memid = m.dispid;
        desc->funckind = FUNC_DISPATCH;
        desc->invkind = m.invokeKind;
        desc->cParams = static_cast<SHORT>(m.params.size());
        desc->wFuncFlags = m.flags;
        // The description uses VT_EMPTY for no result, which type information expresses as
        // VT_VOID.
        desc->elemdescFunc.tdesc.vt = m.returnType == VT_EMPTY ? static_cast<VARTYPE>(VT_VOID) : m.returnType;
        if (!m.params.empty()) {
            desc->lprgelemdescParam = new ELEMDESC[m.params.size()];
            for (std::size_t i = 0; i < m.params.size(); ++i) {
                desc->lprgelemdescParam[i].tdesc.vt = m.params[i].type;
                desc->lprgelemdescParam[i].paramdesc.wParamFlags = PARAMFLAG_FIN;
            }
        }
        *out = desc.release();
        return S_OK;
    }

    HRESULT GetVarDesc(UINT index, VARDESC** out) override {
        if (out == nullptr) return E_INVALIDARG;
        *out = nullptr;
        if (index >= m_properties.size()) return TYPE_E_ELEMENTNOTFOUND;
        const MemberDescription& m = *m_properties[index];
        auto* desc = new VARDESC;
        desc->memid = m.dispid;
        desc->varkind = VAR_DISPATCH;
        desc->wVarFlags = m.flags;
        desc->elemdescVar.tdesc.vt = m.returnType;
        *out = desc;
        return S_OK;
    }

    // Fills at most maxNames entries, each a BSTR the caller frees, and counts them. For a
    // function Move with parameters x and y, maxNames 2 gives Move and x with a count of 2. An
    // unknown id fails even when maxNames is 0; a known one then succeeds with a count of 0.
    HRESULT GetNames(MEMBERID memid, BSTR* names, UINT maxNames, UINT* count) override {
        if (names == nullptr || count == nullptr) return E_INVALIDARG;
        *count = 0;
        const MemberDescription* m = find(memid);
        if (m == nullptr) return TYPE_E_ELEMENTNOTFOUND;
        if (maxNames == 0) return S_OK;
        names[(*count)++] = bstrFromUtf8(m->name);
        if (m->kind == MemberDescription::Kind::Function) {
            for (const ParamDescription& p : m->params) {
                if (*count >= maxNames) break;
                if (p.name.empty()) break;   // unnamed parameters end the list, as a property put's value does
                names[(*count)++] = bstrFromUtf8(p.name);
            }
        }
        return S_OK;
    }

    // The single implemented type that GetTypeAttr counts is IDispatch. Its handle 0 is not
    // resolved by GetRefTypeInfo, so a walk through base types ends here.
    HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* out) override {
        if (out == nullptr) return E_INVALIDARG;
        if (index != 0) return TYPE_E_ELEMENTNOTFOUND;
        *out = 0;
        return S_OK;
    }
    HRESULT GetImplTypeFlags(UINT index, INT* out) override {
        if (out == nullptr) return E_INVALIDARG;
        if (index != 0) return TYPE_E_ELEMENTNOTFOUND;
        *out = 0;
        return S_OK;
    }
    HRESULT GetRefTypeInfo(HREFTYPE, ITypeInfo** out) override {
        if (out) *out = nullptr;
        return TYPE_E_ELEMENTNOTFOUND;   // IDispatch itself is not described
    }

    // The ids after the first are zero-based parameter positions. For a member Move with
    // parameters x and y, asking for Move, y and z gives its dispid, 1 and MEMBERID_NIL, and
    // returns DISP_E_UNKNOWNNAME.
    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override {
        if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
        // Set in advance so that names not found stay marked, also on the early return for an
        // unknown member.
        for (UINT i = 0; i < count; ++i) ids[i] = MEMBERID_NIL;
        const std::string wanted = utf8FromUtf16(names[0] ? std::u16string_view(names[0]) : std::u16string_view());
        const MemberDescription* member = nullptr;
        for (const MemberDescription& m : m_d.members) {
            if (sameMemberName(m.name, wanted)) {
                member = &m;
                break;
            }
        }
        if (member == nullptr) return DISP_E_UNKNOWNNAME;
        ids[0] = member->dispid;
        HRESULT result = S_OK;
        for (UINT i = 1; i < count; ++i) {
            const std::string param = utf8FromUtf16(names[i] ? std::u16string_view(names[i]) : std::u16string_view());
            for (std::size_t k = 0; k < member->params.size(); ++k) {
                // The emptiness check keeps a null or empty request from matching an unnamed
                // parameter.
                if (!member->params[k].name.empty() && sameMemberName(member->params[k].name, param)) {
                    ids[i] = static_cast<MEMBERID>(k);
                }
            }
            if (ids[i] == MEMBERID_NIL) result = DISP_E_UNKNOWNNAME;
        }
        return result;
    }

    HRESULT GetDocumentation(MEMBERID memid, BSTR* pName, BSTR* pDoc, DWORD* pContext, BSTR* pFile) override {
        // Tested before find, because a member left with its default dispid has the same value as
        // MEMBERID_NIL.
        if (memid == MEMBERID_NIL) return documentType(m_d.name, pName, pDoc, pContext, pFile);
        const MemberDescription* m = find(memid);
        if (m == nullptr) return TYPE_E_ELEMENTNOTFOUND;
        return documentType(m->name, pName, pDoc, pContext, pFile);
    }

private:
    // Returns the first match in table order, so when a getter and a setter share a dispid, the
    // one listed first supplies the name and parameters. Null means no such member.
    const MemberDescription* find(MEMBERID memid) const {
        for (const MemberDescription& m : m_d.members) {
            if (m.dispid == memid) return &m;
        }
        return nullptr;
    }

    InterfaceDescription m_d;
    std::vector<const MemberDescription*> m_functions;
    std::vector<const MemberDescription*> m_properties;
};

class CoclassTypeInfo final : public TypeInfoBase {
public:
    explicit CoclassTypeInfo(CoclassDescription d) : m_d(std::move(d)) {}

    HRESULT GetTypeAttr(TYPEATTR** out) override {
        if (out == nullptr) return E_INVALIDARG;
        auto* attr = new TYPEATTR;
        attr->guid = m_d.clsid;
        attr->typekind = TKIND_COCLASS;
        attr->cImplTypes = static_cast<WORD>(m_d.interfaces.size());
        attr->wMajorVerNum = m_d.majorVersion;
        attr->wMinorVerNum = m_d.minorVersion;
        *out = attr;
        return S_OK;
    }
    HRESULT GetFuncDesc(UINT, FUNCDESC** out) override {
        if (out) *out = nullptr;
        return TYPE_E_ELEMENTNOTFOUND;
    }
    HRESULT GetVarDesc(UINT, VARDESC** out) override {
        if (out) *out = nullptr;
        return TYPE_E_ELEMENTNOTFOUND;
    }
    HRESULT GetNames(MEMBERID, BSTR*, UINT, UINT* count) override {
        if (count) *count = 0;
        return TYPE_E_ELEMENTNOTFOUND;
    }
    // The handle is simply the interface's index, so it has meaning only for GetRefTypeInfo of
    // this same object.
    HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* out) override {
        if (out == nullptr) return E_INVALIDARG;
        if (index >= m_d.interfaces.size()) return TYPE_E_ELEMENTNOTFOUND;
        *out = index;
        return S_OK;
    }
    HRESULT GetImplTypeFlags(UINT index, INT* out) override {
        if (out == nullptr) return E_INVALIDARG;
        if (index >= m_d.interfaces.size()) return TYPE_E_ELEMENTNOTFOUND;
        *out = m_d.interfaces[index].flags;
        return S_OK;
    }
    HRESULT GetRefTypeInfo(HREFTYPE ref, ITypeInfo** out) override {
        if (out == nullptr) return E_INVALIDARG;
        *out = nullptr;
        // An entry without type information still counts in cImplTypes and has flags, but its
        // handle does not resolve. A resolved one is returned with a reference added for the
        // caller.
        if (ref >= m_d.interfaces.size() || !m_d.interfaces[ref].info) return TYPE_E_ELEMENTNOTFOUND;
        *out = m_d.interfaces[ref].info.get();
        (*out)->AddRef();
        return S_OK;
    }
    HRESULT GetIDsOfNames(LPOLESTR*, UINT, MEMBERID*) override { return DISP_E_UNKNOWNNAME; }
    HRESULT GetDocumentation(MEMBERID memid, BSTR* pName, BSTR* pDoc, DWORD* pContext, BSTR* pFile) override {
        if (memid != MEMBERID_NIL) return TYPE_E_ELEMENTNOTFOUND;
        return documentType(m_d.name, pName, pDoc, pContext, pFile);
    }

private:
    // Its ComPtr entries keep the interfaces' type information alive as long as the coclass's.
    CoclassDescription m_d;
};

}  // namespace

ComPtr<ITypeInfo> createDispatchTypeInfo(InterfaceDescription description) {
    // A new object starts with a count of 1, which attach takes over. Constructing the ComPtr from
    // the raw pointer would raise it to 2, and the object would never be deleted.
    return ComPtr<ITypeInfo>::attach(new DispatchTypeInfo(std::move(description)));
}

ComPtr<ITypeInfo> createCoclassTypeInfo(CoclassDescription description) {
    return ComPtr<ITypeInfo>::attach(new CoclassTypeInfo(std::move(description)));
}

}  // namespace com
