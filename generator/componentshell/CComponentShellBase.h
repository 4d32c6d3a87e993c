#pragma once
// The class template every generator component is built from. It joins the platform's base
// implementations into one object, in this order of construction (destruction in reverse):
//
//    1 CPerPropertyBrowsing        IPerPropertyBrowsing
//    2 CObjectData                 the object's descriptive data, pointing at the class data
//    3 CECoClassInfo               IBTCoClassInfo
//    4 CEComponentManagement       IBTComponentManagement
//    5 CEDispatchProperties        IBTDispatch, IDispatch
//    6 CPersistOverload<T>         IPersistStreamInit, IPersistStream, IPersistPropertyBag, IPersistStorage
//    7 CEDebugControl              IBTDebugControl
//    8 CETraceControl              IBTTraceControl
//    9 CETestControl               IBTTestControl
//   10 CCategorizeProperties       ICategorizeProperties
//   11 CXMLParsing                 the properties as XML
//   12 CMarshal                    IMarshal
//
// A component derives from it, adds its own interfaces behind the shell's and answers IUnknown with
// BT_COMPONENT_SHELL_IUNKNOWN, listing its own interfaces in the order QueryInterface searches them:
//
//   class CBTPavexFSoft : public CComponentShellBase<CBTPavexFSoft, &sCoClassData>, public CPavexCommand ... {
//   public:
//       BT_COMPONENT_SHELL_IUNKNOWN({IID_IBTFSoftCommand, static_cast<IBTFSoftCommand*>(this)})
//   };
//
// It is created with CreateInstance, which runs the final construction (InitMembers, or the component's
// own FinalConstruct that calls it) before the requested interface is queried.

#include <array>
#include <atomic>
#include <initializer_list>
#include <mutex>
#include <new>
#include <vector>

#include "CBShellComponentManagement.h"
#include "CPersistOverload.h"
#include "ShellSubObject.h"
#include "generator/BtQueryInterface.h"
#include "generator/CCategorizeProperties.h"
#include "generator/CEComponentManagement.h"
#include "generator/CEShellWrappers.h"
#include "generator/CMarshal.h"
#include "generator/CPerPropertyBrowsing.h"

template <class T, CCoClassData* pCoClassData>
class CComponentShellBase : public CShellSubObject<CPerPropertyBrowsing, 1>,
                            public CShellSubObject<CObjectData, 2>,
                            public CShellSubObject<CECoClassInfo<CBCoClassInfo>, 3>,
                            public CShellSubObject<CEComponentManagement<CBShellComponentManagement>, 4>,
                            public CShellSubObject<CEDispatchProperties<CBDispatchProperties>, 5>,
                            public CShellSubObject<CPersistOverload<T>, 6>,
                            public CShellSubObject<CEDebugControl<CBDebugControl>, 7>,
                            public CShellSubObject<CETraceControl<CBTraceControl>, 8>,
                            public CShellSubObject<CETestControl<CBTestControl>, 9>,
                            public CShellSubObject<CCategorizeProperties, 10>,
                            public CShellSubObject<CXMLParsing, 11>,
                            public CShellSubObject<CMarshal, 12> {
public:
    // A new object answering riid; E_OUTOFMEMORY when it cannot be allocated. When the final construction
    // or the query fails, the object is destroyed again and that result returned.
    static HRESULT CreateInstance(REFIID riid, void** ppv) {
        if (ppv == nullptr) return E_POINTER;
        *ppv = nullptr;
        T* object = new (std::nothrow) T();
        if (object == nullptr) return E_OUTOFMEMORY;
        object->ShellAddRef();  // holds the object through its final construction
        HRESULT hr = object->FinalConstruct();
        if (SUCCEEDED(hr)) hr = object->QueryInterface(riid, ppv);
        object->ShellRelease();
        return hr;
    }

    static CCoClassData* ShellClassData() { return pCoClassData; }

    // The component's three descriptive properties, built once per component class.
    static ExtendedPropertyMapEntry* ExtendedPropertyMap() {
        static ExtendedPropertyMapEntry map[] = {
            {"ObjectName", 1, VT_BSTR, ObjectDataPlace::Name, "name of the object", &CLSID_NULL, &IID_IBTDispatch, 0},
            {"ObjectGuid(guid)", 2, VT_CLSID, ObjectDataPlace::ObjectGuid, "global unique identifier of the object",
             &CLSID_NULL, &IID_IBTDispatch, 0},
            {"Comment", 3, VT_BSTR, ObjectDataPlace::Comment, "comment, discribing the object", &CLSID_NULL,
             &IID_IBTDispatch, 0},
            {nullptr, 0, VT_EMPTY, ObjectDataPlace::None, nullptr, nullptr, nullptr, 0},
        };
        static std::once_flag once;
        std::call_once(once, [] { FillPropertyDataSizes(map); });
        return map;
    }
    static const CPersistenceMap& PersistenceMap() {
        static const CPersistenceMap map(ExtendedPropertyMap());
        return map;
    }
    static const CTypeLibDescription& TypeLibDescription() {
        static const CTypeLibDescription description(IID_IBTDispatch, "IBTDispatch", ExtendedPropertyMap());
        return description;
    }

    // What the component's final construction runs first.
    HRESULT FinalConstruct() {
        InitMembers();
        return S_OK;
    }
    void InitMembers();

    CObjectData& GetShellObjectData() { return *this; }
    CBDispatchProperties& GetShellProperties() { return *this; }
    CBTraceControl& GetShellTraceControl() { return *this; }
    CBComponentManagement& GetShellComponentManagement() { return *this; }
    IUnknown* GetShellUnknown() { return static_cast<IBTCoClassInfo*>(this); }

    ULONG ShellAddRef() { return ++m_iRefs; }
    ULONG ShellRelease() {
        const ULONG left = --m_iRefs;
        if (left == 0) delete static_cast<T*>(this);
        return left;
    }

    // The shell's interface map in search order, then the component's entries. IUnknown is answered by
    // the first entry; IMarshal first asks CMarshal::MarshalCheck, which may answer or pass.
    HRESULT ShellQueryInterface(REFIID riid, void** ppv, std::initializer_list<BtInterfaceEntry> componentEntries) {
        if (ppv == nullptr) return E_POINTER;
        *ppv = nullptr;
        if (riid == IID_IMarshal) {
            const HRESULT hr = CMarshal::MarshalCheck(GetShellUnknown(), riid, ppv, 0);
            if (hr != S_FALSE) {
                if (SUCCEEDED(hr) && *ppv != nullptr) return S_OK;
                if (FAILED(hr)) return hr;
            }
        }
        for (const BtInterfaceEntry& entry : shellEntries()) {
            if (riid == entry.iid || riid == IID_IUnknown) return answer(entry.pInterface, ppv);
        }
        for (const BtInterfaceEntry& entry : componentEntries) {
            if (riid == entry.iid) return answer(entry.pInterface, ppv);
        }
        return E_NOINTERFACE;
    }

protected:
    CComponentShellBase()
        : CShellSubObject<CObjectData, 2>(pCoClassData),
          CShellSubObject<CXMLParsing, 11>(static_cast<IDispatch*>(static_cast<CBDispatchProperties*>(this)),
                                           ExtendedPropertyMap()) {
        // The companions constructed before the data had a place to count in; they count from now on.
        this->SetObjectData(static_cast<CObjectData*>(this));
        CPersistOverloadImpl::SetMember(static_cast<CBDispatchProperties*>(this));
    }
    ~CComponentShellBase() = default;

    // The interfaces the component answers beyond the shell's (for IBTCoClassInfo).
    virtual std::vector<IID> ComponentInterfaceIds() { return {}; }

private:
    static HRESULT answer(IUnknown* pInterface, void** ppv) {
        pInterface->AddRef();
        *ppv = pInterface;
        return S_OK;
    }

    std::array<BtInterfaceEntry, 14> shellEntries() {
        return {{
            {IID_IBTCoClassInfo, static_cast<IBTCoClassInfo*>(this)},
            {IID_IBTComponentManagement, static_cast<IBTComponentManagement*>(this)},
            {IID_IBTDebugControl, static_cast<IBTDebugControl*>(this)},
            {IID_IBTTraceControl, static_cast<IBTTraceControl*>(this)},
            {IID_IBTTestControl, static_cast<IBTTestControl*>(this)},
            {IID_IBTDispatch, static_cast<IBTDispatch*>(this)},
            {IID_IDispatch, static_cast<IBTDispatch*>(this)},
            {IID_IPerPropertyBrowsing, static_cast<IPerPropertyBrowsing*>(this)},
            {IID_ICategorizeProperties, static_cast<ICategorizeProperties*>(this)},
            {IID_IPersistStreamInit, static_cast<IPersistStreamInit*>(this)},
            {IID_IPersistStream, static_cast<IPersistStream*>(this)},
            {IID_IPersistStorage, static_cast<IPersistStorage*>(this)},
            {IID_IPersistPropertyBag, static_cast<IPersistPropertyBag*>(this)},
            {IID_IMarshal, static_cast<IMarshal*>(this)},
        }};
    }

    std::atomic<ULONG> m_iRefs{0};
};

template <class T, CCoClassData* pCoClassData>
void CComponentShellBase<T, pCoClassData>::InitMembers() {
    ExtendedPropertyMapEntry* map = ExtendedPropertyMap();
    IUnknown* object = GetShellUnknown();
    IDispatch* dispatch = static_cast<IBTDispatch*>(this);
    CBDispatchProperties::SetMember(object, map, &TypeLibDescription());
    CPerPropertyBrowsing::SetMember(dispatch, map);
    CCategorizeProperties::SetMember(dispatch, map);
    CBComponentManagement::SetMember(object);
    CBShellComponentManagement::SetShellMembers(static_cast<CXMLParsing*>(this), static_cast<CBDispatchProperties*>(this));
    CBTraceControl::SetMember(object, map);
    CMarshal::SetMember(object);

    CBTraceControl& traceControl = *this;
    traceControl.AddTraceConfig(IID_IBTCoClassInfo, &this->GetCoClassInfoTraceConfig());
    traceControl.AddTraceConfig(IID_IBTComponentManagement, &this->GetComponentManagementTraceConfig());
    traceControl.AddTraceConfig(IID_IBTDispatch, &this->GetDispatchPropertiesTraceConfig());
    traceControl.AddTraceConfig(IID_IBTDebugControl, &this->GetDebugControlTraceConfig());
    traceControl.AddTraceConfig(IID_IBTTraceControl, &this->GetTraceControlTraceConfig());
    traceControl.AddTraceConfig(IID_IBTTestControl, &this->GetTestControlTraceConfig());

    std::vector<IID> interfaces;
    IID previous = IID_NULL;
    for (const BtInterfaceEntry& entry : shellEntries()) {
        if (entry.iid != previous) interfaces.push_back(entry.iid);
        previous = entry.iid;
    }
    for (const IID& iid : ComponentInterfaceIds()) interfaces.push_back(iid);
    CBCoClassInfo::SetMember(std::move(interfaces));
}

// IUnknown of a component on the shell, with its own interface entries after the shell's.
#define BT_COMPONENT_SHELL_IUNKNOWN(...)                                                            \
    HRESULT QueryInterface(REFIID riid, void** ppv) override {                                      \
        return this->ShellQueryInterface(riid, ppv, {__VA_ARGS__});                                 \
    }                                                                                               \
    ULONG AddRef() override { return this->ShellAddRef(); }                                         \
    ULONG Release() override { return this->ShellRelease(); }                                       \
                                                                                                    \
protected:                                                                                          \
    std::vector<IID> ComponentInterfaceIds() override {                                             \
        std::vector<IID> ids;                                                                       \
        for (const BtInterfaceEntry& entry : std::initializer_list<BtInterfaceEntry>{__VA_ARGS__})  \
            ids.push_back(entry.iid);                                                               \
        return ids;                                                                                 \
    }                                                                                               \
                                                                                                    \
public:
