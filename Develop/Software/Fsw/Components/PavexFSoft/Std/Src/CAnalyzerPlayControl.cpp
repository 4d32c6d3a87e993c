// Passing the player's play commands to the play-control partner, on the worker thread.

#include <memory>

#include "CAnalyzer.h"
#include "CDbTa.h"
#include "generator/database/CParameterDatabase.h"
#include "generator/database/DbAccessResult.h"

namespace {

// The command values written here are 0 stop, 1 play and 2 pause, the same numbers as
// AnalyzerPlayControl::mode.
constexpr const char* kCommand = "ReadTAPlay:Play:AVPlayerCommand";
constexpr const char* kStandardParameter = "ReadTAPlay:Play:TsAnalyzerStandard";
constexpr const char* kFileName = "ReadTAPlay:Play:AVPlayerAbsoluteFileName";
// Applies to a new name only: "C:\a.ts" has 7 characters and is ignored, "C:\ab.ts" has 8 and is
// passed on.
constexpr std::size_t kMinimumFileName = 8;

// One parameter of the partner at a time, each access complete in itself.
class CPartnerAccess {
public:
    explicit CPartnerAccess(IBTDatabaseGroupNavigation* pNavigation)
        : m_pDatabase(pNavigation != nullptr ? pNavigation->GetDatabase() : nullptr) {}

    // A double is cut toward zero, so 2.0 reads as 2. Any other type gives 0, which a caller
    // cannot tell from the stop command.
    long ReadNumber(const char* pszPath) const {
        const CParValue value = read(pszPath);
        if (const long* number = std::get_if<long>(&value)) return *number;
        if (const double* number = std::get_if<double>(&value)) return static_cast<long>(*number);
        return 0;
    }
    std::string ReadText(const char* pszPath) const {
        const CParValue value = read(pszPath);
        const std::string* text = std::get_if<std::string>(&value);
        return text != nullptr ? *text : std::string();
    }
    // Without a database nothing is written. A refusal arrives as a thrown pointer, which the
    // handler owns and deletes; the caller is not told and goes on with its next write.
    void Write(const char* pszPath, CParValue value) const {
        if (m_pDatabase == nullptr) return;
        try {
            CDbTaWrite transaction(CSmartPtr<IBTTransactionControl>(m_pDatabase->WriteControl()));
            transaction->Write(pszPath, std::move(value), 0);
            transaction.Finish();
        } catch (CDbAccessResult* refusal) {
            std::unique_ptr<CDbAccessResult> owned(refusal);
        }
    }

private:
    // No database, a failed Create and a refusal all give a default CParValue, so callers need no
    // error path of their own.
    CParValue read(const char* pszPath) const {
        if (m_pDatabase == nullptr) return CParValue();
        try {
            CDbTaRead transaction;
            if (FAILED(transaction.Create(CSmartPtr<IBTTransactionControl>(m_pDatabase->ReadControl()))))
                return CParValue();
            CParValue value = transaction->Read(pszPath).value;
            transaction.Finish();
            return value;
        } catch (CDbAccessResult* refusal) {
            std::unique_ptr<CDbAccessResult> owned(refusal);
            return CParValue();
        }
    }

    CParameterDatabase* m_pDatabase;
};

}  // namespace

// Commands are ignored while no decoder is available or no partner is set. Partner and record are
// copied under the lock and the partner is called after it is released, so SetPlayControl does not
// wait for database accesses.
void CAnalyzer::OnPlayControl() {
    {
        CSectionLock lock(m_decoderLock);
        if (!m_bAvailable) return;
    }
    AnalyzerPlayControl record;
    CSmartPtr<IBTDatabaseGroupNavigation> partner;
    {
        CSectionLock lock(m_partnerLock);
        if (m_pPartner == nullptr) return;
        partner = m_pPartner;
        record = m_playControl;
    }
    const CPartnerAccess access(partner);
    switch (record.mode) {
    case 0:
        if (access.ReadNumber(kCommand) != 0) access.Write(kCommand, CParValue(long{0}));
        break;
    case 1: {
        access.Write(kStandardParameter, CParValue(long{record.standard}));
        const std::string current = access.ReadText(kFileName);
        // A new name is written before the play command, so the partner finds the file when it
        // sees the command. If the name is refused, file and command stay as they were and only
        // the standard has changed.
        if (current != record.fileName) {
            // Short names and the input markers are not files the partner can play.
            if (record.fileName.size() >= kMinimumFileName && record.fileName != "Asi" && record.fileName != "OpenFile") {
                access.Write(kFileName, CParValue(record.fileName));
                access.Write(kCommand, CParValue(long{1}));
            }
        } else if (access.ReadNumber(kCommand) == 2) {
            access.Write(kCommand, CParValue(long{1}));
        } else {
            access.Write(kFileName, CParValue(record.fileName));
            access.Write(kCommand, CParValue(long{1}));
        }
        break;
    }
    case 2:
        access.Write(kCommand, CParValue(long{2}));
        break;
    default:
        // An unknown mode is treated as a stop, written without looking at the current command.
        access.Write(kCommand, CParValue(long{0}));
        break;
    }
}
