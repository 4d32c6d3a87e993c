/*
 * Collects a caller's writes on top of one committed state and turns them into a commit. Reads and
 * writes first resolve their path; one that belongs to another database goes on to this
 * transaction's part there. Checked changes end in Store, which keeps the new entry for later
 * reads, the order for the commit and a log for the rules. Finish runs the rules while writing is
 * still allowed, then closes the transaction and publishes the parts in one call.
 */
#include "CDbTransaction.h"

#include "generator/BtQueryInterface.h"
#include "DbAccessResult.h"
#include "CParFunction.h"
#include "ParValidation.h"

CDbTransaction::CDbTransaction(CParameterDatabase* database, bool writable)
    : m_database(database), m_hold(database), m_writable(writable) {
    if (m_writable) {
        database->AcquireWriter(&m_writerIdentity);
        m_holdsWriter = true;
    }
    // Taken after the writer: a writer always starts from the latest commit.
    m_base = database->CurrentState();
}

CDbTransaction::CDbTransaction(CParameterDatabase* database, CDbTransaction* root)
    : m_database(database), m_root(root), m_hold(database), m_writable(root->m_writable) {
    if (m_writable) {
        // The part asks for its database's writer under the root's identity, so all parts of one
        // transaction appear as the same writer.
        database->AcquireWriter(&root->m_writerIdentity);
        m_holdsWriter = true;
    }
    // Taken when the part is opened, at the first access to that database, not when the root
    // began.
    m_base = database->CurrentState();
}

CDbTransaction::CDbTransaction(CParameterDatabase* database, std::shared_ptr<const CDbState> state)
    : m_database(database), m_base(std::move(state)), m_writable(false) {}

CDbTransaction::~CDbTransaction() {
    // After a commit that called WriterReleased there is nothing left to release. This runs before
    // m_hold lets go of the database.
    if (m_holdsWriter) m_database->ReleaseWriter();
}

HRESULT CDbTransaction::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTDatabaseTransaction, static_cast<IBTDatabaseTransaction*>(this)}});
}

IBTDatabaseTransaction* CDbTransaction::Other(CParameterDatabase* database) {
    // One part per database, all held by the caller's transaction; a way back leads to the caller's own.
    if (m_root != nullptr) return m_root->Other(database);
    if (database == m_database) return this;
    auto found = m_others.find(database);
    if (found != m_others.end()) return found->second;
    CSmartPtr<CDbTransaction> other;
    other.Attach(new CDbTransaction(database, this));
    return m_others.emplace(database, std::move(other)).first->second;
}

const CParDescription& CDbTransaction::Describe(const std::string& path) {
    auto [database, ownPath] = m_database->Resolve(path);
    if (database != m_database) return Other(database)->Describe(ownPath);
    return database->Describe(ownPath);
}

// Own writes hide the base state, so a caller or rule reads back what was written before the
// commit. The reference points into this transaction or its base: a later write of the same path
// can change what it shows.
const CParEntry& CDbTransaction::ReadOwn(const std::string& ownPath) {
    if (auto written = m_writes.find(ownPath); written != m_writes.end()) return written->second;
    return m_base->At(m_database->IndexOf(ownPath));
}

const CParEntry& CDbTransaction::Read(const std::string& path) {
    auto [database, ownPath] = m_database->Resolve(path);
    if (database != m_database) return Other(database)->Read(ownPath);
    const CParEntry& entry = ReadOwn(ownPath);
    // For a function-filled parameter the stored text is only the input; the function calculates
    // the visible text anew on each read.
    BtParameter::CParFunction* function = database->Function(ownPath);
    if (function == nullptr) return entry;
    const std::string* stored = std::get_if<std::string>(&entry.value);
    BtParameter::CParStringScalarValue value(stored == nullptr ? std::string() : *stored);
    if (function->Calculate(0, &value) != 0) ThrowDbAccessResult(WrongValueState, Fatal, ownPath);
    // The result is kept apart from m_writes, so reading does not count as a write. The returned
    // reference shows the new text after the next read of the same parameter.
    CParEntry& filled = m_filled[ownPath];
    filled = entry;
    filled.value = value.Text();
    return filled;
}

void CDbTransaction::Store(const std::string& ownPath, CParEntry entry) {
    // Writing A, B and A again leaves two entries in m_writes, the order A, B and three log
    // entries. The commit needs each path once, while the rules must notice every write.
    auto [position, inserted] = m_writes.insert_or_assign(ownPath, std::move(entry));
    if (inserted) m_order.push_back(ownPath);
    m_log.emplace_back(ownPath, m_writer);
}

void CDbTransaction::Write(const std::string& path, CParValue value, long rangeMode) {
    auto [database, ownPath] = m_database->Resolve(path);
    if (database != m_database) return Other(database)->Write(ownPath, std::move(value), rangeMode);
    if (!m_writable || m_finished) ThrowDbAccessResult(ValueNotChangeable, Fatal, ownPath);
    const CParDescription& par = database->Describe(ownPath);
    // Works on a copy, so that a refusal in any check below leaves the transaction as it was.
    CParEntry entry = ReadOwn(ownPath);
    if (entry.enable == kParDisabled) ThrowDbAccessResult(ValueNotChangeable, Fatal, ownPath);
    entry.value = CheckParValue(par, entry, std::move(value), rangeMode);
    if (BtParameter::CParFunction* function = database->Function(ownPath)) {
        // The function sees the text after the general checks and may alter it; what it leaves in
        // text is what gets stored.
        BtParameter::CParStringScalarValue text(std::get<std::string>(entry.value));
        if (function->CheckValue(0, &text) != 0 || function->StoreValue(0, &text) != 0) {
            ThrowDbAccessResult(ValueNotChangeable, Fatal, ownPath);
        }
        entry.value = text.Text();
    }
    Store(ownPath, std::move(entry));
}

void CDbTransaction::SetEnable(const std::string& path, long enable) {
    auto [database, ownPath] = m_database->Resolve(path);
    if (database != m_database) return Other(database)->SetEnable(ownPath, enable);
    if (!m_writable || m_finished) ThrowDbAccessResult(ValueNotChangeable, Fatal, ownPath);
    // A disabled parameter is not refused here as it is in Write, otherwise it could never be
    // enabled again.
    CParEntry entry = ReadOwn(ownPath);
    entry.enable = enable;
    Store(ownPath, std::move(entry));
}

void CDbTransaction::SetLimit(const std::string& path, EParLimit which, double value, long rangeMode) {
    auto [database, ownPath] = m_database->Resolve(path);
    if (database != m_database) return Other(database)->SetLimit(ownPath, which, value, rangeMode);
    if (!m_writable || m_finished) ThrowDbAccessResult(ValueNotChangeable, Fatal, ownPath);
    Store(ownPath, ChangeParLimit(database->Describe(ownPath), ReadOwn(ownPath), which, value, rangeMode));
}

bool CDbTransaction::ConvertUnit(const std::string& path, double& value, const std::string& fromUnit,
                                 const std::string& toUnit) {
    // With a unit missing or both the same there is nothing to convert; the value stays, and the
    // path is not even resolved.
    if (fromUnit.empty() || toUnit.empty() || fromUnit == toUnit) return true;
    auto [database, ownPath] = m_database->Resolve(path);
    // The parameter's own database converts, as each database has its own plug-in conversions.
    return database->ConvertUnit(this, value, fromUnit, toUnit);
}

void CDbTransaction::SetValidity(const std::string& path, std::vector<bool> validity) {
    auto [database, ownPath] = m_database->Resolve(path);
    if (database != m_database) return Other(database)->SetValidity(ownPath, std::move(validity));
    if (!m_writable || m_finished) ThrowDbAccessResult(ValueNotChangeable, Fatal, ownPath);
    const CParDescription& par = database->Describe(ownPath);
    // One flag per enum value is required: an enum of 3 values takes exactly 3 flags.
    if (par.type != EParType::Enum || validity.size() != par.enumValues.size()) {
        ThrowDbAccessResult(WrongValueState, Fatal, ownPath);
    }
    CParEntry entry = ReadOwn(ownPath);
    entry.validity = std::move(validity);
    Store(ownPath, std::move(entry));
}

// Compares contents instead of counting writes: 5 written over 5 is no change. A part asks its
// root, so the answer covers every database the transaction reached.
bool CDbTransaction::ChangesState() {
    if (m_root != nullptr) return m_root->ChangesState();
    const auto changes = [](const CDbTransaction& part) {
        for (const auto& [ownPath, entry] : part.m_writes) {
            if (!(entry == part.m_base->At(part.m_database->IndexOf(ownPath)))) return true;
        }
        return false;
    };
    if (changes(*this)) return true;
    for (const auto& [database, other] : m_others) {
        if (changes(*other)) return true;
    }
    return false;
}

void CDbTransaction::MarkFinished() {
    m_finished = true;
    // Each part checks its own flag when it is written to, so the root's flag alone would not stop
    // writes there.
    for (auto& [database, other] : m_others) other->m_finished = true;
}

HRESULT CDbTransaction::Finish(bool sync) {
    // Only the caller's transaction can commit, and only once; a part is committed by its root.
    if (m_finished || m_root != nullptr) return E_UNEXPECTED;
    if (!m_writable) {
        MarkFinished();
        return S_OK;
    }
    std::vector<CDbTransaction*> parts{this};
    for (auto& [database, other] : m_others) parts.push_back(other);
    try {
        // The rules run before MarkFinished because they write through the same checks as the
        // caller, and before Publish so that a refusal in one database keeps all of them
        // unchanged.
        for (CDbTransaction* part : parts) part->m_database->RunRules(*part);
    } catch (...) {
        MarkFinished();  // refused: nothing was published, and nothing more can be written
        throw;
    }
    MarkFinished();
    const std::vector<uint64_t> sequences = CParameterDatabase::Publish(parts);
    if (sync) {
        // The sequences are in the order of parts, so each database is waited on for its own
        // number.
        for (size_t i = 0; i < parts.size(); ++i) parts[i]->m_database->WaitForNotification(sequences[i]);
    }
    return S_OK;
}
