/*
 * Runs SCPI program messages against the registered parsers and holds what the messages share: the
 * status and error store, the identification, the *RST refusal and the settling check.
 * ExecuteMessage splits a message into units; a common command goes to ScpiExecuteCommonCommand,
 * another header to the built-in error query first and then to the parsers in order of
 * registration. The parser list, the texts and the check are never changed in place: a setter
 * swaps in a new object under a short lock, and a reader copies the shared pointer and works
 * without that lock. The execution lock is a separate one, held for a whole message.
 */
#include "generator/scpi/CScpiParserManagement.h"

#include <algorithm>
#include <new>
#include <thread>

#include "generator/BtQueryInterface.h"
#include "generator/scpi/CScpiClientContext.h"
#include "generator/scpi/CScpiMessageReader.h"
#include "generator/scpi/ScpiCommonCommands.h"
#include "generator/scpi/ScpiErrors.h"
#include "generator/scpi/ScpiResponseLine.h"

namespace {

// SYSTem:ERRor[:NEXT]?, which the service answers beside the registered trees; query id 0.
std::shared_ptr<const CScpiCommandTree> builtInTree() {
    const ScpiNodeRecord records[] = {
        {"SYSTem", -1, -1, 1, 1, 0, static_cast<std::int32_t>(kScpiNodeChildren)},
        {"ERRor", -1, -1, 2, 1, 0, static_cast<std::int32_t>(kScpiNodeChildren | kScpiNodeQuery)},
        {"[NEXT]", 0, -1, 0, 1, 0, static_cast<std::int32_t>(kScpiNodeQuery)},
    };
    // The records' layout is the table's on this little-endian machine.
    return CScpiCommandTree::Create(reinterpret_cast<const BYTE*>(records), sizeof records);
}

std::string identificationText(BSTR text) {
    std::string identification = com::utf8FromBstr(text);
    // The limit counts UTF-8 bytes. The loop below replaces bytes one for one, so the length stays
    // within it.
    if (identification.size() > CScpiParserManagement::kMaxIdentification)
        identification.resize(CScpiParserManagement::kMaxIdentification);
    for (char& c : identification) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and all
        // non-ASCII text would turn into blanks.
        if (static_cast<unsigned char>(c) < 0x20 || c == ';') c = ' ';  // the answer stays one response unit
    }
    return identification;
}

}  // namespace

CScpiParserManagement* CScpiParserManagement::Create() {
    return new CScpiParserManagement();
}

// The list and both texts start as default objects rather than null pointers, because their
// readers dereference them without a test. Only the settling check may be null.
CScpiParserManagement::CScpiParserManagement()
    : m_pBuiltInTree(builtInTree()),
      m_pParsers(std::make_shared<const ParserList>()),
      m_pIdentification(std::make_shared<const std::string>("Unknown,Unknown,0,0")),
      m_pResetRefusal(std::make_shared<const std::string>()) {
    m_objectData.SetName(CBtString(kScpiParserManagementName));
    SetObjectData(&m_objectData);
    m_pOutput.Attach(CScpiOutputBuffer::Create());
}

CScpiParserManagement::~CScpiParserManagement() {
    // Members are destroyed before base classes, so the base must give up its pointer to
    // m_objectData first.
    SetObjectData(nullptr);
}

HRESULT CScpiParserManagement::QueryInterface(REFIID riid, void** ppv) {
    auto* self = static_cast<IBTScpiParserManagement*>(this);
    if (std::find(std::begin(kScpiServiceReservedIids), std::end(kScpiServiceReservedIids), riid) !=
        std::end(kScpiServiceReservedIids)) {
        if (ppv == nullptr) return E_POINTER;
        self->AddRef();
        *ppv = self;  // these interfaces have IUnknown's methods only
        return S_OK;
    }
    return BtAnswerQueryInterface(riid, ppv,
                                  {{IID_IBTScpiParserManagement, self},
                                   {IID_IBTObjectRegistration, static_cast<IBTObjectRegistration*>(this)},
                                   {IID_IBTScpiErrorQueue, static_cast<IBTScpiErrorQueue*>(this)},
                                   {IID_IBTScpiIdentification, static_cast<IBTScpiIdentification*>(this)}});
}

HRESULT CScpiParserManagement::CreateClientContext(IBTScpiClientContext** ppContext) {
    if (ppContext == nullptr) return E_POINTER;
    *ppContext = CScpiClientContext::Create(this);
    return *ppContext != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT CScpiParserManagement::ReportError(LONG lCode, BSTR bsDevDepInfo) {
    // Exceptions must not cross the COM boundary, so running out of memory becomes an HRESULT.
    try {
        m_status.Report(lCode, com::utf8FromBstr(bsDevDepInfo));
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CScpiParserManagement::SetIdentification(BSTR bsIdentification) {
    try {
        // Built before the lock is taken. After the swap this pointer holds the old text, and
        // being declared before the guard it is released after the unlock.
        auto identification = std::make_shared<const std::string>(identificationText(bsIdentification));
        std::lock_guard lock(m_identificationLock);
        m_pIdentification.swap(identification);
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CScpiParserManagement::GotoRemote() {
    return changeRemoteState(&IBTScpiDeviceHandler::GotoRemote);
}

HRESULT CScpiParserManagement::GotoLocal() {
    return changeRemoteState(&IBTScpiDeviceHandler::GotoLocal);
}

// Waits for a running message to end, so the handler is never called beside one. A command handler
// must not call this on its own thread, since the mutex is not recursive. Returns S_FALSE when no
// parser brought a device handler.
HRESULT CScpiParserManagement::changeRemoteState(HRESULT (IBTScpiDeviceHandler::*change)()) {
    std::lock_guard lock(m_executionLock);
    const std::shared_ptr<const ParserList> list = parsers();
    IBTScpiDeviceHandler* handler = deviceHandler(*list);
    return handler != nullptr ? (handler->*change)() : S_FALSE;
}

// The handler registered first wins. The pointer is borrowed: it stays valid only while the caller
// holds the list it came from.
IBTScpiDeviceHandler* CScpiParserManagement::deviceHandler(const ParserList& list) {
    for (const Parser& parser : list) {
        if (parser.pDeviceHandler) return parser.pDeviceHandler;
    }
    return nullptr;
}

std::shared_ptr<const std::string> CScpiParserManagement::identification() {
    std::lock_guard lock(m_identificationLock);
    return m_pIdentification;
}

void CScpiParserManagement::SetResetRefusal(std::string reason) {
    auto refusal = std::make_shared<const std::string>(std::move(reason));
    std::lock_guard lock(m_identificationLock);
    m_pResetRefusal.swap(refusal);
}

std::shared_ptr<const std::string> CScpiParserManagement::resetRefusal() {
    std::lock_guard lock(m_identificationLock);
    return m_pResetRefusal;
}

HRESULT CScpiParserManagement::DoRegisterObject(const ObjectIdentificationData* pData) {
    Parser parser{pData->guidId, {}, {}};
    // Objects other than parsers may be registered too; they take no part in executing messages.
    if (FAILED(parser.pRegistration.QueryFrom(pData->pObject, IID_IBTScpiParserRegistration))) return S_OK;
    // A device handler is optional, so the result is not checked; deviceHandler skips entries
    // without one.
    parser.pDeviceHandler.QueryFrom(pData->pObject, IID_IBTScpiDeviceHandler);
    try {
        std::shared_ptr<const ParserList> previous;  // released after the lock
        std::lock_guard lock(m_parserLock);
        // A running message may be iterating over the published list, so a copy is extended and
        // takes its place. The new parser goes last and is asked last.
        auto extended = std::make_shared<ParserList>(*m_pParsers);
        extended->push_back(std::move(parser));
        previous = std::exchange(m_pParsers, std::move(extended));
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CScpiParserManagement::DoUnregisterObject(REFGUID guidId, LONG) {
    try {
        // The old list may hold the last reference to a parser, and releasing that runs the
        // parser's own code, which should not happen under m_parserLock.
        std::shared_ptr<const ParserList> previous;  // released after the lock
        std::lock_guard lock(m_parserLock);
        auto reduced = std::make_shared<ParserList>(*m_pParsers);
        // An unknown id removes nothing and still gives S_OK. A message already running keeps
        // using the removed parser from its own list until it ends.
        std::erase_if(*reduced, [&](const Parser& parser) { return parser.guidId == guidId; });
        previous = std::exchange(m_pParsers, std::move(reduced));
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

std::shared_ptr<const CScpiParserManagement::ParserList> CScpiParserManagement::parsers() const {
    std::lock_guard lock(m_parserLock);
    return m_pParsers;
}

void CScpiParserManagement::ExecuteMessage(std::string_view message, bool bMessageAvailable, std::size_t responseRoom,
                                           std::string& response) {
    std::lock_guard lock(m_executionLock);
    // One list serves the whole message; parsers registered meanwhile take part from the next
    // message on.
    const std::shared_ptr<const ParserList> list = parsers();
    CScpiMessageReader reader(message);
    ScpiProgramUnit unit;
    std::string unitResponse;
    // Where this message's own output begins. Anything before it belongs to earlier messages and
    // must not be joined to this one by ';'.
    std::size_t start = response.size();
    bool bDeadlocked = false;
    for (;;) {
        int error = scpi_error::kNoError;
        const CScpiMessageReader::Result read = reader.Next(unit, &error);
        if (read == CScpiMessageReader::Result::End) break;
        if (read == CScpiMessageReader::Result::Error) {
            // A unit that cannot be read ends the message, but the units before it have run and
            // their responses stay.
            m_status.Report(error, unit.header);
            break;
        }
        unitResponse.clear();
        waitWhileSettling();
        // An answer from an earlier unit of this same message counts as available too, as in
        // "*IDN?;*STB?".
        error = executeUnit(unit, *list, bMessageAvailable || response.size() > start, unitResponse);
        // Responses of the units of one message are joined by ';'.
        if (!unitResponse.empty() && !bDeadlocked) {
            // The 2 allows for a ';' and the final line feed. With room for 100 bytes and 60
            // taken, a response of 38 still fits (60 + 38 + 2 = 100), while one of 39 deadlocks.
            if (response.size() - start + unitResponse.size() + 2 > responseRoom) {
                // IEEE 488.2's way out of a deadlock: the output queue is cleared and the message goes on,
                // its further responses discarded.
                response.clear();
                // The old offset could lie past the end of the cleared string. From 0, the test
                // after the loop finds nothing and adds no line feed.
                start = 0;
                bMessageAvailable = false;
                bDeadlocked = true;
                m_status.Report(scpi_error::kQueryDeadlocked, unit.header);
            } else {
                if (response.size() > start) response += ';';
                response += unitResponse;
            }
        }
        if (error != scpi_error::kNoError) {
            m_status.Report(error, unit.header);
            if (ScpiErrorEndsMessage(error)) break;
        }
    }
    if (response.size() > start) response += '\n';
}

void CScpiParserManagement::SetSettlingCheck(SettlingCheck check) {
    // An empty function is stored as a null pointer, which waitWhileSettling takes as nothing to
    // wait for.
    auto shared = check ? std::make_shared<const SettlingCheck>(std::move(check)) : nullptr;
    std::shared_ptr<const SettlingCheck> previous;  // released after the lock
    std::lock_guard lock(m_settlingLock);
    previous = std::exchange(m_pSettlingCheck, std::move(shared));
}

void CScpiParserManagement::waitWhileSettling() {
    std::shared_ptr<const SettlingCheck> check;
    {
        // Only the pointer is copied under the lock. The check runs outside it, so
        // SetSettlingCheck never waits for a settling instrument; a replaced check may still be
        // polled until this wait ends.
        std::lock_guard lock(m_settlingLock);
        check = m_pSettlingCheck;
    }
    if (!check) return;
    constexpr auto kPoll = std::chrono::milliseconds(10);
    // When the time is up the unit runs anyway, and no error is reported.
    const auto end = std::chrono::steady_clock::now() + kMaxSettlingWait;
    while ((*check)() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(kPoll);
}

int CScpiParserManagement::executeUnit(const ScpiProgramUnit& unit, const ParserList& list, bool bMessageAvailable,
                                       std::string& unitResponse) {
    if (!unit.bCommon) return executeTreeUnit(unit, list, unitResponse);
    // These local pointers keep both texts alive during the command, even if a setter replaces
    // them meanwhile.
    const std::shared_ptr<const std::string> text = identification();
    const std::shared_ptr<const std::string> refusal = resetRefusal();
    const ScpiCommonContext context{m_status, deviceHandler(list), *text, bMessageAvailable, *refusal};
    return ScpiExecuteCommonCommand(unit, context, unitResponse);
}

int CScpiParserManagement::executeTreeUnit(const ScpiProgramUnit& unit, const ParserList& list,
                                           std::string& unitResponse) {
    CScpiCommandTree::Command command;
    // The built-in tree comes first, so a parser cannot take over its headers. Only an undefined
    // header passes on to the parsers; any other error is final.
    const int builtIn = m_pBuiltInTree->Resolve(unit, command);
    if (builtIn != scpi_error::kUndefinedHeader) {
        if (builtIn == scpi_error::kNoError) unitResponse = m_status.PopError();
        return builtIn;
    }
    // One buffer object serves all units. It is bound to this unit's string only until Detach, and
    // the execution lock keeps other messages from using it.
    m_pOutput->Attach(&unitResponse);
    int error = scpi_error::kUndefinedHeader;
    for (const Parser& parser : list) {
        LONG parserError = scpi_error::kUndefinedHeader;
        const HRESULT executed = parser.pRegistration->ExecuteUnit(&unit, m_pOutput, &parserError);
        // S_FALSE means the header is not this parser's. The first parser to return anything else
        // settles the unit, even by failing; if all decline, the undefined header error stands.
        if (executed == S_FALSE) continue;
        error = FAILED(executed) ? scpi_error::kExecutionError : static_cast<int>(parserError);
        break;
    }
    m_pOutput->Detach();
    // A unit that failed must not leave half an answer in the output.
    if (error != scpi_error::kNoError)
        unitResponse.clear();
    else
        ScpiKeepResponseOnOneLine(unitResponse);
    return error;
}
