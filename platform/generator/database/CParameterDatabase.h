#pragma once
// One parameter database: its description, the committed state, the serialisation of writers, the sinks
// and the notification thread. Several databases live in one process, each registered under its name so
// that an alias of one can stand for a group of another.
//
// The committed state is immutable once published; a transaction reads the state it started from plus
// its own writes, and a commit publishes a new state, so readers never wait for writers.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CDbNotificationQueue.h"
#include "CDbState.h"
#include "DatabaseDescription.h"
#include "DatabaseInterfaces.h"

class CDbTransaction;
class CDbTransactionControl;
class CParameterDatabase;

// Who holds or waits for the writers of databases: one per write transaction, shared by the parts of it
// that work in other databases. Guarded by the writers' lock of the process.
struct CDbWriterIdentity {
    CParameterDatabase* waitingFor = nullptr;
    std::thread::id thread = std::this_thread::get_id();  // the thread that opened the transaction
};
class CDbRuleSet;
namespace BtParameter {
class CParFunction;
}

class CParameterDatabase final : public IBTDatabaseGroupNavigation {
public:
    // A new database (one reference for the caller); null with a message when the description or one of
    // its rules cannot be used, or when a database of the same name exists (aliases find databases by
    // name).
    static CParameterDatabase* Create(const CDatabaseDescription& description, std::string& error);
    static CParameterDatabase* Load(const std::string& filePath, std::string& error);
    // The database registered under the name, with a reference for the caller; null when there is none.
    static CParameterDatabase* Find(const std::string& name);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override { return ++m_references; }
    // The last reference leaves the registry under its lock, so that Find never hands out a database
    // that is going.
    ULONG Release() override;
    CParameterDatabase* GetDatabase() override { return this; }

    const std::string& Name() const { return m_description.name; }
    // Both controls; the navigation itself answers IID_IBTTransactionControl with the write control.
    IBTTransactionControl* ReadControl() const;
    IBTTransactionControl* WriteControl() const;

    // The database and its own path for a path that may begin with an alias (no reference added).
    std::pair<CParameterDatabase*, std::string> Resolve(const std::string& path);
    // Throws InvalidObjectIndex for an unknown path of this database.
    const CParDescription& Describe(const std::string& ownPath) const;
    // The parameter's place in the states; throws InvalidObjectIndex for an unknown path.
    size_t IndexOf(const std::string& ownPath) const;

    // Converts between units with the plug-ins' conversions and the built-in prefixes.
    bool ConvertUnit(IBTDatabaseTransaction* transaction, double& value, const std::string& fromUnit,
                     const std::string& toUnit) const;

    // The parameter function that fills a string parameter of this database, or null.
    BtParameter::CParFunction* Function(const std::string& ownPath) const;

    long Advise(IBTTaNotificationSink* sink, long clientCookie);
    // A plain sink is told after each commit that wrote the watched parameter, a parameter of the watched
    // group (a path ending in ':') or, when nothing is watched, anything. A path through an alias to
    // another database watches there. Throws InvalidObjectIndex for a path that leads nowhere.
    long Advise(IBTNotificationSink* sink, long clientCookie, const std::string& watched);
    // Removes the sinks of both kinds registered under the cookie and tells each.
    void Unadvise(long clientCookie);

    // Used by the transactions.
    std::shared_ptr<const CDbState> CurrentState();
    // Waits until no other write transaction holds this database. Waiting would never end when the
    // holder is a transaction of the same thread, or waits, directly or through others, for a database
    // the writer holds: that is refused with ValueNotChangeable, and the refused transaction, destroyed,
    // lets the others go on.
    void AcquireWriter(CDbWriterIdentity* writer);
    void ReleaseWriter();
    // Runs the rules in the transaction; a rule's refusal is thrown.
    void RunRules(CDbTransaction& transaction);
    // Commit of one or more databases' transactions (one caller transaction and the parts of it in other
    // databases): after their rules ran, each is published, all at once for readers of the current
    // states; then the writers are handed back. Returns the notifications' sequence numbers for WaitFor.
    static std::vector<uint64_t> Publish(const std::vector<CDbTransaction*>& transactions);
    void WaitForNotification(uint64_t sequence) { m_notifications.WaitFor(sequence); }

private:
    explicit CParameterDatabase(CDatabaseDescription description);
    ~CParameterDatabase();

    std::atomic<ULONG> m_references{1};
    CDatabaseDescription m_description;
    std::unordered_map<std::string, size_t> m_indexes;
    std::vector<const CParDescription*> m_byIndex;
    std::unique_ptr<CDbRuleSet> m_rules;
    // The controls live as long as the database; their references count on the database.
    std::unique_ptr<CDbTransactionControl> m_readControl;
    std::unique_ptr<CDbTransactionControl> m_writeControl;

    std::mutex m_stateMutex;  // guards m_state and the order of commits
    std::shared_ptr<const CDbState> m_state;

    // Publishes under m_stateMutex, which the caller holds; 0 when nothing was written.
    uint64_t PublishLocked(CDbTransaction& transaction);

    CDbWriterIdentity* m_writer = nullptr;  // guarded by the writers' lock of the process

    struct CWatchingSink {
        CSmartPtr<IBTNotificationSink> sink;
        long cookie = 0;
        std::string watched;  // own path, group prefix or empty
    };
    CDbNotificationQueue::PlainSinks WatchingSinks(const std::vector<std::string>& writtenPaths);

    std::mutex m_sinkMutex;
    CDbNotificationQueue::Sinks m_sinks;
    std::vector<CWatchingSink> m_watchingSinks;
    // Cookies whose plain sink watches in another database.
    std::vector<std::pair<long, CSmartPtr<IBTDatabaseGroupNavigation>>> m_forwardedCookies;

    CDbNotificationQueue m_notifications;  // last: its thread stops before the rest goes
};
