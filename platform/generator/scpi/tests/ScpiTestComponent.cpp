/*
 * Stands in for a device component: it owns a parser engine, receives the commands that engine
 * parses and keeps a record of them. Create joins the two objects, Activate starts the engine and
 * registers it with the service, and Deactivate undoes both. Between these, Execute and the device
 * calls append to the public record and take their replies from the public settings. The free
 * functions at the end drive a client context from the other side, sending bytes and draining the
 * responses.
 */
#include "ScpiTestComponent.h"

#include <algorithm>

#include "com/ClassRegistry.h"
#include "generator/BtQueryInterface.h"
#include "generator/CBtString.h"

namespace scpitest {

ScpiTestComponent* ScpiTestComponent::Create() {
    auto* component = new ScpiTestComponent();
    // The cast picks one of the two interface bases as the outer identity. COM lets an aggregated
    // object be created only when IID_IUnknown is requested, and the pointer it returns is the
    // engine's own inner IUnknown.
    IUnknown* outer = static_cast<IBTScpiCommandHandler*>(component);
    if (FAILED(CoCreateInstance(CLSID_BtScpiParserEngine, outer, CLSCTX_ALL, IID_IUnknown,
                                reinterpret_cast<void**>(&component->m_pEngine)))) {
        component->Release();
        return nullptr;
    }
    return component;
}

ScpiTestComponent::~ScpiTestComponent() = default;

HRESULT ScpiTestComponent::QueryInterface(REFIID riid, void** ppv) {
    // These two interfaces belong to the engine, so the request goes to its inner IUnknown, which
    // answers for the engine itself instead of delegating back here.
    if (riid == IID_IBTScpiParserRegistration || riid == IID_IBTScpiHelpText) return m_pEngine->QueryInterface(riid, ppv);
    return BtAnswerQueryInterface(riid, ppv,
                                  {{IID_IBTScpiCommandHandler, static_cast<IBTScpiCommandHandler*>(this)},
                                   {IID_IBTScpiDeviceHandler, static_cast<IBTScpiDeviceHandler*>(this)}});
}

HRESULT ScpiTestComponent::Activate(IBTScpiParserManagement* pService, const std::vector<BYTE>& table) {
    CSmartPtr<IBTComponentManagement> management;
    HRESULT result = management.QueryFrom(m_pEngine, IID_IBTComponentManagement);
    // Each step runs only if all before it succeeded, so the result keeps the first failure.
    if (SUCCEEDED(result)) result = management->PutReferences(nullptr, nullptr, nullptr, 0, nullptr);
    if (SUCCEEDED(result)) result = management->FinishConstruct();
    if (SUCCEEDED(result)) result = management->InitializeOperation();
    if (SUCCEEDED(result)) result = management->Connect();
    CSmartPtr<IBTScpiParserRegistration> registration;
    if (SUCCEEDED(result)) result = registration.QueryFrom(static_cast<IBTScpiCommandHandler*>(this), IID_IBTScpiParserRegistration);
    const CBtString name("TEST SCPI-Parser");
    if (SUCCEEDED(result))
        result = registration->RegisterCommandTree(0, name, static_cast<ULONG>(table.size()), table.data(), this);
    CSmartPtr<IBTScpiHelpText> help;
    if (SUCCEEDED(result)) result = help.QueryFrom(static_cast<IBTScpiCommandHandler*>(this), IID_IBTScpiHelpText);
    if (SUCCEEDED(result)) {
        CBtString header("SOURce:FREQuency");
        CBtString syntax("SOURce:FREQuency[?] <num> [HZ]");
        // The arrays carry raw BSTRs taken from header and syntax, which must stay in scope until
        // SetHelpTexts returns.
        BSTR headers[] = {header};
        BSTR syntaxes[] = {syntax};
        result = help->SetHelpTexts(1, headers, 1, syntaxes);
    }
    CSmartPtr<IBTObjectRegistration> objects;
    if (SUCCEEDED(result)) result = objects.QueryFrom(pService, IID_IBTObjectRegistration);
    if (SUCCEEDED(result)) {
        // The fresh id is kept in a member because Deactivate has to unregister with the same one.
        CoCreateGuid(&m_registrationId);
        const ObjectIdentificationData data{CLSID_BtScpiParserEngine, m_registrationId, registration, name};
        result = objects->RegisterObject(&data);
    }
    // Set only after every step has succeeded; Execute reports errors through this pointer and
    // Deactivate unregisters through it.
    if (SUCCEEDED(result)) m_pService = pService;
    return result;
}

HRESULT ScpiTestComponent::Deactivate() {
    CSmartPtr<IBTObjectRegistration> objects;
    HRESULT result = objects.QueryFrom(m_pService, IID_IBTObjectRegistration);
    if (SUCCEEDED(result)) result = objects->UnregisterObject(m_registrationId, -1);
    m_pService.Release();
    CSmartPtr<IBTComponentManagement> management;
    // From here the steps mirror Activate in reverse: Disconnect answers Connect, and
    // ReleaseReferences comes last as PutReferences came first.
    if (SUCCEEDED(result)) result = management.QueryFrom(m_pEngine, IID_IBTComponentManagement);
    if (SUCCEEDED(result)) result = management->Disconnect();
    if (SUCCEEDED(result)) result = management->ReleaseOperation();
    if (SUCCEEDED(result)) result = management->StartDestruct();
    if (SUCCEEDED(result)) result = management->ReleaseReferences();
    return result;
}

HRESULT ScpiTestComponent::Execute(ULONG udwCommandID, VARIANT_BOOL bQueryFlag, LONG* sdwSuffixes,
                                   ULONG udwParameterCount, BT_SCPI_PARAMETER* pParameters, BSTR bstrDevDepInfo,
                                   IBTScpiOutputBuffer* pIOutputBuffer) {
    // fetch_add returns the count before this call, so 0 means nothing else was running. If one
    // call is still inside, it returns 1 and this one counts as overlapping.
    if (m_runningCalls.fetch_add(1) != 0) ++m_overlappingCalls;
    // Lowers the running count on every way out, including the early returns below.
    struct Leave {
        std::atomic<int>& running;
        ~Leave() { --running; }
    } leave{m_runningCalls};
    RecordedCall call;
    call.commandId = udwCommandID;
    call.bQuery = bQueryFlag != VARIANT_FALSE;
    // Copies all ten entries whatever the command uses, so the caller must pass an array of at
    // least ten.
    std::copy(sdwSuffixes, sdwSuffixes + call.suffixes.size(), call.suffixes.begin());
    call.devDepInfo = com::utf8FromBstr(bstrDevDepInfo);
    for (ULONG i = 0; i < udwParameterCount; ++i) {
        const BT_SCPI_PARAMETER& parameter = pParameters[i];
        RecordedParameter recorded;
        recorded.type = parameter.eParamType;
        recorded.subServiceId = parameter.udwSubServiceID;
        // The length decides what is copied, so the text needs no terminator and may contain zero
        // bytes.
        recorded.text.assign(reinterpret_cast<const char*>(parameter.uchAsciiBuf), parameter.udwAsciiBufLen);
        recorded.suffixId = parameter.udwSuffixID;
        recorded.bDefaultUnit = parameter.bIsDefaultUnit != VARIANT_FALSE;
        if (parameter.pIBlockData != nullptr) {
            const BYTE* data = nullptr;
            ULONG length = 0;
            parameter.pIBlockData->GetBlockData(&data, &length);
            recorded.block.assign(reinterpret_cast<const char*>(data), length);
        }
        call.parameters.push_back(std::move(recorded));
    }
    m_calls.push_back(std::move(call));

    // A set error wins over a set answer: the call is already recorded, nothing is written to the
    // output buffer, and S_OK is returned because the failure travels through the queue.
    if (const auto error = m_errors.find(udwCommandID); error != m_errors.end()) {
        CSmartPtr<IBTScpiErrorQueue> queue;
        if (SUCCEEDED(queue.QueryFrom(m_pService, IID_IBTScpiErrorQueue))) queue->ReportError(error->second, bstrDevDepInfo);
        return S_OK;
    }
    if (bQueryFlag != VARIANT_FALSE) {
        const auto answer = m_answers.find(udwCommandID);
        // Without an entry, a query for command 12 answers "12".
        const std::string text = answer != m_answers.end() ? answer->second : std::to_string(udwCommandID);
        ULONG written = 0;
        return pIOutputBuffer->WriteBytes(static_cast<ULONG>(text.size()), reinterpret_cast<const BYTE*>(text.data()),
                                          &written);
    }
    return S_OK;
}

HRESULT ScpiTestComponent::note(const char* operation) {
    m_deviceCalls.emplace_back(operation);
    return S_OK;
}

HRESULT ScpiTestComponent::Calibrate(LONG* piResult) {
    note("Calibrate");
    *piResult = m_calibrationResult;
    return S_OK;
}

HRESULT ScpiTestComponent::Selftest(VARIANT_BOOL* pvtbSuccess) {
    note("Selftest");
    // Writes only in the failing case; otherwise the value the caller put there stands.
    if (m_bSelftestFails) *pvtbSuccess = VARIANT_FALSE;
    return S_OK;
}

HRESULT ScpiTestComponent::GetDeviceOptions(BSTR* pbsDeviceOptions) {
    note("GetDeviceOptions");
    *pbsDeviceOptions = com::bstrFromUtf8(m_options);
    return S_OK;
}

namespace {

std::string takeResponses(IBTScpiClientContext* pContext) {
    ULONG length = 0;
    pContext->GetResponseLength(&length);
    std::string response(length, '\0');
    ULONG read = 0;
    pContext->ReadResponse(length, reinterpret_cast<BYTE*>(response.data()), &read);
    // Cuts the string to the bytes actually read, in case fewer arrived than were announced.
    response.resize(read);
    return response;
}

}  // namespace

std::string Exchange(IBTScpiClientContext* pContext, std::string_view bytes) {
    pContext->Input(static_cast<ULONG>(bytes.size()), reinterpret_cast<const BYTE*>(bytes.data()));
    return takeResponses(pContext);
}

void FeedInPieces(IBTScpiClientContext* pContext, const std::uint8_t* data, std::size_t size) {
    // Pieces are 1 to 64 bytes long. A first byte of 0x45 is 69, and 69 % 64 + 1 gives 6; 0xC5
    // gives 6 too, but with bit 7 set. That byte is also sent as data.
    const std::size_t piece = size > 0 ? std::size_t{1} + data[0] % 64 : 1;
    const bool bInTurns = size > 0 && (data[0] & 0x80) != 0;
    for (std::size_t offset = 0; offset < size; offset += piece) {
        // The last piece takes what is left: 20 bytes in pieces of 6 go out as 6, 6, 6 and 2.
        const std::size_t length = std::min(piece, size - offset);
        if (!bInTurns) {
            Exchange(pContext, std::string_view(reinterpret_cast<const char*>(data) + offset, length));
            continue;
        }
        // Responses are drained after each message that ran, until ExecuteNext returns something
        // other than S_OK.
        pContext->Queue(static_cast<ULONG>(length), data + offset, nullptr);
        while (pContext->ExecuteNext(nullptr) == S_OK) takeResponses(pContext);
    }
}

}  // namespace scpitest
