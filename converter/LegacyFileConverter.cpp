/*
 * Sets a conversion up and, when given an input path, runs it to the end. The signature table
 * comes first because DetectSignature looks the file up in it; m_kind then tells Serialize which
 * layout to read, and WriteDocuments turns the collected m_records into files.
 */
#include "LegacyFileConverter.h"

#include "mfc/CArchive.h"
#include "mfc/CFile.h"

IMPLEMENT_DYNAMIC(LegacyFileConverter, CObject)

namespace {

constexpr int kArchiveBuffer = 4096;
// The extension's first letter marks object-colour data, its second targets.
constexpr char kObjectColourLetter = 'O';
constexpr char kTargetLetter = 'K';

}  // namespace

LegacyFileConverter::LegacyFileConverter(const CString& inputPath, const CString& outputPath, int dataMaximum)
    : m_signatures(10), m_inputPath(inputPath), m_outputPath(outputPath), m_dataMaximum(dataMaximum) {
    registerLegacySignatures();
    {
        // This scope closes the file again, so the second opening starts at byte 0: the signature
        // is also the first field of the first record.
        CFile input(inputPath, CFile::modeRead | CFile::shareDenyWrite);
        DetectSignature(input);
    }
    CString extension = inputPath.Right(3);
    extension.MakeUpper();
    m_kind.objectColour = extension.GetLength() > 0 && extension[0] == kObjectColourLetter;
    m_kind.target = extension.GetLength() > 1 && extension[1] == kTargetLetter;

    CFile input(inputPath, CFile::modeRead | CFile::shareDenyWrite);
    CArchive ar(&input, CArchive::load, kArchiveBuffer);
    Serialize(ar);
    ar.Close();
    input.Close();
    WriteDocuments();
}

LegacyFileConverter::LegacyFileConverter(const LegacyFileKind& kind, std::vector<LegacyRecord> records,
                                         const CString& outputPath, int dataMaximum)
    : m_signatures(10), m_outputPath(outputPath), m_dataMaximum(dataMaximum), m_kind(kind), m_records(std::move(records)) {
    registerLegacySignatures();
}

LegacyFileConverter::~LegacyFileConverter() = default;
