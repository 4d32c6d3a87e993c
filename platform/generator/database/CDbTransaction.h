#pragma once
// A transaction on one database: the committed state it started from and its own writes. A write
// transaction holds the database's writer from its creation to its commit or destruction; destroyed
// unfinished it changes nothing and notifies nobody. An access through an alias to another database
// opens a part of this transaction there: the rules of every database run before anything is published,
// so the databases commit together or not at all.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CParameterDatabase.h"

class CDbTransaction final : public IBTDatabaseTransaction, public com::RefCounted {
public:
    // A write transaction waits for the database's writer.
    CDbTransaction(CParameterDatabase* database, bool writable);
    // The part of root in another database.
    CDbTransaction(CParameterDatabase* database, CDbTransaction* root);
    // A read transaction on a given committed state: a notification's, queued inside the database, so it
    // holds no reference to the database.
    CDbTransaction(CParameterDatabase* database, std::shared_ptr<const CDbState> state);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    const CParDescription& Describe(const std::string& path) override;
    const CParEntry& Read(const std::string& path) override;
    void Write(const std::string& path, CParValue value, long rangeMode) override;
    void SetEnable(const std::string& path, long enable) override;
    void SetLimit(const std::string& path, EParLimit which, double value, long rangeMode) override;
    void SetValidity(const std::string& path, std::vector<bool> validity) override;
    bool IsWritable() const override { return m_writable; }
    bool ChangesState() override;
    bool ConvertUnit(const std::string& path, double& value, const std::string& fromUnit,
                     const std::string& toUnit) override;
    HRESULT Finish(bool sync) override;

    // For the commit: the paths written, in the order of their first write, with their new entries.
    const std::vector<std::string>& WrittenPaths() const { return m_order; }
    const std::unordered_map<std::string, CParEntry>& Writes() const { return m_writes; }
    const CDbState& Base() const { return *m_base; }
    // Every write in order with its writer: -1 the caller, otherwise the index of the rule.
    const std::vector<std::pair<std::string, int>>& WriteLog() const { return m_log; }
    class WriterScope {
    public:
        WriterScope(CDbTransaction& transaction, int writer) : m_transaction(transaction) {
            m_transaction.m_writer = writer;
        }
        ~WriterScope() { m_transaction.m_writer = -1; }
        WriterScope(const WriterScope&) = delete;
        WriterScope& operator=(const WriterScope&) = delete;

    private:
        CDbTransaction& m_transaction;
    };

    // Marks the writer as handed back by the commit.
    void WriterReleased() { m_holdsWriter = false; }
    CParameterDatabase* Database() const { return m_database; }

private:
    ~CDbTransaction() override;
    IBTDatabaseTransaction* Other(CParameterDatabase* database);
    void MarkFinished();
    const CParEntry& ReadOwn(const std::string& ownPath);
    void Store(const std::string& ownPath, CParEntry entry);

    CParameterDatabase* m_database;
    CDbTransaction* m_root = nullptr;  // the caller's transaction this one is a part of; it holds the parts
    CDbWriterIdentity m_writerIdentity;
    CSmartPtr<IBTDatabaseGroupNavigation> m_hold;
    std::shared_ptr<const CDbState> m_base;
    bool m_writable;
    bool m_holdsWriter = false;
    bool m_finished = false;
    std::unordered_map<std::string, CParEntry> m_writes;
    std::unordered_map<std::string, CParEntry> m_filled;  // the last read of each function-filled parameter
    std::vector<std::string> m_order;
    std::vector<std::pair<std::string, int>> m_log;
    int m_writer = -1;
    std::map<CParameterDatabase*, CSmartPtr<CDbTransaction>> m_others;
};
