// The writing half of a conversion: records into documents, documents into files.

#include <cmath>
#include <limits>

#include "ConvertedDocument.h"
#include "DocumentPaths.h"
#include "LegacyFileConverter.h"
#include "RecordProperties.h"
#include "ConvertedMeasurementRecord.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "win32/FileOperations.h"

namespace {

using namespace converter::property;

constexpr int kBankNumber = 1;
constexpr int kArchiveBuffer = 4096;
constexpr const char* kTempPrefix = "lmd";

constexpr int kRadianceType = 3;
constexpr int kWarningUnderexposed = 16;

// Value of a property by the earlier file's field value; fields beyond the table give 0.
template <std::size_t N>
int mapped(const int (&table)[N], unsigned field) {
    return field < N ? table[field] : 0;
}

// The index is the earlier file's field value: lens 1 gives 8, while lens 2 and anything from 5 up
// give 0.
constexpr int kLensValues[] = {1, 8, 0, 9, 10};
// This table and the next are both indexed by the measurement mode, so one field sets two
// properties: mode 3 gives speed 7 and mode 8.
constexpr int kSpeedValues[] = {9, 3, 3, 7, 8, 2, 2, 7};
constexpr int kModeValues[] = {8, 3, 2, 8, 8, 3, 2, 8};
constexpr int kCalibrationValues[] = {0, 5, 9, 21, 4, 22, 23, 24};

// Seconds to whole milliseconds, in single precision as the instruments compute it, so that 0.7 s gives
// 700 and not the 699 of double precision. Values a file cannot mean are bounded to what an int holds.
int milliseconds(float seconds) {
    const float value = seconds * 1000.0f;
    // Tested first because NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    // As a float the largest int rounds up to 2147483648, which no int holds; hence >= and not >.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

std::vector<CString> LegacyFileConverter::WriteDocuments() {
    // Below 1 no document could hold a record.
    if (m_dataMaximum < 1) AfxThrowInvalidArgException();
    std::size_t cursor = 0;
    int documents = 0;
    while (cursor < m_records.size()) {
        // Numbers restart at 1 in each document. With 25 records and a maximum of 10, the
        // documents hold 10, 10 and 5.
        m_recordNumber = 0;
        ConvertedDocument document(kBankNumber, m_kind.target, m_kind.lightSource, m_kind.objectColour);
        for (int held = 0; held < m_dataMaximum && cursor < m_records.size(); ++held) {
            SpectralDataRecord& record = m_kind.target ? document.AddTarget() : document.AddSample();
            ConvertRecord(record, m_records[cursor++]);
        }
        ++documents;
        // Later names are built from the first path, not from the one before. The first is used as
        // given, without a search for a free name.
        const CString path = documents == 1 ? m_outputPath : converter::FollowingDocumentPath(m_outputPath, documents);
        WriteDocument(document, path);
        // Reached only when WriteDocument has not thrown, so both members name finished documents
        // only.
        m_lastWrittenPath = path;
        m_writtenPaths.push_back(path);
    }
    return m_writtenPaths;
}

void LegacyFileConverter::ConvertRecord(SpectralDataRecord& record, const LegacyRecord& legacy) {
    record.SetNumber(++m_recordNumber);
    record.SetName(legacy.m_dataName);
    record.SetComment(legacy.m_comment);
    record.SetSpectrum(legacy.m_spectrum);
    record.SetPropertyText(kTimestamp, legacy.m_date + " " + legacy.m_time);
    record.SetProperty(kMeasurementType, m_kind.lightSource ? kRadianceType : 0);
    record.SetProperty(kLens, mapped(kLensValues, legacy.m_lens));
    record.SetProperty(kMeasurementSpeed, mapped(kSpeedValues, legacy.m_measurementMode));
    record.SetProperty(kMeasurementMode, mapped(kModeValues, legacy.m_measurementMode));
    record.SetProperty(kCalibrationMode, m_kind.extended ? mapped(kCalibrationValues, legacy.m_correctionMode) : 0);
    record.SetProperty(kIntegrationTime, milliseconds(legacy.m_integrationTime));
    record.SetProperty(kWarning, legacy.m_warning == 1 ? kWarningUnderexposed : 0);
}

void LegacyFileConverter::WriteDocument(ConvertedDocument& document, const CString& path) {
    const CString folder = converter::FolderOf(path);
    char temp[MAX_PATH];
    // The 0 makes the call create an empty file under a unique name, which reserves it. Using the
    // target's own folder keeps the later move within one volume.
    if (GetTempFileName(folder.IsEmpty() ? "." : folder.GetString(), kTempPrefix, 0, temp) == 0) {
        AfxThrowFileException(CFileException::badPath, -1, path);
    }
    try {
        CFile file(temp, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        document.Serialize(ar);
        // Closing the archive flushes its buffer, so it must come before closing the file, and
        // both before the move.
        ar.Close();
        file.Close();
        // MoveFile fails when the target exists, which is what keeps an existing file from being
        // replaced.
        if (!MoveFile(temp, path)) AfxThrowFileException(CFileException::accessDenied, -1, path);
    } catch (...) {
        // Unwinding has already destroyed the archive and the file here, so the temporary file is
        // closed and can be deleted.
        DeleteFile(temp);
        throw;
    }
}
