/*
 * Routes each command to the task stored under its application key and answers S_OK even when no
 * such task exists. CreateTasks fills the dictionary through AddTask, and ReleaseTasks empties it.
 * Commands for one key go through FindTask and swallowed, so a task's exception ends there.
 * Commands for the whole set go through forEachTask, which has no such guard. The services behind
 * PavexCommon start after the tasks are in place and are released before them.
 */
#include "CPavexCommand.h"

#include <memory>

#include "CAVGenerator.h"
#include "CBroadcastPlayer.h"
#include "CSetup.h"
#include "generator/BtError.h"
#include "generator/CBtString.h"
#include "generator/KorrinCommon.h"
#include "generator/PavexCommon.h"
#include "generator/ProjectName.h"
#include "generator/database/DbAccessResult.h"

namespace {

constexpr const char* kSource = "CPavexCommand";

// A task's failure in a routed command is none of the caller's business. A refused database access is
// thrown as a new object that the catcher owns.
template <class Call>
void swallowed(Call&& call) {
    try {
        call();
    } catch (CDbAccessResult* refusal) {
        delete refusal;
    } catch (...) {
    }
}

}  // namespace

CPavexCommand::CPavexCommand() {
    // Same capacity that m_iDictionarySize starts with, so AddTask's growth check begins in step
    // with the table.
    m_tasks.reserve(kInitialDictionarySize);
    CBtString projectName;
    if (GetProjectName(&projectName) == S_OK) KorrinCommon::SetDevice(projectName.ToUtf8().c_str());
}

CPavexCommand::~CPavexCommand() = default;

HRESULT CPavexCommand::SetServerMapper(LONG) {
    return S_OK;
}

HRESULT CPavexCommand::Activate(IBTTransactionControl* pReadControl, IBTTransactionControl* pWriteControl,
                                LONG iApplicationKey) {
    CFSoftTask* pTask = FindTask(iApplicationKey);
    if (pTask != nullptr) swallowed([&] { pTask->ActivateTask(pReadControl, pWriteControl); });
    return S_OK;
}

HRESULT CPavexCommand::Deactivate(LONG iApplicationKey) {
    CFSoftTask* pTask = FindTask(iApplicationKey);
    if (pTask != nullptr) swallowed([&] { pTask->DeactivateTask(); });
    return S_OK;
}

HRESULT CPavexCommand::Execute(TaNotificationData* pData, LONG iApplicationKey) {
    // iKey names the receiver, while the task is told the key the command came with.
    const auto foreign = [&](long iKey) {
        CFSoftTask* pTask = FindTask(iKey);
        if (pTask != nullptr) swallowed([&] { pTask->OnForeignNotification(pData, iApplicationKey); });
    };
    // Key 2099 is handled before the lookup, so a task stored under that key would not get the
    // command.
    if (iApplicationKey == kCurrentApplicationKey) {
        foreign(kAvPlayerKey);
        foreign(kAvGeneratorKey);
        return S_OK;
    }
    // The addressed task goes first, then the other player. With key 10 the generator gets
    // OnNotification, then the player gets OnForeignNotification with 10.
    CFSoftTask* pTask = FindTask(iApplicationKey);
    if (pTask != nullptr) swallowed([&] { pTask->OnNotification(pData); });
    if (iApplicationKey == kAvGeneratorKey) foreign(kAvPlayerKey);
    if (iApplicationKey == kAvPlayerKey) foreign(kAvGeneratorKey);
    return S_OK;
}

HRESULT CPavexCommand::UpdateStarted() {
    forEachTask([](CFSoftTask& task) { task.SetUpdateInProgress(true); });
    return S_OK;
}

HRESULT CPavexCommand::UpdateFinished() {
    forEachTask([](CFSoftTask& task) { task.SetUpdateInProgress(false); });
    // A second pass, so the flag is already cleared on all tasks before the first one is notified.
    // The null data means no particular notification, and a task has to accept it.
    forEachTask([](CFSoftTask& task) { task.OnNotification(nullptr); });
    if (!m_bFirstUpdateDone) {
        // Set before the pass, so OnSystemStarted is sent in one update only, even if a task
        // throws.
        m_bFirstUpdateDone = true;
        forEachTask([](CFSoftTask& task) { task.OnSystemStarted(); });
    }
    return S_OK;
}

HRESULT CPavexCommand::UpdateDisplay(LONG*, LONG) {
    return S_OK;
}

HRESULT CPavexCommand::Shutdown() {
    forEachTask([](CFSoftTask& task) { task.Shutdown(); });
    return S_OK;
}

void CPavexCommand::AddTask(CFSoftTask* pTask, long iKey) {
    if (pTask == nullptr) ThrowError("pTask == NULL", kSource, __DATE__, __LINE__, false, "", E_POINTER);
    // The entry holds its reference before the task is initialised. If a later step throws, that
    // reference is dropped and the dictionary stays unchanged.
    CTaskEntry entry{CSmartPtr<CFSoftTask>(pTask)};
    pTask->SetObjectDataReference(m_pComponent);
    pTask->Initialize(0);
    // Grows in steps of 5: 17 tasks fit at first, and adding the 18th raises the size to 22.
    if (m_tasks.size() >= m_iDictionarySize) {
        m_iDictionarySize += kDictionaryGrowth;
        m_tasks.reserve(m_iDictionarySize);
    }
    m_tasks.insert(iKey, std::move(entry));
}

CFSoftTask* CPavexCommand::FindTask(long iKey) const {
    const auto found = m_tasks.constFind(iKey);
    // The pointer is borrowed. It stays valid only while the dictionary or another holder keeps
    // its reference.
    return found == m_tasks.cend() ? nullptr : found->pTask.GetInterfacePtr();
}

void CPavexCommand::CreateTasks(IBTDriverAdapterControl* pDriverAdapterControl) {
    // Each task is counted by its dictionary entry from the start, so a task that fails to be added is
    // freed on the way out.
    const auto add = [this](CFSoftTask* pTask, long iKey) {
        const CSmartPtr<CFSoftTask> held(pTask);
        AddTask(pTask, iKey);
    };
    add(new CBroadcastPlayer, kAvPlayerKey);
    add(new CAVGenerator, kAvGeneratorKey);
    add(new CSetup, kSetupKey);
    PavexCommon::DoInitialize(pDriverAdapterControl);
}

void CPavexCommand::ReleaseTasks() {
    PavexCommon::DoRelease();
    for (CTaskEntry& entry : m_tasks) {
        // Uninitialize needs a live task, so it comes before the reference is given up.
        entry.pTask->Uninitialize();
        entry.pTask.Release();
    }
    m_tasks.clear();
}

void CPavexCommand::forEachTask(const std::function<void(CFSoftTask&)>& call) {
    // The const view keeps the implicitly shared hash from detaching. Its order is arbitrary, so
    // no task may rely on being called before another.
    for (const CTaskEntry& entry : std::as_const(m_tasks)) call(*entry.pTask);
}
