#pragma once
// The command record of the worker thread: allocated by the poster, freed by the worker (or by the poster
// when the post fails, or by the queue when the worker's thread ends before it is taken). Freeing
// signals the record's completion event, if it has one. It travels as the lParam of thread message 1075.

#include "win32/Handles.h"
#include "win32/Messages.h"

constexpr UINT WM_WORKER_COMMAND = WM_USER + 51;  // 1075; thread messages below it are no commands

enum : LONG {
    kWorkerDropped = 0,  // a later equal record will be served in its place
    kWorkerQuit = 1,
    kWorkerTick = 2,
    kWorkerCommand = 3,
};

struct WorkerCommand {
    LONG iType;
    HANDLE hCompletion;  // signalled when the record is freed; may be null
    LONG a;
    LONG b;
    LONG c;
};
// Twenty bytes where a handle has 32 bits, as the record had on its original platform.
static_assert(sizeof(void*) != 4 || sizeof(WorkerCommand) == 20, "the command record has 20 bytes");

WorkerCommand* NewWorkerCommand(LONG iType, HANDLE hCompletion, LONG a, LONG b, LONG c);
// Signals the completion event and frees the record; null is ignored.
void FreeWorkerCommand(WorkerCommand* pRecord);
// Posts the record to the thread; when that fails, the record is freed here. False when not posted.
bool PostWorkerCommand(DWORD threadId, WorkerCommand* pRecord);
