// The automation object's COM side: its life, its IDispatch and the type library it belongs to.

#include <vector>

#include "CAutoApp.h"
#include "CLumetraApp.h"
#include "com/TypeInfoBuilder.h"
#include "com/ui/AfxDispatch.h"
#include "com/ui/CmdTargetFace.h"
#include "mfc/CException.h"
#include "mfc/ResourceHandle.h"

namespace {

// IAutoApp {3F09FBE7-5C5A-4354-9A20-124DEC41ED34}
constexpr IID kAutoAppInterface = {0x3F09FBE7, 0x5C5A, 0x4354, {0x9A, 0x20, 0x12, 0x4D, 0xEC, 0x41, 0xED, 0x34}};
// ILumetra {DEBAE529-215B-4211-96E5-1E12FBECB92D}, the document's empty dispinterface.
constexpr IID kDocumentInterface = {0xDEBAE529, 0x215B, 0x4211, {0x96, 0xE5, 0x1E, 0x12, 0xFB, 0xEC, 0xB9, 0x2D}};
// Identifies the document coclass, which lists kDocumentInterface as its default interface in the
// type library.
constexpr CLSID kDocumentClass = {0x7C9D718B, 0xF6E5, 0x4959, {0x9F, 0x63, 0x39, 0xB8, 0xCC, 0x46, 0xD2, 0x8A}};
constexpr GUID kLibraryId = {0x954F63F1, 0xF328, 0x41DF, {0xB3, 0xC8, 0x8A, 0xFE, 0x68, 0x5B, 0x6F, 0xDD}};

}  // namespace

// Invoke hands each method the client's own variants: the methods apply the integer and output rules
// to them, which a conversion beforehand would defeat.
class CAutoApp::XDispatch final : public AfxCmdTargetFace<IDispatch, CAutoApp> {
public:
    using AfxCmdTargetFace::AfxCmdTargetFace;

    HRESULT GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    // One type info describes the object, so only index 0 is accepted. The output is set to null
    // before that test, so a refused index never leaves a stale pointer behind. On success the
    // reference passes to the caller through detach.
    HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        if (info == nullptr) return E_POINTER;
        *info = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        *info = GetAutoAppTypeInfo().detach();
        return S_OK;
    }
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (!(riid == IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
        return AfxDispatchGetIDsOfNames(m_owner, names, count, ids);
    }
    HRESULT Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT* argErr) override {
        if (!(riid == IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
        // A null argument array is accepted as long as the count is zero, as in a call to Measure.
        if (params == nullptr || (params->cArgs > 0 && params->rgvarg == nullptr)) return E_INVALIDARG;
        // Only the method bit is tested, so a client that sets the property-get bit along with it
        // still gets through.
        if ((flags & DISPATCH_METHOD) == 0) return DISP_E_MEMBERNOTFOUND;
        if (params->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
        // The map ends with an entry whose name is null. Reaching it means that the id is unknown.
        const AFX_DISPMAP_ENTRY* entry = GetThisDispatchMap()->lpEntries;
        while (entry->lpszName != nullptr && entry->lDispID != id) ++entry;
        if (entry->lpszName == nullptr) return DISP_E_MEMBERNOTFOUND;
        const std::size_t count = AfxParamTypes(entry->lpszParams).size();
        // The number of arguments must match the map exactly, since the methods have no optional
        // parameters.
        if (params->cArgs != count) {
            if (argErr != nullptr) *argErr = 0;
            return DISP_E_BADPARAMCOUNT;
        }
        // Arguments arrive last first; each method parameter points at its argument.
        std::vector<AfxDispArg> args(count);
        for (std::size_t i = 0; i < count; ++i) {
            // Each slot refers to the client's variant without copying it, so a method that writes
            // through an output parameter reaches the caller. With the four parameters of GetItem,
            // slot 0 (inNo) points at rgvarg[3] and slot 3 (outData) at rgvarg[0].
            args[i].v.vt = VT_BYREF | VT_VARIANT;
            args[i].v.pvarVal = &params->rgvarg[count - 1 - i];
        }
        // Takes the return value when the client passes no result pointer, so the method always
        // has somewhere to write. It is cleared after the call; if the client did pass a pointer,
        // it is still empty then and clearing it does nothing.
        VARIANT scratch;
        VariantInit(&scratch);
        VARIANT* out = result != nullptr ? result : &scratch;
        VariantInit(out);
        HRESULT hr = S_OK;
        // Stays in scope until Invoke returns, so the method runs under the application's resource
        // handle.
        const CResourceScope resources(GetAppResourceHandle());
        try {
            hr = entry->pfnGet(m_owner, args.data(), out, entry->vt);
        } catch (CException* e) {
            // MFC exceptions are thrown as pointers and belong to whoever catches them, hence the
            // Delete before the failure code is set.
            e->Delete();
            hr = DISP_E_EXCEPTION;
        }
        VariantClear(&scratch);
        return hr;
    }
};

CAutoApp::CAutoApp() : m_pDispatch(std::make_unique<XDispatch>(this)) {
    // The application keeps running while a client holds an object.
    AfxOleLockApp();
}

// Balances the lock taken in the constructor. OnFinalRelease relies on this having happened before
// it asks whether the application can exit.
CAutoApp::~CAutoApp() { AfxOleUnlockApp(); }

// Deletes the object first, because its destructor gives up the lock that would otherwise keep the
// application alive. From then on no member may be touched; the rest uses global functions only.
void CAutoApp::OnFinalRelease() {
    delete this;
    if (!AfxOleCanExitApp()) return;
    if (CLumetraApp* app = GetLumetraApp()) app->OnAutomationObjectsReleased();
}

// All three ids lead to the same face, so a client asking twice for IUnknown gets the same
// pointer, as COM identity demands. The face belongs to this object and dies with it. No reference
// is added here.
void* CAutoApp::GetInterfaceHook(const GUID* iid) {
    if (*iid == IID_IUnknown || *iid == IID_IDispatch || *iid == kAutoAppInterface) {
        return static_cast<IDispatch*>(m_pDispatch.get());
    }
    return nullptr;
}

BOOL CAutoApp::GetDispatchIID(GUID* piid) {
    if (piid != nullptr) *piid = kAutoAppInterface;
    return TRUE;
}

// Derives the description from the dispatch map that Invoke also walks, so a method added to the
// map appears here with the same id, return type and parameter types. A new type info is built on
// each call.
com::ComPtr<ITypeInfo> CAutoApp::GetAutoAppTypeInfo() {
    com::InterfaceDescription d;
    d.iid = kAutoAppInterface;
    d.name = "IAutoApp";
    // Every member of the map has its id written out.
    for (const AFX_DISPMAP_ENTRY* entry = GetThisDispatchMap()->lpEntries; entry->lpszName != nullptr; ++entry) {
        com::MemberDescription member;
        member.name = entry->lpszName;
        member.dispid = entry->lDispID;
        member.returnType = entry->vt;
        const std::vector<std::string> names = AfxSplitParamNames(entry->lpszParamNames);
        const std::vector<VARTYPE> types = AfxParamTypes(entry->lpszParams);
        // The types decide how many parameters there are; one without a matching name gets an
        // empty name.
        for (std::size_t i = 0; i < types.size(); ++i) member.params.push_back({i < names.size() ? names[i] : "", types[i]});
        d.members.push_back(std::move(member));
    }
    return com::createDispatchTypeInfo(std::move(d));
}

// Each interface is created before its class, because the class description refers to the finished
// interface. The initialiser follows the field order of the struct: name, id, version 1.0, then
// four empty pointers that are filled below.
LumetraTypeLibrary GetLumetraTypeLibrary() {
    LumetraTypeLibrary library{"Lumetra", kLibraryId, 1, 0, {}, {}, {}, {}};
    library.autoAppInterface = CAutoApp::GetAutoAppTypeInfo();
    com::CoclassDescription autoApp;
    autoApp.clsid = CAutoApp::guid;
    autoApp.name = "AutoApp";
    autoApp.interfaces.push_back({library.autoAppInterface, IMPLTYPEFLAG_FDEFAULT});
    library.autoAppClass = com::createCoclassTypeInfo(std::move(autoApp));

    // No members are added, which leaves the document's dispinterface empty.
    com::InterfaceDescription documentInterface;
    documentInterface.iid = kDocumentInterface;
    documentInterface.name = "ILumetra";
    library.documentInterface = com::createDispatchTypeInfo(std::move(documentInterface));
    com::CoclassDescription document;
    document.clsid = kDocumentClass;
    document.name = "CLumetraDoc";
    document.interfaces.push_back({library.documentInterface, IMPLTYPEFLAG_FDEFAULT});
    library.documentClass = com::createCoclassTypeInfo(std::move(document));
    return library;
}
