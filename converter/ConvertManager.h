#pragma once
// The converter's face to the application: one object serves one conversion of a file of the earlier
// product line. It derives the output path from the input path (the document goes beside the input,
// never over an existing file), runs the conversion, lists the documents written and reports failure
// through a flag; no exception leaves it.
//
// Paths stay as given, Windows form included; the platform turns them into Linux paths when a file is
// opened.

#include "mfc/CString.h"
#include "mfc/CStringList.h"
#include "mfc/Position.h"
#include "win32/WinTypes.h"

class ConvertManager {
public:
    ConvertManager();
    virtual ~ConvertManager();
    ConvertManager(const ConvertManager&) = delete;
    ConvertManager& operator=(const ConvertManager&) = delete;

    // The full path of the file to convert.
    void SetsInlocation(CString path);
    // Kept only; the conversion reads none of these.
    void SetsSubInlocation(CString path);
    void SetsSubOutlocation(CString path);
    void SetstrfileTitle(CString title);
    void SetsOutlocation(CString path);
    // The most records one written document may hold; at least 1 for a conversion to succeed.
    void SetDataMaxSize(int n);

    // The input path with ".lmd" in place of its last four characters; while that exists, with "~" put
    // before the file name ("\" and "/" both separate folders).
    const CString GetOutForderPath(const CString& inputPath);
    // The output location from the input location; creates nothing.
    void MakeConvertOutFolder();
    // Runs one conversion. Afterwards: the output file path is the document written last, the names of
    // the documents written are listed in order, and the error flag is 1 when the conversion failed or
    // wrote nothing (the output path and the count then keep their earlier values).
    void OnConvstart();

    void SetOutFilePath(const CString& path);
    const CString GetOutFilePath() const;

    // Appends the file name of every entry the pattern finds (wildcards in its last part), "." and ".."
    // left out, in the order the search gives them.
    void GetConvertedFileNames(const CString& pattern);
    // Empties the converted-file names.
    void SetConvertedFileNames();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
    // The exported signature keeps its const result.
    const long GetConvertedFile_Count() const;
#pragma GCC diagnostic pop
    int GetbErrorFile();
    // Null when the list is empty.
    POSITION GetHeadPosition();
    // A message-box text of the names from pos on: count of them (at most ten), each followed by
    // "\r\n", and "others...\r\n" when count is above ten. The caller's position does not move; running
    // past the end of the list raises CInvalidArgException.
    CString GetDisplayFileName(POSITION pos, long count);
    // folder + "\" + the first entry of the folder that is not "." or ".."; empty when it has none.
    CString GetConvertedFileName(const CString& folder);
    // 1 when a file system entry matches the path (wildcards allowed), else 0.
    int FileSearch(char* path);

private:
    CString m_sSubOutlocation;
    CString m_sSubInlocation;
    CString m_spare;
    CString m_strfileTitle;
    CString m_sInlocation;
    CString m_sOutlocation;
    CString m_outFilePath;
    LONG m_convertedFileCount = 0;
    CStringList m_convertedFileNames;
    int m_bErrorFile = 0;
    int m_dataMaxSize = 0;
};
