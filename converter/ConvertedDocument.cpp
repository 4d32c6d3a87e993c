/*
 * Collects target and sample records in memory and writes them out as one document. Callers fill
 * the records through the references that AddTarget and AddSample return, and Serialize then
 * stores everything in one pass. The archive holds bare values without field names, so the order
 * and the width of each value are the file format: a changed type or a swapped line shifts all
 * that follows.
 */
#include "ConvertedDocument.h"

#include "CodePage932.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"

// Gives run-time class information but no creation by class name, which suits a class that is only
// stored.
IMPLEMENT_DYNAMIC(ConvertedDocument, CObject)

namespace {

constexpr const char* kFileVersion = "ver.1.10.0000";
// The child frame's window layout: two 16-bit values, then six 32-bit values.
constexpr WORD kWindowFlags[] = {1, 0};
constexpr int kWindowPlacement[] = {0, 0, 0, 200, 200, 400};
// The bytes 11 22 33 44: the older header format, whose picture follows directly.
constexpr DWORD kHeaderMarker = 0x44332211;

constexpr int kTwoDegreeObserver = 2;
constexpr int kIlluminantC = 2;
constexpr const char* kIlluminantCName = "C";
constexpr int kNoIlluminant = 0;
constexpr const char* kNoIlluminantName = "なし";

// These two stay BYTE: choosing between them in Serialize then yields a BYTE as well, and one byte
// is written among four-byte integers.
constexpr BYTE kLightSourceSpectra = 2;
constexpr BYTE kObjectColourSpectra = 3;

constexpr const char* kEnvironmentTitle = "Environment Setting";
constexpr const char* kTargetsStart = "TGTS";
constexpr const char* kTargetsEnd = "TGTE";
constexpr const char* kSamplesStart = "SPLS";
constexpr const char* kSamplesEnd = "SPLE";
constexpr const char* kRecordStart = "DATS";
constexpr const char* kRecordEnd = "DATE";

constexpr const char* kAllTargetsTree = "TREE_ALLTARGET";
constexpr const char* kNoListTree = "TREE_ABS";
constexpr int kAllTargetsTreeId = -6;
constexpr int kNoListTreeId = 1;

// Valid indexes run from 0 to size - 1, so an empty list refuses every index. The negative test
// comes first because the cast would turn -1 into a huge number.
SpectralDataRecord& checkedAt(std::vector<std::unique_ptr<SpectralDataRecord>>& records, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) AfxThrowInvalidArgException();
    return *records[static_cast<std::size_t>(index)];
}

}  // namespace

ConvertedDocument::ConvertedDocument(int bankNumber, bool target, bool lightSource, bool objectColour)
    : m_bankNumber(bankNumber), m_target(target), m_objectColour(objectColour), m_settings(lightSource) {}

ConvertedDocument::~ConvertedDocument() = default;

SpectralDataRecord& ConvertedDocument::AddTarget() {
    // Each record has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    m_targets.push_back(std::make_unique<SpectralDataRecord>(true));
    return *m_targets.back();
}

SpectralDataRecord& ConvertedDocument::AddSample() {
    m_samples.push_back(std::make_unique<SpectralDataRecord>(false));
    return *m_samples.back();
}

SpectralDataRecord& ConvertedDocument::GetTarget(int index) { return checkedAt(m_targets, index); }

SpectralDataRecord& ConvertedDocument::GetSample(int index) { return checkedAt(m_samples, index); }

void ConvertedDocument::storeRecords(CArchive& ar, const Records& records) {
    // The count precedes the records and is cast to int to fix its width at four bytes. An empty
    // list is a lone 0 without record marks.
    ar << static_cast<int>(records.size());
    for (const auto& record : records) {
        ar << CString(kRecordStart);
        record->Serialize(ar);
        ar << CString(kRecordEnd);
    }
}

void ConvertedDocument::Serialize(CArchive& ar) {
    // Storing is the only direction; a loading archive is refused before anything is read.
    if (ar.IsLoading()) AfxThrowNotSupportedException();
    // Header.
    ar << CString(kFileVersion);
    for (WORD value : kWindowFlags) ar << value;
    for (int value : kWindowPlacement) ar << value;
    ar << kHeaderMarker;
    m_thumbnail.Serialize(ar);

    // Observer and three illuminant slots.
    static const CString noIlluminant = converter::CodePage932(kNoIlluminantName);
    // Each slot is a number followed by a name. Unused illuminant slots are still written, as 0
    // and the "none" text, so that there are always three.
    ar << kTwoDegreeObserver << CString();
    ar << kIlluminantC << CString(kIlluminantCName);
    ar << kNoIlluminant << noIlluminant;
    ar << kNoIlluminant << noIlluminant;

    // Bank, then one multi-point position.
    constexpr int kReserved = 0;
    constexpr int kCountFollows = 1;
    constexpr int kMultiPointCount = 1;
    ar << m_bankNumber << (m_objectColour ? kObjectColourSpectra : kLightSourceSpectra) << kReserved << kReserved;
    ar << kCountFollows << kMultiPointCount << kReserved;

    ar << CString(kEnvironmentTitle);
    m_settings.Serialize(ar);
    ar << CString(kEnvironmentTitle);
    // Two empty tables.
    ar << 0 << 0;

    ar << CString(kTargetsStart);
    storeRecords(ar, m_targets);
    // The section marks are written even around an empty list: without samples the file has SPLS,
    // 0, SPLE.
    ar << CString(kTargetsEnd) << CString(kSamplesStart);
    storeRecords(ar, m_samples);
    ar << CString(kSamplesEnd);

    // List tail: the tree's current list, the two counts and no groups.
    ar << CString(m_target ? kAllTargetsTree : kNoListTree) << (m_target ? kAllTargetsTreeId : kNoListTreeId);
    // The counts repeat those stored ahead of the records. The literal zeros are ints and take
    // four bytes each.
    ar << GetTargetCount() << GetSampleCount() << 0;
    // Trailer: no drawing objects and no embedded items; the last value marks a target file.
    ar << 0 << 0 << 0 << (m_target ? 1 : 0);
}
