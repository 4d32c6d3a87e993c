#pragma once
// The command interface of PavexFSoft and the dictionary of its application tasks. Every command names an
// application by its key (2030 AV player, 10 AV generator, 300 setup) and is passed to that task; key 2099
// is the change of the current application, which both players hear about.
//
// Activate, Deactivate and Execute never fail because of a task: whatever a task throws is dropped. An
// error inside UpdateStarted, UpdateFinished or Shutdown leaves the loop over the tasks there and reaches
// the traced wrapper that the component puts around this class.
//
// The dictionary has no lock: it is filled in Connect and emptied in Disconnect, and the commands read it
// only between the two.

#include <QMultiHash>

#include <functional>

#include "CFSoftTask.h"
#include "generator/CSmartPtr.h"
#include "generator/ServiceInterfaces.h"
#include "generator/componentshell/CEFSoftCommand.h"

class CPavexCommand : public CBFSoftCommand {
public:
    static constexpr long kAvPlayerKey = 2030;
    static constexpr long kAvGeneratorKey = 10;
    static constexpr long kSetupKey = 300;
    static constexpr long kCurrentApplicationKey = 2099;
    static constexpr qsizetype kInitialDictionarySize = 17;
    static constexpr qsizetype kDictionaryGrowth = 5;

    // Names the device after the project (string 100 of this library).
    CPavexCommand();
    ~CPavexCommand() override;
    CPavexCommand(const CPavexCommand&) = delete;
    CPavexCommand& operator=(const CPavexCommand&) = delete;

    // The component whose object data the tasks share; set during the component's final construction.
    void SetComponent(CObjectDataReferenceBase* pComponent) { m_pComponent = pComponent; }

    HRESULT SetServerMapper(LONG iServerMapper) override;
    HRESULT Activate(IBTTransactionControl* pReadControl, IBTTransactionControl* pWriteControl,
                     LONG iApplicationKey) override;
    HRESULT Deactivate(LONG iApplicationKey) override;
    HRESULT Execute(TaNotificationData* pData, LONG iApplicationKey) override;
    HRESULT UpdateStarted() override;
    HRESULT UpdateFinished() override;
    HRESULT UpdateDisplay(LONG* pBitmap, LONG iCount) override;
    HRESULT Shutdown() override;

    // Takes a reference on the task, gives it the component's object data, initialises it and keeps it
    // under the key. A null task raises "pTask == NULL"; no component, "pCoClassInfo == NULL".
    void AddTask(CFSoftTask* pTask, long iKey);
    // The task inserted last under the key, or null.
    CFSoftTask* FindTask(long iKey) const;
    // The AV player, the AV generator and the setup task, then the product's services on the adapter.
    void CreateTasks(IBTDriverAdapterControl* pDriverAdapterControl);
    // The product's services first, then every task uninitialised and released; the dictionary is empty.
    void ReleaseTasks();

    qsizetype TaskCount() const { return m_tasks.size(); }
    qsizetype DictionarySize() const { return m_iDictionarySize; }
    bool IsFirstUpdateDone() const { return m_bFirstUpdateDone; }

private:
    struct CTaskEntry {
        CSmartPtr<CFSoftTask> pTask;
    };

    void forEachTask(const std::function<void(CFSoftTask&)>& call);

    CObjectDataReferenceBase* m_pComponent = nullptr;
    bool m_bFirstUpdateDone = false;
    QMultiHash<long, CTaskEntry> m_tasks;
    qsizetype m_iDictionarySize = kInitialDictionarySize;
};
