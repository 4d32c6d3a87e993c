#pragma once
// One driver call on the process's board: holds the board's lock for the call, logs it, and tells
// whether it may act (bound, no injected fault). The board is made on first use.

#include <mutex>
#include <string>

#include "CBoardModel.h"

class CBoardCall {
public:
    CBoardCall(const char* pszFunction, std::string arguments);
    CBoardCall(const CBoardCall&) = delete;
    CBoardCall& operator=(const CBoardCall&) = delete;

    // False: the function does nothing and returns its failure value.
    bool Usable() const { return m_bUsable; }
    CBoardModel& Board() { return m_board; }

private:
    std::unique_lock<std::mutex> m_lock;
    CBoardModel& m_board;
    bool m_bUsable = false;
};

// The board under its lock, for the test access of OrlixBoard.h.
namespace orlix_detail {
std::unique_lock<std::mutex> LockBoard();
// With the lock of LockBoard held.
CBoardModel& LockedBoard();
void ReplaceBoard();  // with the lock held
bool Bound();
}  // namespace orlix_detail
