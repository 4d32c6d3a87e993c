/*
 * Hands a heap record to a worker thread and frees it on each path where the post fails or the
 * message is dropped, which also releases whoever waits on its event.
 */
#include "WorkerCommand.h"

#include "win32/Sync.h"

namespace {

// Frees a record whose message was dropped undelivered (its thread ended first).
void freeDropped(UINT message, WPARAM, LPARAM lParam) {
    // Other messages may carry something else in lParam, so only this one is cast.
    if (message == WM_WORKER_COMMAND) FreeWorkerCommand(reinterpret_cast<WorkerCommand*>(lParam));
}

}  // namespace

WorkerCommand* NewWorkerCommand(LONG iType, HANDLE hCompletion, LONG a, LONG b, LONG c) {
    return new WorkerCommand{iType, hCompletion, a, b, c};
}

void FreeWorkerCommand(WorkerCommand* pRecord) {
    if (pRecord == nullptr) return;
    // Must precede the delete, as the handle is read from the record.
    if (pRecord->hCompletion != nullptr) SetEvent(pRecord->hCompletion);
    delete pRecord;
}

bool PostWorkerCommand(DWORD threadId, WorkerCommand* pRecord) {
    if (pRecord == nullptr) return false;
    // Thread id 0 counts as a failed post.
    if (threadId != 0 &&
        PostThreadMessageOwned(threadId, WM_WORKER_COMMAND, 0, reinterpret_cast<LPARAM>(pRecord), freeDropped))
        return true;
    FreeWorkerCommand(pRecord);
    return false;
}
