#pragma once
// A parser management service in front of a real one, for a front end under test: each client context it
// makes is the real one behind a recorder, and one list keeps, in order, the bytes a front end queued for
// each client and each message it ran. Tests count by it how many lines of one client ran while another's
// line waited, without looking at a clock.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "generator/CSmartPtr.h"
#include "generator/scpi/ScpiServiceInterfaces.h"

namespace scpitest {

struct ScpiTurn {
    enum class Kind { Queued, Executed };
    Kind kind;
    int client;          // in the order the contexts were made, from 0
    std::string bytes;   // Queued: the bytes (their first kilobyte)
    ULONG waiting = 0;   // the client's messages waiting afterwards
};

class ScpiTurnRecorder final : public IBTScpiParserManagement, public com::RefCounted {
public:
    // One reference for the caller.
    static ScpiTurnRecorder* Create(IBTScpiParserManagement* pService);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    HRESULT CreateClientContext(IBTScpiClientContext** ppContext) override;
    HRESULT GotoRemote() override { return m_pService->GotoRemote(); }
    HRESULT GotoLocal() override { return m_pService->GotoLocal(); }

    std::vector<ScpiTurn> GetTurns() const;
    // Lines of the client executed so far.
    std::size_t CountExecuted(int client) const;
    // The first client that queued these bytes exactly; -1 for none.
    int FindClient(const std::string& bytes) const;

    // Called by the recording contexts.
    void Note(ScpiTurn turn);

private:
    explicit ScpiTurnRecorder(IBTScpiParserManagement* pService) : m_pService(pService) {}

    CSmartPtr<IBTScpiParserManagement> m_pService;
    mutable std::mutex m_lock;
    int m_contexts = 0;
    std::vector<ScpiTurn> m_turns;
};

// Lines of other clients run between the line of the client queued as `bytes` and its execution; -1 when
// either is missing.
int LinesOfOthersWhileWaiting(const std::vector<ScpiTurn>& turns, const std::string& bytes);

}  // namespace scpitest
