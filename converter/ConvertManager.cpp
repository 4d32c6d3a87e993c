/*
 * Turns one input path into a finished conversion and keeps the outcome for later queries. The
 * setters only store, so the input path and the record limit must be in place before OnConvstart,
 * which derives the output path itself and replaces one set earlier. The results are read from the
 * LegacyFileConverter as soon as it is constructed. OnConvstart and GetConvertedFileNames append
 * to the same name list, which GetHeadPosition and GetDisplayFileName then read.
 */
#include "ConvertManager.h"

#include <cstring>

#include "DocumentPaths.h"
#include "LegacyFileConverter.h"
#include "mfc/CException.h"
#include "win32/FindFile.h"

namespace {

constexpr const char* kDocumentExtension = ".lmd";
constexpr int kReplacedCharacters = 4;  // the dot and a three-letter extension
constexpr long kDisplayedNames = 10;
constexpr const char* kLineBreak = "\r\n";
constexpr const char* kOthers = "others...";
constexpr const char* kEveryEntry = "\\*.*";
constexpr int kNameBlockSize = 10;

bool isDotEntry(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

// The name of a path after its last separator.
CString fileNameOf(const CString& path) { return path.Mid(converter::FolderOf(path).GetLength()); }

}  // namespace

ConvertManager::ConvertManager() : m_convertedFileNames(kNameBlockSize) {}

ConvertManager::~ConvertManager() = default;

void ConvertManager::SetsInlocation(CString path) { m_sInlocation = path; }
void ConvertManager::SetsSubInlocation(CString path) { m_sSubInlocation = path; }
void ConvertManager::SetsSubOutlocation(CString path) { m_sSubOutlocation = path; }
void ConvertManager::SetstrfileTitle(CString title) { m_strfileTitle = title; }
void ConvertManager::SetsOutlocation(CString path) { m_sOutlocation = path; }
void ConvertManager::SetDataMaxSize(int n) { m_dataMaxSize = n; }

const CString ConvertManager::GetOutForderPath(const CString& inputPath) {
    // The cut is by count, without looking for a dot, so the input needs a three-letter extension:
    // "C:\w\run.abc" has 12 characters, keeps 8 and becomes "C:\w\run.lmd". An input of four
    // characters or fewer leaves just ".lmd".
    const int keep = inputPath.GetLength() > kReplacedCharacters ? inputPath.GetLength() - kReplacedCharacters : 0;
    return converter::FreePath(inputPath.Left(keep) + kDocumentExtension);
}

void ConvertManager::MakeConvertOutFolder() { m_sOutlocation = GetOutForderPath(m_sInlocation); }

void ConvertManager::OnConvstart() {
    try {
        MakeConvertOutFolder();
        LegacyFileConverter conversion(m_sInlocation, m_sOutlocation, m_dataMaxSize);
        const std::vector<CString>& written = conversion.GetWrittenPaths();
        if (!written.empty()) m_outFilePath = conversion.GetLastWrittenPath();
        // Exactly the documents of this conversion: their names are not searched for, which could find
        // others with names that read as a pattern.
        for (const CString& path : written) m_convertedFileNames.AddTail(fileNameOf(path));
        // Counts the whole list, not this run alone: names left from before are included unless
        // SetConvertedFileNames has emptied it.
        m_convertedFileCount = static_cast<LONG>(m_convertedFileNames.GetCount());
        m_bErrorFile = m_convertedFileCount <= 0 ? 1 : 0;
    } catch (const CString&) {
        m_bErrorFile = 1;
    } catch (CException* e) {
        // MFC exceptions are thrown as pointers, and the handler that ends one must free it with
        // Delete.
        e->Delete();
        m_bErrorFile = 1;
    } catch (...) {
        m_bErrorFile = 1;
    }
}

void ConvertManager::SetOutFilePath(const CString& path) { m_outFilePath = path; }

const CString ConvertManager::GetOutFilePath() const { return m_outFilePath; }

void ConvertManager::GetConvertedFileNames(const CString& pattern) {
    WIN32_FIND_DATA data;
    HANDLE search = FindFirstFile(pattern, &data);
    if (search == INVALID_HANDLE_VALUE) return;
    // FindFirstFile has already filled data with the first entry, so the body runs before the
    // search moves on.
    do {
        if (!isDotEntry(data.cFileName)) m_convertedFileNames.AddTail(CString(data.cFileName));
    } while (FindNextFile(search, &data));
    FindClose(search);
}

void ConvertManager::SetConvertedFileNames() { m_convertedFileNames.RemoveAll(); }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
const long ConvertManager::GetConvertedFile_Count() const { return m_convertedFileCount; }
#pragma GCC diagnostic pop

int ConvertManager::GetbErrorFile() { return m_bErrorFile; }

POSITION ConvertManager::GetHeadPosition() { return m_convertedFileNames.GetHeadPosition(); }

CString ConvertManager::GetDisplayFileName(POSITION pos, long count) {
    CString text;
    // A count of 12 gives ten names and the "others..." line, a count of 10 gives ten names
    // without it. Zero or less gives an empty text and never uses pos, so a null position does no
    // harm then.
    const long shown = count > kDisplayedNames ? kDisplayedNames : count;
    for (long i = 0; i < shown; ++i) {
        text += m_convertedFileNames.GetNext(pos);
        text += kLineBreak;
    }
    if (count > kDisplayedNames) {
        text += kOthers;
        text += kLineBreak;
    }
    return text;
}

CString ConvertManager::GetConvertedFileName(const CString& folder) {
    WIN32_FIND_DATA data;
    HANDLE search = FindFirstFile(folder + kEveryEntry, &data);
    if (search == INVALID_HANDLE_VALUE) return CString();
    CString found;
    do {
        if (!isDotEntry(data.cFileName)) {
            found = folder + "\\" + data.cFileName;
            // Leaves the loop instead of returning, so that the search handle is still closed
            // below.
            break;
        }
    } while (FindNextFile(search, &data));
    FindClose(search);
    return found;
}

int ConvertManager::FileSearch(char* path) {
    WIN32_FIND_DATA data;
    HANDLE search = FindFirstFile(path, &data);
    if (search == INVALID_HANDLE_VALUE) return 0;
    // A valid handle already proves the match; the entry itself is not looked at.
    FindClose(search);
    return 1;
}
