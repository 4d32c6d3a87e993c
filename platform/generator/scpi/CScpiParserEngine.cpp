/*
 * Holds one registration, a command tree with its handler, and runs parsed units against it.
 * ExecuteUnit resolves the header in the tree, builds the parameters, calls the handler and turns
 * the outcome into a SCPI error number. m_lock guards the registration pointer and the help lines
 * but is not held while a handler executes: the call works on its own shared pointer, so the
 * registration may be replaced or dropped meanwhile. A static registrar enters the class in the
 * class registry during static initialization.
 */
#include "generator/scpi/CScpiParserEngine.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "com/ClassRegistry.h"
#include "generator/CBtString.h"
#include "generator/CSmartPtr.h"
#include "generator/scpi/ScpiErrors.h"
#include "win32/Module.h"

namespace {

// One record for all engines, built on first use.
CCoClassData& engineClassData() {
    static CCoClassData data("1.0.0.0", CLSID_BtScpiParserEngine, "ScpiParserEngine", GUID_NULL, "", "");
    return data;
}

const com::ClassRegistrar kEngineClass([] {
    com::ClassRegistration registration;
    registration.clsid = CLSID_BtScpiParserEngine;
    registration.getClassObject = [](REFIID iid, void** ppv) {
        return com::AggregatableClassFactory<CScpiParserEngine>::instance().QueryInterface(iid, ppv);
    };
    registration.module = thisModule();
    registration.registryInfo.typeName = "ScpiParserEngine Class";
    registration.registryInfo.threadingModel = "Free";
    return registration;
}());

}  // namespace

// Runs when the last holder lets go, which can be an ExecuteUnit that outlasted the replacement of
// its registration.
CScpiParserEngine::Registration::~Registration() {
    if (bCounted && pHandler != nullptr) pHandler->Release();
}

CScpiParserEngine::CScpiParserEngine(IUnknown* pOuter) : com::Aggregatable(pOuter), m_objectData(&engineClassData()) {
    m_objectData.SetName(CBtString("ScpiParserEngine"));
    SetObjectData(&m_objectData);
    SetMember(controllingUnknown());
}

CScpiParserEngine::~CScpiParserEngine() {
    m_pRegistration.reset();
    // The object data are a member and are destroyed before the base class, so the base has to
    // drop its pointer first.
    SetObjectData(nullptr);
}

IUnknown* CScpiParserEngine::findOwnInterface(REFIID riid) {
    if (riid == IID_IBTComponentManagement) return static_cast<IBTComponentManagement*>(this);
    if (riid == IID_IBTScpiParserRegistration) return static_cast<IBTScpiParserRegistration*>(this);
    if (riid == IID_IBTScpiHelpText) return static_cast<IBTScpiHelpText*>(this);
    return nullptr;
}

std::shared_ptr<const CScpiParserEngine::Registration> CScpiParserEngine::current() const {
    std::lock_guard lock(m_lock);
    return m_pRegistration;
}

HRESULT CScpiParserEngine::RegisterCommandTree(LONG, BSTR bsName, ULONG uTableSize, const BYTE* pNodeTable,
                                               IBTScpiCommandHandler* pHandler) {
    if (pNodeTable == nullptr || pHandler == nullptr) return E_POINTER;
    try {
        std::shared_ptr<const CScpiCommandTree> tree = CScpiCommandTree::Create(pNodeTable, uTableSize);
        if (!tree) return E_INVALIDARG;
        auto registration = std::make_shared<Registration>();
        registration->name = com::utf8FromBstr(bsName);
        registration->tree = std::move(tree);
        registration->pHandler = pHandler;
        // The aggregating component owns this engine: a counted reference to it would keep both alive.
        CSmartPtr<IUnknown> identity;
        // COM promises one address per object for IUnknown alone, so the handler is compared with
        // the aggregating object by that interface.
        identity.QueryFrom(pHandler, IID_IUnknown);
        registration->bCounted = identity.GetInterfacePtr() != controllingUnknown();
        if (registration->bCounted) pHandler->AddRef();
        // Declared before the lock and so destroyed after its release: dropping the old
        // registration may call the handler's Release, and code there that called back into the
        // engine would block on m_lock.
        std::shared_ptr<const Registration> previous;
        std::lock_guard lock(m_lock);
        previous = std::exchange(m_pRegistration, std::move(registration));
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// S_FALSE means that nothing was registered; the help texts are cleared either way. As in
// RegisterCommandTree, the old registration is let go after the lock.
HRESULT CScpiParserEngine::UnregisterCommandTree() {
    std::shared_ptr<const Registration> previous;
    std::lock_guard lock(m_lock);
    m_headerLines.clear();
    m_syntaxLines.clear();
    previous = std::exchange(m_pRegistration, nullptr);
    return previous ? S_OK : S_FALSE;
}

HRESULT CScpiParserEngine::GetParserName(BSTR* pbsName) {
    if (pbsName == nullptr) return E_POINTER;
    // Without a registration the name comes back empty, still with S_OK.
    const std::shared_ptr<const Registration> registration = current();
    *pbsName = com::bstrFromUtf8(registration ? registration->name : std::string());
    return S_OK;
}

// S_FALSE says that the header is not in this tree or that no tree is registered; S_OK says that
// the unit was dealt with, and *plScpiError tells how. The HRESULT has to be tested first, for
// after a failure code *plScpiError does not give the unit's outcome.
HRESULT CScpiParserEngine::ExecuteUnit(const ScpiProgramUnit* pUnit, IBTScpiOutputBuffer* pOutput,
                                       LONG* plScpiError) {
    if (pUnit == nullptr || plScpiError == nullptr) return E_POINTER;
    *plScpiError = scpi_error::kUndefinedHeader;
    try {
        const std::shared_ptr<const Registration> registration = current();
        if (!registration) return S_FALSE;
        CScpiCommandTree::Command command;
        int error = registration->tree->Resolve(*pUnit, command);
        if (error == scpi_error::kUndefinedHeader) return S_FALSE;
        *plScpiError = error;
        if (error != scpi_error::kNoError) return S_OK;

        std::vector<BT_SCPI_PARAMETER> parameters(pUnit->parameterCount);
        error = registration->tree->BuildParameters(*pUnit, command, parameters.data());
        if (error != scpi_error::kNoError) {
            CScpiCommandTree::ReleaseParameters(parameters.data(), pUnit->parameterCount);
            *plScpiError = error;
            return S_OK;
        }
        LONG suffixes[kScpiSuffixCount];
        std::copy(std::begin(command.suffixes), std::end(command.suffixes), suffixes);
        // Each byte becomes one UTF-16 unit, which suits the ASCII that CScpiMessageReader accepts
        // in a header.
        const CBtString devDepInfo(std::u16string(pUnit->header.begin(), pUnit->header.end()));
        const HRESULT executed = registration->pHandler->Execute(
            command.commandId, command.bQuery ? VARIANT_TRUE : VARIANT_FALSE, suffixes, pUnit->parameterCount,
            parameters.empty() ? nullptr : parameters.data(), devDepInfo, pOutput);
        CScpiCommandTree::ReleaseParameters(parameters.data(), pUnit->parameterCount);
        // The handler's own HRESULT goes no further: whatever failure it returns, the caller gets
        // kExecutionError.
        if (FAILED(executed)) *plScpiError = scpi_error::kExecutionError;
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT CScpiParserEngine::GetHeaderCount(ULONG* puCount) {
    if (puCount == nullptr) return E_POINTER;
    std::lock_guard lock(m_lock);
    *puCount = static_cast<ULONG>(m_headerLines.size());
    return S_OK;
}

// The caller holds m_lock, for lines is one of the guarded vectors. The BSTR is a fresh copy that
// the receiver frees with SysFreeString.
HRESULT CScpiParserEngine::copyLine(const std::vector<std::u16string>& lines, ULONG uIndex, BSTR* pbsLine) {
    if (pbsLine == nullptr) return E_POINTER;
    *pbsLine = nullptr;
    if (uIndex >= lines.size()) return E_INVALIDARG;
    *pbsLine = SysAllocStringLen(lines[uIndex].data(), static_cast<UINT>(lines[uIndex].size()));
    return *pbsLine != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT CScpiParserEngine::GetHeaderLine(ULONG uIndex, BSTR* pbsLine) {
    std::lock_guard lock(m_lock);
    return copyLine(m_headerLines, uIndex, pbsLine);
}

HRESULT CScpiParserEngine::GetSyntaxLine(ULONG uIndex, BSTR* pbsLine) {
    std::lock_guard lock(m_lock);
    return copyLine(m_syntaxLines, uIndex, pbsLine);
}

HRESULT CScpiParserEngine::SetHelpTexts(ULONG uHeaderCount, BSTR* pHeaderLines, ULONG uSyntaxCount,
                                        BSTR* pSyntaxLines) {
    if (uHeaderCount > kMaxHelpLines || uSyntaxCount > kMaxHelpLines) return E_INVALIDARG;
    if ((uHeaderCount > 0 && pHeaderLines == nullptr) || (uSyntaxCount > 0 && pSyntaxLines == nullptr))
        return E_POINTER;
    try {
        const auto copy = [](ULONG count, BSTR* lines) {
            std::vector<std::u16string> copied;
            copied.reserve(count);
            for (ULONG i = 0; i < count; ++i) copied.emplace_back(com::bstrView(lines[i]));
            return copied;
        };
        // Both copies are complete before the lock is taken, so that running out of memory leaves
        // the old texts in place and no reader finds new headers beside old syntax lines.
        std::vector<std::u16string> headers = copy(uHeaderCount, pHeaderLines);
        std::vector<std::u16string> syntaxes = copy(uSyntaxCount, pSyntaxLines);
        std::lock_guard lock(m_lock);
        m_headerLines = std::move(headers);
        m_syntaxLines = std::move(syntaxes);
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CScpiParserEngine::DoDisconnect() {
    // The result is ignored, since S_FALSE just means that there was nothing to drop.
    UnregisterCommandTree();
    return CEComponentManagement<CBComponentManagement>::DoDisconnect();
}
