/*
 * Owns the process's one board and the mutex that guards it, and makes each driver call a scope
 * that holds that mutex. The call is logged whether or not it may act. Binding is a separate
 * atomic flag, switched by the callbacks handed to PavexCommon.
 */
#include "CBoardCall.h"

#include <atomic>
#include <memory>
#include <utility>

#include "generator/CBtString.h"
#include "generator/PavexCommon.h"
#include "generator/ServiceInterfaces.h"

namespace {

std::mutex g_lock;
std::unique_ptr<CBoardModel> g_board;
std::atomic<bool> g_bound{false};

// The functions belong to the adapter "Pci" only.
void bindToAdapter(IBTDriverAdapterControl* pAdapter) {
    BSTR name = nullptr;
    if (pAdapter == nullptr || FAILED(pAdapter->GetAdapterName(&name))) return;
    CBtString adapterName;
    adapterName.Attach(name);
    if (adapterName == CBtString(kPciAdapterName)) g_bound = true;
}

void unbind() { g_bound = false; }

// Installed as the library loads, so starting the product binds the functions wherever they are linked.
const bool g_installed = [] {
    PavexCommon::SetDriverBinding(bindToAdapter, unbind);
    return true;
}();

}  // namespace

namespace orlix_detail {

std::unique_lock<std::mutex> LockBoard() { return std::unique_lock(g_lock); }

CBoardModel& LockedBoard() {
    if (!g_board) g_board = std::make_unique<CBoardModel>();
    return *g_board;
}

void ReplaceBoard() {
    // References got from LockedBoard dangle from here on.
    g_board.reset();
    g_board = std::make_unique<CBoardModel>();
}

bool Bound() { return g_bound; }

}  // namespace orlix_detail

CBoardCall::CBoardCall(const char* pszFunction, std::string arguments)
    : m_lock(g_lock), m_board(orlix_detail::LockedBoard()) {
    // Read once, so the log entry and the decision agree even if the binding changes meanwhile.
    const bool bound = g_bound;
    if (m_board.log.size() == CBoardModel::kLogLimit) m_board.log.pop_front();
    m_board.log.push_back({pszFunction, std::move(arguments), bound});
    m_bUsable = bound;
    const auto fault = m_board.faults.find(pszFunction);
    if (bound && fault != m_board.faults.end()) {
        m_bUsable = false;
        // A count of 2 fails two calls and is then removed; a negative count is not lowered and
        // stays. Unbound calls use up no fault.
        if (fault->second > 0 && --fault->second == 0) m_board.faults.erase(fault);
    }
}
