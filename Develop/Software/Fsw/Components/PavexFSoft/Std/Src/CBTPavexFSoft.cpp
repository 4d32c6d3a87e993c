/*
 * Takes the component through the shell's life cycle and ends the initialize, release, connect and
 * disconnect steps by handing over to the base class. The helpers check and required turn a failed
 * result or a null pointer into a raised error, so the lookups read as straight chains; a missing
 * info manager is merely reported. What connecting stores about the info view is given up again on
 * disconnect. Update events depend on one flag, which lets them through once a first update has
 * finished.
 */
#include "CBTPavexFSoft.h"

#include "generator/BtError.h"
#include "generator/BtResults.h"
#include "generator/CBtString.h"
#include "generator/InterfaceRegistry.h"
#include "generator/Linkage.h"

CCoClassData sPavexFSoftClassData("2.1.89.0", CLSID_BTPavexFSoft, "PavexFSoft", CATID_PavexFSoft, "CATID_FSoft",
                                  "Fsoft.bmp");

namespace {

constexpr const char* kComponentSource = "CBTPavexFSoft";
constexpr LONG kViewOptions[] = {0x202, 0x204};

// The caller passes its own __LINE__, so the report points at the failed call and not at this
// helper. Success codes other than S_OK, such as S_FALSE, pass.
void check(HRESULT hr, int line) {
    if (FAILED(hr)) ThrowError("HResult was invalid", kComponentSource, __DATE__, line, false, "", hr);
}

void required(const void* pointer, const char* pszCondition, int line) {
    if (pointer == nullptr) ThrowError(pszCondition, kComponentSource, __DATE__, line, false, "", E_POINTER);
}

}  // namespace

// Pointers obtained through the info manager go before the manager itself, the same order as in
// DoDisconnect; this covers a component destroyed while still connected.
CBTPavexFSoft::~CBTPavexFSoft() {
    m_pViewConfig.Release();
    m_pView.Release();
    m_pInfoAccess.Release();
    m_pInfoManager.Release();
}

// Both command bases receive the same shell object data. The cast picks the CBFSoftCommand part of
// this object, as the class has several bases.
HRESULT CBTPavexFSoft::FinalConstruct() {
    InitMembers();
    CBTraceControl& traceControl = GetShellTraceControl();
    traceControl.AddTraceConfig(IID_IBTFSoftCommand, &GetFSoftCommandTraceConfig());
    traceControl.AddTraceConfig(IID_IBTLogicalInstrumentEventControl, &GetLogicalInstrumentEventControlTraceConfig());
    CBFSoftCommand::SetObjectData(&GetShellObjectData());
    CBLogicalInstrumentEventControl::SetObjectData(&GetShellObjectData());
    SetComponent(static_cast<CBFSoftCommand*>(this));
    return S_OK;
}

// Any result but exactly S_OK counts as no parent, S_FALSE included. The pointer is then emptied,
// so callers need to test for null only.
CSmartPtr<IUnknown> CBTPavexFSoft::searchParent() {
    CSmartPtr<IUnknown> parent;
    if (SearchParent(GetShellUnknown(), IID_PavexFSoftParent, CLSID_NULL, &parent) != S_OK) parent.Release();
    return parent;
}

HRESULT CBTPavexFSoft::DoInitializeOperation() {
    if (CSmartPtr<IUnknown> parent = searchParent(); parent != nullptr) RegisterToOtherObject(parent);
    return CBShellComponentManagement::DoInitializeOperation();
}

// The parent is searched afresh instead of being kept since initialization; if none is found,
// unregistering is skipped and the release goes on.
HRESULT CBTPavexFSoft::DoReleaseOperation() {
    if (CSmartPtr<IUnknown> parent = searchParent(); parent != nullptr) UnregisterFromOtherObject(parent);
    return CBShellComponentManagement::DoReleaseOperation();
}

HRESULT CBTPavexFSoft::DoConnect() {
    CSmartPtr<IUnknown> root;
    GetShellComponentManagement().GetRoot(&root);
    CSmartPtr<IBTInterfaceRegistration> registration;
    // A null root leaves the registration empty, so a missing root and a root without the
    // interface end in the same error below.
    if (root != nullptr) registration.QueryFrom(root, IID_IBTInterfaceRegistration);
    required(registration.GetInterfacePtr(), "pIBTInterfaceRegistration == NULL", __LINE__);

    findInfoView(*registration);
    const CSmartPtr<IBTDriverAdapterControl> adapter = findPciAdapter(*registration);

    // The tasks are created before the interface is published, so a client that finds it through
    // the root meets a component with its tasks in place.
    CreateTasks(adapter);
    check(BtRegisterInterface(root, GetShellUnknown(), IID_IBTFSoftCommand, "IBTFSoftCommand"), __LINE__);
    return CBShellComponentManagement::DoConnect();
}

// Without an info manager the component goes on without the view: it only records which entries the
// component would show.
void CBTPavexFSoft::findInfoView(IBTInterfaceRegistration& registration) {
    CSmartPtr<IUnknown> registered;
    registration.GetRegisteredInterface(IID_IBTInfoManagement, &registered);
    CSmartPtr<IBTInfoManagement> infoManager;
    if (registered != nullptr) infoManager.QueryFrom(registered, IID_IBTInfoManagement);
    if (infoManager == nullptr) {
        RepairError("pInfoManager != NULL", kComponentSource, __DATE__, __LINE__, true, "IBTInfoManagement not available",
                    BT_E_SERVICE_NOT_AVAILABLE);
        return;
    }
    m_pInfoManager = infoManager;
    // Not checked, unlike the view and its configuration below: a manager without this interface
    // does not stop the connect.
    m_pInfoAccess.QueryFrom(m_pInfoManager, IID_IBTInfoAccess);
    CSmartPtr<IUnknown> infoView;
    check(m_pInfoManager->GetInfoView(&infoView), __LINE__);
    required(infoView.GetInterfacePtr(), "pInfoView == NULL", __LINE__);
    m_pView = infoView;
    required(m_pView.GetInterfacePtr(), "m_pView == NULL", __LINE__);
    m_pViewConfig.QueryFrom(m_pView, IID_IBTInfoViewConfiguration);
    required(m_pViewConfig.GetInterfacePtr(), "m_pViewConfig == NULL", __LINE__);
    for (const LONG option : kViewOptions) check(m_pViewConfig->EnableViewOption(option), __LINE__);
}

// Follows a chain from the environment to its layer, the driver service, the adapter management,
// the class id for the adapter's name and finally the control. Each link is checked before the
// next uses it, so a missing one is reported under its own condition or line, and a returned
// adapter is not null.
CSmartPtr<IBTDriverAdapterControl> CBTPavexFSoft::findPciAdapter(IBTInterfaceRegistration& registration) {
    CSmartPtr<IUnknown> environment;
    registration.GetRegisteredInterface(IID_IBTEnvironment, &environment);
    required(environment.GetInterfacePtr(), "pIUnk == NULL", __LINE__);
    CSmartPtr<IBTEnvironmentLayer> layer;
    layer.QueryFrom(environment, IID_IBTEnvironmentLayer);
    required(layer.GetInterfacePtr(), "pIEnvEncLayer == NULL", __LINE__);
    CSmartPtr<IUnknown> service;
    check(layer->GetService(CBtString(kDriverServicesName), 0, &service), __LINE__);
    required(service.GetInterfacePtr(), "pIUnk == NULL", __LINE__);
    CSmartPtr<IBTDriverAdapterManagement> management;
    management.QueryFrom(service, IID_IBTDriverAdapterManagement);
    required(management.GetInterfacePtr(), "pIBTDriverAdapterManagement == NULL", __LINE__);

    CLSID adapterId = CLSID_NULL;
    check(management->GetAdapterClassId(CBtString(kPciAdapterName), &adapterId), __LINE__);
    CSmartPtr<IBTDriverAdapterControl> adapter;
    check(management->GetAdapterControl(adapterId, &adapter), __LINE__);
    required(adapter.GetInterfacePtr(), "pIBTDriverAdapterControl == NULL", __LINE__);
    return adapter;
}

HRESULT CBTPavexFSoft::DoDisconnect() {
    CSmartPtr<IUnknown> root;
    GetShellComponentManagement().GetRoot(&root);
    // Withdrawn before the tasks are released, so that no new client finds the interface while
    // they go away.
    BtUnregisterInterface(root, IID_IBTFSoftCommand);
    ReleaseTasks();
    m_pViewConfig.Release();
    m_pView.Release();
    m_pInfoAccess.Release();
    m_pInfoManager.Release();
    return CBShellComponentManagement::DoDisconnect();
}

void CBTPavexFSoft::DoStartUpdate() {
    if (m_bSystemStarted) UpdateStarted();
}

// The first finish just sets the flag. For the sequence start, finish, start, finish the first
// pair has no effect, and the second calls UpdateStarted and UpdateFinished. Disconnecting leaves
// the flag set.
void CBTPavexFSoft::DoFinishUpdate() {
    if (!m_bSystemStarted) {
        m_bSystemStarted = true;
        return;
    }
    UpdateFinished();
}
