// The record store block of a document file: the targets between "TGTS" and "TGTE", then the samples
// between "SPLS" and "SPLE", each record between "DATS" and "DATE".

#include "ApplicationValues.h"
#include "ArchiveLists.h"
#include "CBaseList.h"
#include "mfc/CArchive.h"

namespace {

constexpr const char* kTargetsStart = "TGTS";
constexpr const char* kTargetsEnd = "TGTE";
constexpr const char* kSamplesStart = "SPLS";
constexpr const char* kSamplesEnd = "SPLE";
constexpr const char* kRecordStart = "DATS";
constexpr const char* kRecordEnd = "DATE";

// The least a record takes in a file: its two markers (a length byte and four characters each) and the
// record block of a sample with empty texts and lists (107 bytes). Used only to bound a record count.
constexpr std::size_t kMinRecordBytes = 2 * 5 + 107;

// Markers are read by position and not compared: files are trusted to hold them where they belong.
void skipMarker(CArchive& ar) {
    CString marker;
    ar >> marker;
}

}  // namespace

void CBaseList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << CString(kTargetsStart);
        StoreRecords(ar, m_targets);
        ar << CString(kTargetsEnd) << CString(kSamplesStart);
        StoreRecords(ar, m_samples);
        ar << CString(kSamplesEnd);
        return;
    }

    // Every record is kept, however many: the maximum number of data bounds the entries of a list, which
    // the list manager counts, and a record dropped here would be missing from the next save.
    m_targets.clear();
    skipMarker(ar);
    LoadRecords(ar, m_targets);
    skipMarker(ar);
    skipMarker(ar);
    m_samples.clear();
    LoadRecords(ar, m_samples);
    skipMarker(ar);
}

void CBaseList::StoreRecords(CArchive& ar, const std::list<CBaseData>& records) const {
    ar << static_cast<int>(records.size());
    for (const CBaseData& record : records) {
        ar << CString(kRecordStart);
        record.Store(ar);
        ar << CString(kRecordEnd);
    }
}

void CBaseList::LoadRecords(CArchive& ar, std::list<CBaseData>& records) {
    const int count = ReadElementCount(ar, kMinRecordBytes);
    const int fileVersion = GetReadFileVersion();
    for (int i = 0; i < count; ++i) {
        skipMarker(ar);
        CBaseData record;
        record.Serialize(ar, fileVersion);
        records.push_back(std::move(record));
        skipMarker(ar);
    }
}
