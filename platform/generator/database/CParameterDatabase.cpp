/*
 * Keeps parameter databases in a process-wide registry and carries their commits. Resolve turns a
 * path into an owning database and a path of its own, which IndexOf maps to a place in the state.
 * A writer enters through AcquireWriter; Publish then swaps in the new states, posts the
 * notifications and gives the writers back. Separate locks guard the registry, the writers, each
 * state and each database's sinks. A commit takes the sink lock while it holds the state lock, so
 * code holding the sink lock must not ask for the state lock.
 */
#include "CParameterDatabase.h"

#include <algorithm>
#include <map>

#include "generator/BtQueryInterface.h"
#include "CDbTransaction.h"
#include "CDbRuleSet.h"
#include "CDbTransactionControl.h"
#include "DbAccessResult.h"

namespace {

// Aliases may lead through other aliases, but not forever.
constexpr int kMaxAliasDepth = 8;

std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}
std::map<std::string, CParameterDatabase*>& registry() {
    static std::map<std::string, CParameterDatabase*> databases;
    return databases;
}

}  // namespace

CParameterDatabase::CParameterDatabase(CDatabaseDescription description) : m_description(std::move(description)) {
    std::vector<CParEntry> entries;
    for (const auto& [path, par] : m_description.parameters) {
        // The size before push_back is the index, so the first parameter gets 0. m_indexes,
        // m_byIndex and the state's entries must keep the same order.
        m_indexes.emplace(path, m_byIndex.size());
        // Points into this object's own description, whose parameters must stay in place from here
        // on.
        m_byIndex.push_back(&par);
        CParEntry entry = par.initial;
        entry.min = par.min;
        entry.max = par.max;
        if (par.type == EParType::Long) {
            // An int32 is bounded to 32 bits even when the description gives no limit.
            entry.min = std::max(entry.min, -2147483648.0);
            // A described maximum of 1e12 becomes 2147483647, while one of 100 stays 100.
            entry.max = std::min(entry.max, 2147483647.0);
        }
        entry.defaultValue = par.defaultValue;
        entries.push_back(std::move(entry));
    }
    m_state = std::make_shared<const CDbState>(std::move(entries));
    m_rules = std::make_unique<CDbRuleSet>();
    m_readControl = std::make_unique<CDbTransactionControl>(this, false);
    m_writeControl = std::make_unique<CDbTransactionControl>(this, true);
}

CParameterDatabase::~CParameterDatabase() = default;

// Counts above 1 are lowered without the registry lock; a failed exchange reloads the count and
// tries again. The step down from 1 is made under the lock, and since Find may have added a
// reference in between, the result is tested again before the database is removed.
ULONG CParameterDatabase::Release() {
    ULONG count = m_references.load();
    while (count > 1) {
        if (m_references.compare_exchange_weak(count, count - 1)) return count - 1;
    }
    ULONG left = 0;
    {
        std::lock_guard lock(registryMutex());
        left = --m_references;
        if (left == 0) {
            // A database refused by Create for its name is not the one registered under it, so the
            // entry goes only if it points to this object.
            auto found = registry().find(m_description.name);
            if (found != registry().end() && found->second == this) registry().erase(found);
        }
    }
    // Done after the registry lock is dropped, because the destructor also stops the notification
    // thread.
    if (left == 0) delete this;
    return left;
}

CParameterDatabase* CParameterDatabase::Create(const CDatabaseDescription& description, std::string& error) {
    for (const CAliasDescription& alias : description.aliases) {
        // Each path starts with the empty string, so an empty group would match all of them in
        // Resolve.
        if (alias.group.empty()) {
            error = "alias without a group";
            return nullptr;
        }
    }
    CSmartPtr<IBTDatabaseGroupNavigation> database;
    // Takes over the reference the object is born with, so each early return below releases the
    // half-built database; Detach at the end passes that reference to the caller.
    database.Attach(new CParameterDatabase(description));
    {
        // Registered first: a rule's reference may lead through an alias into this database by name.
        std::lock_guard lock(registryMutex());
        if (!registry().emplace(description.name, database->GetDatabase()).second) {
            error = "a database named \"" + description.name + "\" exists already";
            return nullptr;  // released after the lock, and not registered, so it leaves the other alone
        }
    }
    if (!database->GetDatabase()->m_rules->BindConversions(description.conversions, error)) return nullptr;
    if (!database->GetDatabase()->m_rules->BindFunctions(description.parameters, error)) return nullptr;
    if (!database->GetDatabase()->m_rules->Bind(*database->GetDatabase(), description.rules, error)) return nullptr;
    return database.Detach()->GetDatabase();
}

CParameterDatabase* CParameterDatabase::Load(const std::string& filePath, std::string& error) {
    CDatabaseDescription description;
    if (!LoadDatabaseDescription(filePath, description, error)) return nullptr;
    return Create(description, error);
}

CParameterDatabase* CParameterDatabase::Find(const std::string& name) {
    std::lock_guard lock(registryMutex());
    auto found = registry().find(name);
    if (found == registry().end()) return nullptr;
    // Added while the registry is locked; otherwise the last Release could delete the database
    // between the lookup and this call.
    found->second->AddRef();
    return found->second;
}

HRESULT CParameterDatabase::QueryInterface(REFIID riid, void** ppv) {
    if (ppv != nullptr && riid == IID_IBTTransactionControl) {
        *ppv = m_writeControl.get();
        AddRef();
        return S_OK;
    }
    return BtAnswerQueryInterface(riid, ppv,
                                  {{IID_IBTDatabaseGroupNavigation, static_cast<IBTDatabaseGroupNavigation*>(this)}});
}

// The pointer is lent without an added reference, as is that of WriteControl.
IBTTransactionControl* CParameterDatabase::ReadControl() const {
    return m_readControl.get();
}

IBTTransactionControl* CParameterDatabase::WriteControl() const {
    return m_writeControl.get();
}

std::pair<CParameterDatabase*, std::string> CParameterDatabase::Resolve(const std::string& path) {
    CParameterDatabase* database = this;
    std::string ownPath = path;
    // The round that returns must find no alias, so at most seven replacements succeed; an eighth
    // ends in the throw below. This also stops aliases that lead back to each other.
    for (int depth = 0; depth < kMaxAliasDepth; ++depth) {
        const CAliasDescription* match = nullptr;
        for (const CAliasDescription& alias : database->m_description.aliases) {
            // The longest matching group wins: with groups "A:" and "A:B:", the path "A:B:c" takes
            // "A:B:" and becomes that alias's target followed by "c".
            if (ownPath.starts_with(alias.group) && (match == nullptr || alias.group.size() > match->group.size())) {
                match = &alias;
            }
        }
        if (match == nullptr) return {database, ownPath};
        ownPath = match->target + ownPath.substr(match->group.size());
        // An alias without a database name, or with this one's, stays here; otherwise the next
        // round searches the aliases of the other database.
        if (!match->database.empty() && match->database != database->Name()) {
            CSmartPtr<IBTDatabaseGroupNavigation> other;
            other.Attach(Find(match->database));
            if (other == nullptr) ThrowDbAccessResult(InvalidObjectIndex, Fatal, path);
            // Registered databases live as long as their owners hold them; the caller holds this one.
            database = other->GetDatabase();
        }
    }
    ThrowDbAccessResult(InvalidObjectIndex, Fatal, path);
}

const CParDescription& CParameterDatabase::Describe(const std::string& ownPath) const {
    return *m_byIndex[IndexOf(ownPath)];
}

size_t CParameterDatabase::IndexOf(const std::string& ownPath) const {
    auto found = m_indexes.find(ownPath);
    if (found == m_indexes.end()) ThrowDbAccessResult(InvalidObjectIndex, Fatal, ownPath);
    return found->second;
}

bool CParameterDatabase::ConvertUnit(IBTDatabaseTransaction* transaction, double& value, const std::string& fromUnit,
                                     const std::string& toUnit) const {
    return m_rules->ConvertUnit(transaction, value, fromUnit, toUnit);
}

BtParameter::CParFunction* CParameterDatabase::Function(const std::string& ownPath) const {
    return m_rules->Function(ownPath);
}

long CParameterDatabase::Advise(IBTTaNotificationSink* sink, long clientCookie) {
    std::lock_guard lock(m_sinkMutex);
    // Cookies are not checked for duplicates; sinks sharing one are later removed together by
    // Unadvise.
    m_sinks.emplace_back(CSmartPtr<IBTTaNotificationSink>(sink), clientCookie);
    return clientCookie;
}

long CParameterDatabase::Advise(IBTNotificationSink* sink, long clientCookie, const std::string& watched) {
    auto [owner, ownPath] = Resolve(watched);
    if (owner != this) {
        CSmartPtr<IBTDatabaseGroupNavigation> other(owner);
        // Called before this database's sink lock is taken, so the two sink locks are not held
        // together. The path is already free of aliases there, so the owner registers the sink
        // itself.
        other->GetDatabase()->Advise(sink, clientCookie, ownPath);
        std::lock_guard lock(m_sinkMutex);
        m_forwardedCookies.emplace_back(clientCookie, std::move(other));
        return clientCookie;
    }
    // Called only for its throw on an unknown parameter; an empty path or a group prefix is not
    // looked up.
    if (!ownPath.empty() && !ownPath.ends_with(':')) Describe(ownPath);
    std::lock_guard lock(m_sinkMutex);
    m_watchingSinks.push_back({CSmartPtr<IBTNotificationSink>(sink), clientCookie, ownPath});
    return clientCookie;
}

void CParameterDatabase::Unadvise(long clientCookie) {
    // Entries are moved out under the lock and told after it is released. The mutex is not
    // recursive, so a sink that called Advise or Unadvise while being detached would otherwise
    // block itself.
    CDbNotificationQueue::Sinks removed;
    CDbNotificationQueue::PlainSinks removedPlain;
    std::vector<CSmartPtr<IBTDatabaseGroupNavigation>> forwarded;
    {
        std::lock_guard lock(m_sinkMutex);
        std::erase_if(m_sinks, [&](auto& entry) {
            if (entry.second != clientCookie) return false;
            removed.push_back(std::move(entry));
            return true;
        });
        std::erase_if(m_watchingSinks, [&](CWatchingSink& entry) {
            if (entry.cookie != clientCookie) return false;
            removedPlain.emplace_back(std::move(entry.sink), entry.cookie);
            return true;
        });
        std::erase_if(m_forwardedCookies, [&](auto& entry) {
            if (entry.first != clientCookie) return false;
            forwarded.push_back(std::move(entry.second));
            return true;
        });
    }
    for (auto& [sink, cookie] : removed) sink->DetachNotificationSink(cookie);
    for (auto& [sink, cookie] : removedPlain) sink->DetachNotificationSink(cookie);
    for (auto& other : forwarded) other->GetDatabase()->Unadvise(clientCookie);
}

CDbNotificationQueue::PlainSinks CParameterDatabase::WatchingSinks(const std::vector<std::string>& writtenPaths) {
    CDbNotificationQueue::PlainSinks sinks;
    std::lock_guard lock(m_sinkMutex);
    for (const CWatchingSink& watching : m_watchingSinks) {
        const bool group = watching.watched.empty() || watching.watched.ends_with(':');
        for (const std::string& path : writtenPaths) {
            // Watching "A:" matches "A:x" but not "AB:x", and an empty string matches any path.
            // The break below lists a sink once per commit, however many paths match.
            if (group ? path.starts_with(watching.watched) : path == watching.watched) {
                sinks.emplace_back(watching.sink, watching.cookie);
                break;
            }
        }
    }
    return sinks;
}

std::shared_ptr<const CDbState> CParameterDatabase::CurrentState() {
    std::lock_guard lock(m_stateMutex);
    return m_state;
}

namespace {

// One lock for the writers of every database, so that a wait in a circle can be seen.
std::mutex& writersMutex() {
    static std::mutex mutex;
    return mutex;
}
std::condition_variable& writersFree() {
    static std::condition_variable free;
    return free;
}

}  // namespace

// Returns at once when the same identity already holds the database, so the parts of one
// transaction can share it. Each wake-up repeats all the checks, since another writer may have
// been faster or a new circle may have formed.
void CParameterDatabase::AcquireWriter(CDbWriterIdentity* writer) {
    std::unique_lock lock(writersMutex());
    while (m_writer != nullptr && m_writer != writer) {
        if (m_writer->thread == writer->thread) ThrowDbAccessResult(ValueNotChangeable, Fatal, Name());
        // Follow the holders' waits; reaching this writer again means nobody would ever go on.
        const CDbWriterIdentity* holder = m_writer;
        // If writer 1 holds A and asks for B, while writer 2 holds B and waits for A, the walk
        // goes from writer 2 to A and finds writer 1, which is refused. The step limit ends a walk
        // that never meets this writer.
        for (int step = 0; holder != nullptr && holder->waitingFor != nullptr && step < 1024; ++step) {
            holder = holder->waitingFor->m_writer;
            if (holder == writer) ThrowDbAccessResult(ValueNotChangeable, Fatal, Name());
        }
        // Set only around the wait and under the writers' lock, which is what lets other writers
        // follow the chain.
        writer->waitingFor = this;
        writersFree().wait(lock);
        writer->waitingFor = nullptr;
    }
    m_writer = writer;
}

void CParameterDatabase::ReleaseWriter() {
    {
        std::lock_guard lock(writersMutex());
        m_writer = nullptr;
    }
    // All databases share this condition, so waking a single waiter might pick one that waits for
    // a different database.
    writersFree().notify_all();
}

void CParameterDatabase::RunRules(CDbTransaction& transaction) {
    m_rules->Run(transaction);
}

std::vector<uint64_t> CParameterDatabase::Publish(const std::vector<CDbTransaction*>& transactions) {
    // Every state lock at once, in one order, so that no reader sees one database committed and the other not.
    std::vector<CDbTransaction*> ordered = transactions;
    // Ordering by address makes concurrent commits lock in the same order, so they cannot block
    // each other. The transactions must belong to different databases, or one mutex would be
    // locked twice.
    std::sort(ordered.begin(), ordered.end(),
              [](CDbTransaction* a, CDbTransaction* b) { return a->Database() < b->Database(); });
    std::vector<std::unique_lock<std::mutex>> locks;
    locks.reserve(ordered.size());
    for (CDbTransaction* transaction : ordered) locks.emplace_back(transaction->Database()->m_stateMutex);
    std::vector<uint64_t> sequences;
    sequences.reserve(transactions.size());
    // Goes through the caller's order, not the sorted one, so each sequence number stands at its
    // transaction's position.
    for (CDbTransaction* transaction : transactions) {
        sequences.push_back(transaction->Database()->PublishLocked(*transaction));
    }
    // Readers may go on from here; the writers are handed back only once all the new states are in
    // place.
    locks.clear();
    for (CDbTransaction* transaction : transactions) {
        transaction->WriterReleased();
        transaction->Database()->ReleaseWriter();
    }
    return sequences;
}

uint64_t CParameterDatabase::PublishLocked(CDbTransaction& transaction) {
    if (transaction.WrittenPaths().empty()) return 0;
    TaNotificationData data;
    std::vector<std::pair<size_t, CParEntry>> changes;
    changes.reserve(transaction.WrittenPaths().size());
    for (const std::string& path : transaction.WrittenPaths()) {
        const CParEntry& entry = transaction.Writes().at(path);
        const size_t index = IndexOf(path);
        const CParEntry& committed = m_state->At(index);
        // Writing the old value again still reports the path, but with the flag false. Only value
        // and enable are compared, while the whole entry is stored.
        const bool changed = committed.value != entry.value || committed.enable != entry.enable;
        changes.emplace_back(index, entry);
        data.changes.push_back({path, changed});
    }
    m_state = m_state->With(std::move(changes));
    // Sinks get a transaction on exactly this commit's state, even if later commits follow before
    // they are told.
    data.transaction.Attach(new CDbTransaction(this, m_state));
    CDbNotificationQueue::Sinks sinks;
    {
        // The block ends before WatchingSinks is called, because that method locks the same mutex.
        std::lock_guard sinkLock(m_sinkMutex);
        sinks = m_sinks;
    }
    CDbNotificationQueue::PlainSinks plainSinks = WatchingSinks(transaction.WrittenPaths());
    // Posted under the state lock, so notifications leave in commit order.
    return m_notifications.Post(std::move(data), std::move(sinks), std::move(plainSinks));
}
