/*
 * Wraps a parser management service so that each client context it hands out forwards its calls to
 * a real one and notes what was queued and run. The contexts share the recorder's single turn list
 * and each carries the number it got at creation. Queue and ExecuteNext call the real context
 * first and then Note, so a turn shows the count left after the call. The counting functions read
 * that list afterwards to tell how clients took turns.
 */
#include "ScpiTurnRecorder.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "generator/BtQueryInterface.h"

namespace scpitest {
namespace {

// Of the bytes queued at once, as many are kept as tell a test's line from the others.
constexpr std::size_t kKeptBytes = 1024;

class RecordingContext final : public IBTScpiClientContext, public com::RefCounted {
public:
    RecordingContext(ScpiTurnRecorder* pRecorder, IBTScpiClientContext* pContext, int client)
        : m_pRecorder(pRecorder), m_pContext(pContext), m_client(client) {}

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        return BtAnswerQueryInterface(riid, ppv, {{IID_IBTScpiClientContext, static_cast<IBTScpiClientContext*>(this)}});
    }
    COM_REFCOUNT_METHODS()

    HRESULT Input(ULONG uLength, const BYTE* pData) override { return m_pContext->Input(uLength, pData); }
    HRESULT GetResponseLength(ULONG* puLength) override { return m_pContext->GetResponseLength(puLength); }
    HRESULT ReadResponse(ULONG uMax, BYTE* pBuffer, ULONG* puRead) override {
        return m_pContext->ReadResponse(uMax, pBuffer, puRead);
    }
    HRESULT Queue(ULONG uLength, const BYTE* pData, ULONG* puWaiting) override {
        // The count goes to a local first, because the turn needs it even when the caller passes
        // null for puWaiting.
        ULONG waiting = 0;
        const HRESULT result = m_pContext->Queue(uLength, pData, &waiting);
        const std::string_view bytes(reinterpret_cast<const char*>(pData), uLength);
        // The turn is noted whatever result the real context gave, so a refused queueing appears
        // in the list as well.
        m_pRecorder->Note({ScpiTurn::Kind::Queued, m_client, std::string(bytes.substr(0, kKeptBytes)), waiting});
        if (puWaiting != nullptr) *puWaiting = waiting;
        return result;
    }
    HRESULT ExecuteNext(ULONG* puWaiting) override {
        ULONG waiting = 0;
        const HRESULT result = m_pContext->ExecuteNext(&waiting);
        // Only S_OK makes a turn. Any other answer, including another success code such as
        // S_FALSE, is passed on without one.
        if (result == S_OK) m_pRecorder->Note({ScpiTurn::Kind::Executed, m_client, {}, waiting});
        if (puWaiting != nullptr) *puWaiting = waiting;
        return result;
    }

private:
    CSmartPtr<ScpiTurnRecorder> m_pRecorder;
    CSmartPtr<IBTScpiClientContext> m_pContext;
    int m_client;
};

}  // namespace

ScpiTurnRecorder* ScpiTurnRecorder::Create(IBTScpiParserManagement* pService) {
    return new ScpiTurnRecorder(pService);
}

HRESULT ScpiTurnRecorder::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTScpiParserManagement, static_cast<IBTScpiParserManagement*>(this)}});
}

HRESULT ScpiTurnRecorder::CreateClientContext(IBTScpiClientContext** ppContext) {
    if (ppContext == nullptr) return E_POINTER;
    *ppContext = nullptr;
    CSmartPtr<IBTScpiClientContext> context;
    // The real context is made before a number is taken, so a failed creation leaves no gap in the
    // client numbers.
    const HRESULT result = m_pService->CreateClientContext(&context);
    if (FAILED(result)) return result;
    int client = 0;
    {
        std::lock_guard lock(m_lock);
        client = m_contexts++;
    }
    *ppContext = new RecordingContext(this, context, client);
    return S_OK;
}

void ScpiTurnRecorder::Note(ScpiTurn turn) {
    std::lock_guard lock(m_lock);
    // Contexts on different threads may end up here together; the list order is the order in which
    // they got the lock.
    m_turns.push_back(std::move(turn));
}

std::vector<ScpiTurn> ScpiTurnRecorder::GetTurns() const {
    std::lock_guard lock(m_lock);
    // The copy is made under the lock, so a test can walk it while the front end goes on adding
    // turns.
    return m_turns;
}

std::size_t ScpiTurnRecorder::CountExecuted(int client) const {
    std::lock_guard lock(m_lock);
    return static_cast<std::size_t>(std::count_if(m_turns.begin(), m_turns.end(), [&](const ScpiTurn& turn) {
        return turn.kind == ScpiTurn::Kind::Executed && turn.client == client;
    }));
}

int ScpiTurnRecorder::FindClient(const std::string& bytes) const {
    std::lock_guard lock(m_lock);
    // Stored bytes end at kKeptBytes, so a longer search text can match nothing.
    const auto found = std::find_if(m_turns.begin(), m_turns.end(), [&](const ScpiTurn& turn) {
        return turn.kind == ScpiTurn::Kind::Queued && turn.bytes == bytes;
    });
    return found != m_turns.end() ? found->client : -1;
}

int LinesOfOthersWhileWaiting(const std::vector<ScpiTurn>& turns, const std::string& bytes) {
    const auto queued = std::find_if(turns.begin(), turns.end(), [&](const ScpiTurn& turn) {
        return turn.kind == ScpiTurn::Kind::Queued && turn.bytes == bytes;
    });
    if (queued == turns.end()) return -1;
    // The client's first execution after the queueing is taken as this line's, so the client must
    // have no older line waiting. With client 0 queueing the line, client 1 executing twice and
    // client 0 executing next, the count is 2.
    const auto executed = std::find_if(queued, turns.end(), [&](const ScpiTurn& turn) {
        return turn.kind == ScpiTurn::Kind::Executed && turn.client == queued->client;
    });
    if (executed == turns.end()) return -1;
    return static_cast<int>(std::count_if(queued, executed, [&](const ScpiTurn& turn) {
        return turn.kind == ScpiTurn::Kind::Executed && turn.client != queued->client;
    }));
}

}  // namespace scpitest
