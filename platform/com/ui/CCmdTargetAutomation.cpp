// The COM side of a command target: reference counting, QueryInterface and IDispatch over its dispatch
// maps.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "com/TypeInfoBuilder.h"
#include "com/ui/AfxDispatch.h"
#include "com/ui/COleControl.h"
#include "com/ui/DispatchMap.h"

namespace {

class CmdTargetComSide;

// The IDispatch face of a command target. Identity and reference count are forwarded to the owner,
// so a client that holds this pointer keeps the whole target alive, and QueryInterface gives the
// same answers from either side. It has no lifetime of its own, because it is a member of the
// owner's COM side.
class XDispatch final : public IDispatch {
public:
    explicit XDispatch(CCmdTarget* owner) : m_owner(owner) {}

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        return static_cast<HRESULT>(m_owner->ExternalQueryInterface(&riid, ppv));
    }
    ULONG AddRef() override { return m_owner->ExternalAddRef(); }
    ULONG Release() override { return m_owner->ExternalRelease(); }

    HRESULT GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        if (info == nullptr) return E_POINTER;
        *info = nullptr;
        // Index 0 is the only valid one, matching the count of 1 reported by GetTypeInfoCount.
        if (index != 0) return DISP_E_BADINDEX;
        *info = AfxDispatchTypeInfo(m_owner).detach();
        return S_OK;
    }
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (!(riid == IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
        return AfxDispatchGetIDsOfNames(m_owner, names, count, ids);
    }
    HRESULT Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepInfo,
                   UINT* argErr) override {
        if (!(riid == IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
        // For a control, its module state has to be current while the member runs. The optional
        // keeps the switch in force until AfxDispatchInvoke has returned, and stays empty for
        // other targets.
        std::optional<AfxManageState> controlState;
        if (const auto* control = dynamic_cast<const COleControl*>(m_owner)) controlState.emplace(control->moduleState());
        return AfxDispatchInvoke(m_owner, id, flags, params, result, excepInfo, argErr);
    }

private:
    CCmdTarget* m_owner;
};

class CmdTargetComSide final : public AfxComSide {
public:
    explicit CmdTargetComSide(CCmdTarget* owner) : m_dispatch(owner) {}

    std::atomic<ULONG> m_refs{1};   // the creator's reference, as MFC counts
    bool m_automation = false;
    XDispatch m_dispatch;
};

// Creates the COM side on first use, so a target that COM never touches carries none. The count
// begins at 1 at that moment. The cast requires that m_pComSide holds nothing but a
// CmdTargetComSide.
CmdTargetComSide& sideOf(CCmdTarget* target) {
    if (!target->m_pComSide) target->m_pComSide = std::make_unique<CmdTargetComSide>(target);
    return static_cast<CmdTargetComSide&>(*target->m_pComSide);
}

}  // namespace

void CCmdTarget::EnableAutomation() { sideOf(this).m_automation = true; }

// Gives null until EnableAutomation has been called. Without bAddRef the pointer is borrowed and
// valid only while the target lives.
IDispatch* CCmdTarget::GetIDispatch(BOOL bAddRef) {
    CmdTargetComSide& side = sideOf(this);
    if (!side.m_automation) return nullptr;
    if (bAddRef) ExternalAddRef();
    return &side.m_dispatch;
}

ULONG CCmdTarget::ExternalAddRef() { return ++sideOf(this).m_refs; }

ULONG CCmdTarget::ExternalRelease() {
    // The count is kept in a local because OnFinalRelease may delete this object, after which no
    // member can be read.
    const ULONG left = --sideOf(this).m_refs;
    if (left == 0) OnFinalRelease();   // normally deletes the object, and with it the COM side
    return left;
}

LONG CCmdTarget::ExternalQueryInterface(const GUID* iid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (iid == nullptr) return E_INVALIDARG;
    CmdTargetComSide& side = sideOf(this);
    IUnknown* found = nullptr;
    // The order matters: with automation on, IUnknown and IDispatch are answered here and the hook
    // is not asked for them. Without it the hook comes first, and the last branch supplies
    // IUnknown if the hook has nothing.
    if (side.m_automation && (*iid == IID_IUnknown || *iid == IID_IDispatch)) {
        found = &side.m_dispatch;
    } else if (void* hooked = GetInterfaceHook(iid)) {
        // The hook returns a void pointer, which must point to an interface derived from IUnknown.
        // The reference is counted below on this target, so the hook should not add one itself.
        found = static_cast<IUnknown*>(hooked);
    } else if (*iid == IID_IUnknown) {
        found = &side.m_dispatch;   // the object's identity even without automation
    }
    if (found == nullptr) return E_NOINTERFACE;
    ExternalAddRef();
    *ppv = found;
    return S_OK;
}

// Flattens the chain of dispatch maps into one member list. Overrides are settled from the most
// derived class upwards, but the result lists base class members first. Type information and name
// lookup both use this list, so they agree on ids.
std::vector<AfxDispatchMember> AfxDispatchMembers(const CCmdTarget* target) {
    std::vector<const AFX_DISPMAP*> chain;   // most derived first
    for (const AFX_DISPMAP* map = target->GetDispatchMap(); map != nullptr; map = map->pfnGetBaseMap()) {
        chain.push_back(map);
    }
    // An entry without an id of its own gets one from its place: index + 1 in the low word, level
    // in the high word. The first entry of the most derived map gets 1, and the third entry one
    // level up gets 0x00010003. Levels count from the most derived map, so adding a derived map
    // changes the generated ids of its bases.
    const auto idOf = [](const AFX_DISPMAP_ENTRY* entries, int index, std::size_t level) {
        return entries[index].lDispID != DISPID_UNKNOWN
                   ? entries[index].lDispID
                   : static_cast<DISPID>(MAKELONG(static_cast<WORD>(index + 1), static_cast<WORD>(level)));
    };
    // As MFC looks members up from the most derived class: a class's member replaces a base class's of the
    // same name or the same id.
    std::vector<std::pair<std::string, DISPID>> taken;
    std::vector<std::vector<AfxDispatchMember>> perLevel(chain.size());
    for (std::size_t level = 0; level < chain.size(); ++level) {
        const AFX_DISPMAP_ENTRY* entries = chain[level]->lpEntries;
        for (int index = 0; entries[index].lpszName != nullptr; ++index) {
            const DISPID id = idOf(entries, index, level);
            bool replaced = false;
            for (const auto& [name, takenId] : taken)
                replaced = replaced || takenId == id || com::sameMemberName(name, entries[index].lpszName);
            if (!replaced) perLevel[level].push_back({&entries[index], id});
        }
        // Names and ids are recorded only after the whole level is done, so entries of one class
        // do not replace each other; only entries of more derived classes do.
        for (const AfxDispatchMember& m : perLevel[level]) taken.emplace_back(m.entry->lpszName, m.dispid);
    }
    std::vector<AfxDispatchMember> members;
    for (std::size_t level = chain.size(); level-- > 0;)
        members.insert(members.end(), perLevel[level].begin(), perLevel[level].end());
    return members;
}

com::ComPtr<ITypeInfo> AfxDispatchTypeInfo(CCmdTarget* target) {
    com::InterfaceDescription d;
    GUID iid{};
    // Without a dispatch IID from the target, the description keeps its default iid.
    if (target->GetDispatchIID(&iid)) d.iid = iid;
    d.name = std::string("_D") + target->GetRuntimeClass()->m_lpszClassName;
    for (const AfxDispatchMember& m : AfxDispatchMembers(target)) {
        com::MemberDescription member;
        member.name = m.entry->lpszName;
        member.dispid = m.dispid;
        member.flags = m.entry->wFlags;
        member.returnType = m.entry->vt;
        if (m.entry->kind == AfxDisp_property) {
            member.kind = com::MemberDescription::Kind::Property;
            // A missing setter is what makes a property read-only, in addition to the flags from
            // its map entry.
            if (m.entry->pfnSet == nullptr) member.flags |= VARFLAG_FREADONLY;
        } else {
            member.kind = com::MemberDescription::Kind::Function;
            const std::vector<std::string> names = AfxSplitParamNames(m.entry->lpszParamNames);
            const std::vector<VARTYPE> types = AfxParamTypes(m.entry->lpszParams);
            // The types decide how many parameters there are. A type without a name gets an empty
            // one, and surplus names are ignored.
            for (std::size_t i = 0; i < types.size(); ++i) {
                member.params.push_back({i < names.size() ? names[i] : std::string(), types[i]});
            }
        }
        d.members.push_back(std::move(member));
    }
    return com::createDispatchTypeInfo(std::move(d));
}

// names[0] is the member and the others are its parameter names. The member gives its dispatch id,
// a parameter its zero-based position: for parameters "x,y", asking for "y" gives 1.
HRESULT AfxDispatchGetIDsOfNames(CCmdTarget* target, LPOLESTR* names, UINT count, DISPID* ids) {
    if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
    // Every slot starts as unknown, so the caller finds no stale id after a failure.
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    const std::string wanted = com::utf8FromUtf16(names[0] ? std::u16string_view(names[0]) : std::u16string_view());
    for (const AfxDispatchMember& m : AfxDispatchMembers(target)) {
        if (!com::sameMemberName(m.entry->lpszName, wanted)) continue;
        ids[0] = m.dispid;
        HRESULT result = S_OK;
        const std::vector<std::string> params = AfxSplitParamNames(m.entry->lpszParamNames);
        for (UINT i = 1; i < count; ++i) {
            const std::string name = com::utf8FromUtf16(names[i] ? std::u16string_view(names[i]) : std::u16string_view());
            for (std::size_t k = 0; k < params.size(); ++k) {
                if (com::sameMemberName(params[k], name)) ids[i] = static_cast<DISPID>(k);
            }
            // One unknown parameter makes the call fail, but the loop continues so that the
            // remaining ids are still filled in.
            if (ids[i] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
        }
        return result;
    }
    return DISP_E_UNKNOWNNAME;
}

// Splits at commas and drops every space, so "values, count" gives "values" and "count". An empty
// piece between two commas is kept, which preserves the positions of the names after it. Null or
// empty text gives no names.
std::vector<std::string> AfxSplitParamNames(const char* names) {
    std::vector<std::string> result;
    if (names == nullptr || *names == '\0') return result;
    std::string current;
    for (const char* p = names;; ++p) {
        // The terminator is handled like a comma so that the last name is stored too, and only
        // then does the loop end.
        if (*p == ',' || *p == '\0') {
            result.push_back(current);
            current.clear();
            if (*p == '\0') break;
        } else if (*p != ' ') {
            current.push_back(*p);
        }
    }
    return result;
}

// Each byte of vts describes one parameter and a zero byte ends the list. Bit 0x40 marks a
// reference and the remaining bits are the type: 0x44 becomes VT_BYREF | VT_R4, while 0x04 is
// plain VT_R4.
std::vector<VARTYPE> AfxParamTypes(const char* vts) {
    std::vector<VARTYPE> types;
    if (vts == nullptr) return types;
    for (const char* p = vts; *p != '\0'; ++p) {
        // Goes through unsigned char so that a byte of 0x80 or more is not sign-extended into a
        // wrong VARTYPE.
        const auto b = static_cast<unsigned char>(*p);
        types.push_back(static_cast<VARTYPE>((b & 0x40) != 0 ? (VT_BYREF | (b & ~0x40u)) : b));
    }
    return types;
}
