#pragma once
// One conversion of a file of the earlier product line into application documents: the reading half
// recognises the file by its signature and reads its records (LegacyFileConverterRead.cpp); the writing
// half splits the records into documents of at most the data maximum each and writes them
// (LegacyFileConverterWrite.cpp).
//
// Failures are thrown: the text "Error" (a CString by value) for an unknown signature or a file error
// while the records are read; MFC file and archive exceptions for the rest; CInvalidArgException for a
// data maximum below 1.

#include <vector>

#include "LegacyFileKind.h"
#include "LegacyRecord.h"
#include "mfc/CMap.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

class CArchive;
class CFile;
class ConvertedDocument;
class SpectralDataRecord;

class LegacyFileConverter : public CObject {
    DECLARE_DYNAMIC(LegacyFileConverter)
public:
    // The whole conversion: reads the file at inputPath and writes its documents, the first to
    // outputPath. Reading ends before the first document is written.
    LegacyFileConverter(const CString& inputPath, const CString& outputPath, int dataMaximum);
    // A conversion of a file of that kind whose records are given (or read with Serialize);
    // WriteDocuments writes them.
    LegacyFileConverter(const LegacyFileKind& kind, std::vector<LegacyRecord> records, const CString& outputPath,
                        int dataMaximum);
    ~LegacyFileConverter() override;
    LegacyFileConverter(const LegacyFileConverter&) = delete;
    LegacyFileConverter& operator=(const LegacyFileConverter&) = delete;

    // Takes the kind of data, the layout and the extended fields from the signature at the start of the
    // file; throws "Error" for an unknown one.
    void DetectSignature(CFile& file);
    // Reads every record from a loading archive into the record list; nothing on a storing archive. The
    // end of the data drops a record cut short in its texts or lines and keeps the ones before.
    void Serialize(CArchive& ar) override;

    // Writes the records as documents of at most the data maximum each, in file order, and answers the
    // paths written, in order. A document that cannot be written leaves no file; the ones before stay.
    std::vector<CString> WriteDocuments();
    // Fills a new record from an earlier one; the record number runs on within the current document.
    void ConvertRecord(SpectralDataRecord& record, const LegacyRecord& legacy);
    // Writes the document to a temporary file beside path and moves it there; never replaces a file.
    void WriteDocument(ConvertedDocument& document, const CString& path);

    const LegacyFileKind& GetKind() const { return m_kind; }
    const std::vector<LegacyRecord>& GetRecords() const { return m_records; }
    const std::vector<CString>& GetWrittenPaths() const { return m_writtenPaths; }
    // The path of the document written last; empty before the first.
    const CString& GetLastWrittenPath() const { return m_lastWrittenPath; }

private:
    // The three properties a signature gives, 1 meaning yes.
    struct SignatureKind {
        BYTE lightSource;
        BYTE binary;
        BYTE extended;
    };

    void registerLegacySignatures();
    void readBinaryRecord(CArchive& ar, LegacyRecord& record) const;
    void readTextRecord(CArchive& ar, LegacyRecord& record) const;

    CMap<CString, const CString&, SignatureKind, const SignatureKind&> m_signatures;
    CString m_inputPath;
    CString m_outputPath;
    int m_dataMaximum;
    LegacyFileKind m_kind;
    std::vector<LegacyRecord> m_records;
    int m_recordNumber = 0;
    std::vector<CString> m_writtenPaths;
    CString m_lastWrittenPath;
};
