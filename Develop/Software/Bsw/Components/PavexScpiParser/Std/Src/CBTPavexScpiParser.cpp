/*
 * Switches the remote-command component on and off and ties it to the platform's parser engine,
 * which it aggregates in FinalConstruct. Activate fetches the parser service's interfaces, starts
 * the engine and registers the command tree, then sets up the identification, the database
 * partners and the sink that executes commands. If the parser service is missing, the engine part
 * is skipped and the rest still runs. Deactivate undoes this using the state Activate left in the
 * members: the first service interface, the registration flag and the activation flag. Failed
 * steps mostly leave as thrown platform errors.
 */
#include "CBTPavexScpiParser.h"

#include <string>
#include <vector>

#include "ScpiCommandTree.h"
#include "ScpiPartners.h"
#include "com/ClassRegistry.h"
#include "generator/BtError.h"
#include "generator/BtResults.h"
#include "generator/Faultbook.h"
#include "generator/InterfaceRegistry.h"
#include "generator/KorrinCommon.h"
#include "generator/Linkage.h"

// The header declares this extern and passes its address to the shell base as a template argument,
// so it has to stay outside the anonymous namespace.
CCoClassData sPavexScpiParserClassData("1.0.0.0", CLSID_BTPavexScpiParser, "PavexScpiParser",
                                       com::guid("{9B9C58C6-D4E3-11D5-AAC7-00B0D06442AD}"), "CATID_ScpiParser",
                                       "Dummy.bmp");

namespace {

constexpr const char* kComponentSource = "CBTPavexScpiParser";

// Raises the platform error for failure codes; S_FALSE and other success codes pass. The line is a
// parameter because __LINE__ written in here would give the same number for every caller.
void check(HRESULT hr, int line) {
    if (FAILED(hr)) ThrowError("HResult was invalid", kComponentSource, __DATE__, line, false, "", hr);
}

// The service first; it also answers IBTObjectRegistration. The third is the error queue.
const IID kServiceIids[9] = {
    IID_IBTScpiParserManagement,
    com::guid("{2223E157-09A4-11D6-AAF8-00B0D06442AD}"),
    IID_IBTScpiErrorQueue,
    com::guid("{E42F4538-4B91-11D6-AB4F-00B0D06442AD}"),
    com::guid("{E42F453A-4B91-11D6-AB4F-00B0D06442AD}"),
    com::guid("{84D95E23-09B9-11D6-AAF8-00B0D06442AD}"),
    com::guid("{D3EBABA3-BA4C-11D6-ABD1-00B0D06442AD}"),
    com::guid("{482BCF9A-DF16-4854-8ABA-33F30FB0ED74}"),
    com::guid("{32AFDC44-4D24-4AF2-A26E-67BB5AE594CB}"),
};

// Indexed by EScpiPartner: bindPartners casts the array index to that enum, so the order here has
// to follow the enum's order.
const GUID kPartnerIds[kScpiPartnerCount] = {
    com::guid("{10F9F81D-AA51-46A8-89F2-468849C8ACBF}"), com::guid("{0FBF9846-46AA-4287-8E5F-DCB15B45590B}"),
    com::guid("{DF93E025-D5BD-4BA9-BFE4-778290E12AE2}"), com::guid("{C63E8B2A-295F-4732-9C42-D3308056642B}"),
    com::guid("{B3426722-868B-4887-80ED-1E78FF694ADB}"),
};

constexpr const char* kFirmwareLevel = "02.00.00.00";
constexpr const char* kObjectName = "Pavex";
const GUID kObjectKind = com::guid("{4551A743-35B4-11D6-AB33-00B0D06442AD}");

}  // namespace

CBTPavexScpiParser::CBTPavexScpiParser() = default;

// Releases the engine in the destructor body, while the other members still exist; they are
// destroyed only after the body has ended.
CBTPavexScpiParser::~CBTPavexScpiParser() {
    m_pEngine.Release();
}

// The help text and registration interfaces belong to the aggregated engine and are forwarded to
// it. Until FinalConstruct has created the engine, these two requests go to the shell like the
// rest.
HRESULT CBTPavexScpiParser::QueryInterface(REFIID riid, void** ppv) {
    if ((riid == IID_IBTScpiHelpText || riid == IID_IBTScpiParserRegistration) && m_pEngine != nullptr) {
        return m_pEngine->QueryInterface(riid, ppv);
    }
    // Each cast selects the base subobject for that interface. With several interface bases their
    // addresses differ, so a plain this would not do for all of them.
    return ShellQueryInterface(riid, ppv,
                               {{IID_IBTScpiCommandHandler, static_cast<IBTScpiCommandHandler*>(this)},
                                {IID_IBTFwApplicationEventControl, static_cast<IBTFwApplicationEventControl*>(this)},
                                {IID_IBTScpiDeviceHandler, static_cast<IBTScpiDeviceHandler*>(this)}});
}

// Includes the two interfaces that come from the engine; keep the list in step with
// QueryInterface.
std::vector<IID> CBTPavexScpiParser::ComponentInterfaceIds() {
    return {IID_IBTScpiCommandHandler, IID_IBTScpiHelpText, IID_IBTScpiParserRegistration,
            IID_IBTFwApplicationEventControl, IID_IBTScpiDeviceHandler};
}

HRESULT CBTPavexScpiParser::FinalConstruct() {
    const HRESULT hr = CComponentShellBase::FinalConstruct();
    if (FAILED(hr)) return hr;
    GetShellTraceControl().AddTraceConfig(IID_IBTScpiCommandHandler, &GetScpiCommandHandlerTraceConfig());
    GetShellTraceControl().AddTraceConfig(IID_IBTScpiDeviceHandler, &GetScpiDeviceHandlerTraceConfig());
    GetShellTraceControl().AddTraceConfig(IID_IBTFwApplicationEventControl,
                                          &GetFwApplicationEventControlTraceConfig());
    // COM lets an aggregating caller ask for nothing but IID_IUnknown at creation, hence the
    // untyped engine pointer. A platform error raised by the check is caught here and leaves as
    // the HRESULT from HandleError.
    try {
        check(CoCreateInstance(CLSID_BtScpiParserEngine, GetShellUnknown(), 23, IID_IUnknown,
                               reinterpret_cast<void**>(&m_pEngine)),
              __LINE__);
    } catch (const CBtError& error) {
        return HandleError(error, nullptr);
    }
    return S_OK;
}

// The engine is brought up before the command tree is registered with it. When initManager reports
// the service missing, both steps are left out, while identification, partners and sink are still
// set up.
HRESULT CBTPavexScpiParser::Activate() {
    CFaultbook::getInstance();
    if (initManager()) {
        driveEngine(true);
        registerParser();
    }
    registerIdentification();
    bindPartners();
    publishIdentification();
    // Set once the partners are bound; Deactivate releases them only if it finds 1 here.
    m_iActivated = 1;
    CSmartPtr<IBTLinkage> linkage;
    GetShellComponentManagement().GetIBTLinkage(&linkage);
    CSmartPtr<IUnknown> drive;
    CSmartPtr<IUnknown> directory;
    if (linkage != nullptr) {
        SearchLinkagePartner(linkage, kMmemDrivePartnerId, &drive);
        SearchLinkagePartner(linkage, kMmemDirectoryPartnerId, &directory);
    }
    // Either pointer may be null here, if there is no linkage or the search found no partner; Init
    // is called all the same.
    m_sink.Init(drive, directory);
    return S_OK;
}

// Returns false in one case, S_FALSE for the first interface, which is reported and tolerated. Any
// other result but S_OK throws.
bool CBTPavexScpiParser::initManager() {
    CSmartPtr<IUnknown> root;
    GetShellComponentManagement().GetRoot(&root);
    for (int k = 0; k < 9; ++k) {
        const HRESULT hr = BtGetRegisteredInterface(root, kServiceIids[k], reinterpret_cast<void**>(&m_pServiceInterfaces[k]));
        if (hr == S_FALSE && k == 0) {
            RepairError("\"BtGetRegisteredInterface returned S_FALSE\"", "CSwplScpiManager", __DATE__, __LINE__, true,
                        "ScpiParserManagement-Service nicht verfuegbar!", BT_E_SERVICE_NOT_AVAILABLE);
            return false;
        }
        // S_FALSE for a later interface is not a failure code, so it is replaced by E_FAIL to give
        // the error a real one.
        if (hr != S_OK) ThrowError("HResult was invalid", "CSwplScpiManager", __DATE__, __LINE__, false, "", FAILED(hr) ? hr : E_FAIL);
    }
    CSmartPtr<IBTScpiErrorQueue> queue;
    check(queue.QueryFrom(m_pServiceInterfaces[2], IID_IBTScpiErrorQueue), __LINE__);
    m_sink.SetErrorQueue(queue);
    return true;
}

// Takes the engine through its life cycle, with the steps down mirroring the steps up. The
// management interface is asked of m_pEngine, so it is the engine's and not the component's own.
void CBTPavexScpiParser::driveEngine(bool bUp) {
    CSmartPtr<IBTComponentManagement> management;
    check(management.QueryFrom(m_pEngine, IID_IBTComponentManagement), __LINE__);
    if (bUp) {
        CSmartPtr<IBTLinkage> linkage;
        GetShellComponentManagement().GetIBTLinkage(&linkage);
        check(management->PutReferences(linkage, nullptr, nullptr, 0, nullptr), __LINE__);
        check(management->FinishConstruct(), __LINE__);
        check(management->InitializeOperation(), __LINE__);
        check(management->Connect(), __LINE__);
        return;
    }
    check(management->Disconnect(), __LINE__);
    check(management->ReleaseOperation(), __LINE__);
    check(management->StartDestruct(), __LINE__);
    check(management->ReleaseReferences(), __LINE__);
}

void CBTPavexScpiParser::registerParser() {
    check(m_pRegistration.QueryFrom(GetShellUnknown(), IID_IBTScpiParserRegistration), __LINE__);
    check(m_pHelpText.QueryFrom(GetShellUnknown(), IID_IBTScpiHelpText), __LINE__);
    const CBtString name(kScpiParserName);
    check(m_pRegistration->RegisterCommandTree(0, name, static_cast<ULONG>(kScpiNodeTableSize),
                                               reinterpret_cast<const BYTE*>(g_ScpiNodeTable),
                                               static_cast<IBTScpiCommandHandler*>(this)),
          __LINE__);
    if (m_pHelpText != nullptr) {
        // The BSTR arrays are made from these strings, which therefore stay in scope until
        // SetHelpTexts has returned.
        std::vector<CBtString> headers(g_ScpiHeaderLines, g_ScpiHeaderLines + kScpiHeaderLineCount);
        std::vector<CBtString> syntax(g_ScpiSyntaxLines, g_ScpiSyntaxLines + kScpiSyntaxLineCount);
        std::vector<BSTR> headerBstrs(headers.begin(), headers.end());
        std::vector<BSTR> syntaxBstrs(syntax.begin(), syntax.end());
        check(m_pHelpText->SetHelpTexts(static_cast<ULONG>(headerBstrs.size()), headerBstrs.data(),
                                        static_cast<ULONG>(syntaxBstrs.size()), syntaxBstrs.data()),
              __LINE__);
    }
    CSmartPtr<IBTObjectRegistration> objects;
    check(objects.QueryFrom(m_pServiceInterfaces[0], IID_IBTObjectRegistration), __LINE__);
    // A new id is made for each registration and kept, because Deactivate needs it to unregister
    // the same object.
    check(CoCreateGuid(&m_parserId), __LINE__);
    const ObjectIdentificationData data{CLSID_BtScpiParserEngine, m_parserId, m_pRegistration, name};
    check(objects->RegisterObject(&data), __LINE__);
    m_bParserRegistered = true;
}

void CBTPavexScpiParser::bindPartners() {
    CSmartPtr<IBTLinkage> linkage;
    GetShellComponentManagement().GetIBTLinkage(&linkage);
    for (int k = 0; k < kScpiPartnerCount; ++k) {
        CSmartPtr<IUnknown> partner;
        if (linkage != nullptr) SearchLinkagePartner(linkage, kPartnerIds[k], &partner);
        // A partner that was not found is passed on as null; what counts is whether
        // BindScpiPartner accepts it.
        if (!BindScpiPartner(static_cast<EScpiPartner>(k), partner)) {
            ThrowError("HResult was invalid", kComponentSource, __DATE__, __LINE__, false, "", E_NOINTERFACE);
        }
    }
}

void CBTPavexScpiParser::registerIdentification() {
    CSmartPtr<IUnknown> root;
    GetShellComponentManagement().GetRoot(&root);
    CSmartPtr<IBTObjectRegistration> registry;
    // Without a root or an object registry the component simply goes unregistered, and Deactivate
    // sees that through IsRegistered.
    if (root == nullptr || FAILED(registry.QueryFrom(root, IID_IBTObjectRegistration))) return;
    check(m_identification.Init(kObjectName, root, kObjectKind), __LINE__);
    check(m_identification.Register(), __LINE__);
}

void CBTPavexScpiParser::publishIdentification() {
    CSmartPtr<IUnknown> root;
    GetShellComponentManagement().GetRoot(&root);
    CSmartPtr<IBTScpiIdentification> identification;
    if (BtGetRegisteredInterface(root, IID_IBTScpiIdentification, reinterpret_cast<void**>(&identification)) != S_OK) {
        return;
    }
    // Four comma-separated fields, the shape of an IEEE 488.2 identification answer, with 0 in the
    // serial number's place.
    const std::string text = "Brantel," + KorrinCommon::GetDevice() + ",0," + kFirmwareLevel;
    check(identification->SetIdentification(CBtString(text.c_str())), __LINE__);
}

HRESULT CBTPavexScpiParser::Deactivate() {
    if (m_identification.IsRegistered()) check(m_identification.Unregister(), __LINE__);
    // A held first interface means initManager found the service, so the engine has to be shut
    // down too. Otherwise only the sink is released.
    if (m_pServiceInterfaces[0] != nullptr) {
        m_sink.Release();
        if (m_bParserRegistered) {
            CSmartPtr<IBTObjectRegistration> objects;
            if (FAILED(objects.QueryFrom(m_pServiceInterfaces[0], IID_IBTObjectRegistration))) {
                ThrowError("pIObjectRegistration == NULL", "CSwplScpiManager", __DATE__, __LINE__, false, "", E_POINTER);
            }
            check(objects->UnregisterObject(m_parserId, -1), __LINE__);
            // Cleared after the unregistration succeeded; if that throws, the flag stays set and
            // the service interfaces are still held.
            m_bParserRegistered = false;
        }
        for (CSmartPtr<IUnknown>& service : m_pServiceInterfaces) service.Release();
        m_sink.SetErrorQueue(nullptr);
        // Under COM's aggregation rules, references to the engine's interfaces count on the outer
        // object, so keeping these two would keep the component itself alive.
        m_pRegistration.Release();
        m_pHelpText.Release();
        driveEngine(false);
    } else {
        m_sink.Release();
    }
    if (m_iActivated == 1) {
        ReleaseScpiPartners();
        m_iActivated = 0;
    }
    return S_OK;
}
