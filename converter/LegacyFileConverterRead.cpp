// The reading half of a conversion: the signature, then the records in the text or binary layout.

#include <cstring>

#include "ConverterTexts.h"
#include "LegacyFileConverter.h"
#include "LegacyNumbers.h"
#include "mfc/CArchive.h"
#include "mfc/CFile.h"
#include "mfc/CFileException.h"

namespace {

using converter::LegacyInteger;
using converter::LegacyReal;
using converter::ToFloat;

constexpr UINT kSignatureBytes = 12;
constexpr UINT kSignatureBuckets = 17;
constexpr const char* kFailure = "Error";
constexpr const char* kNameFormat = "[%s%04d]%s";

// Widths of the fixed texts of a binary record.
constexpr UINT kNameBytes = 16;
constexpr UINT kDateBytes = 10;
constexpr UINT kTimeBytes = 11;
constexpr UINT kCommentBytes = 25;
constexpr UINT kExtendedTextBytes = 32;

constexpr int kSettingValues = 4;

// Serialize takes the cause endOfFile as the normal end of the records, so a fixed text or line
// that comes up short ends the reading without a failure.
[[noreturn]] void endOfData(const CArchive& ar) {
    AfxThrowFileException(CFileException::endOfFile, -1, ar.m_strFileName);
}

// A fixed-width text: its bytes up to the first zero byte, or all of them.
CString fixedText(CArchive& ar, UINT width) {
    // Sized for the widest fixed text; a larger width passed in would overrun it.
    char buffer[kExtendedTextBytes];
    if (ar.Read(buffer, width) != width) endOfData(ar);
    const void* zero = std::memchr(buffer, 0, width);
    const std::size_t length = zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - buffer) : width;
    return CString(std::string(buffer, length));
}

CString line(CArchive& ar) {
    CString text;
    if (!ar.ReadString(text)) endOfData(ar);
    return text;
}

// A text line without its leading and trailing double quotes.
CString unquotedLine(CArchive& ar) { return line(ar).Trim('"'); }

// Line 6: four values separated by commas, each without its outer quotes; a missing value is empty.
std::vector<CString> settingValues(const CString& text) {
    std::vector<CString> values;
    std::size_t start = 0;
    const std::string& s = text.str();
    // The test is <= so that a trailing comma still yields an empty last value. Values after the
    // fourth are ignored, and a comma inside quotes separates like the others.
    while (static_cast<int>(values.size()) < kSettingValues && start <= s.size()) {
        std::size_t comma = s.find(',', start);
        if (comma == std::string::npos) comma = s.size();
        values.push_back(CString(s.substr(start, comma - start)).Trim('"'));
        start = comma + 1;
    }
    // Fills up a short line: 1,"0.5",3 gives 1, 0.5, 3 and an empty text, so callers can index 0
    // to 3 unchecked.
    values.resize(kSettingValues);
    return values;
}

WORD word(const CString& text) { return static_cast<WORD>(LegacyInteger(text.view())); }

}  // namespace

void LegacyFileConverter::registerLegacySignatures() {
    // The bucket count has to be set while the map is still empty. Each key is exactly
    // kSignatureBytes long, and the three numbers stand in the order light source, binary,
    // extended.
    m_signatures.InitHashTable(kSignatureBuckets);
    m_signatures.SetAt("LIGH01200TXT", {1, 0, 1});
    m_signatures.SetAt("LIGH01200BIN", {1, 1, 1});
    m_signatures.SetAt("OBJE01200TXT", {0, 0, 1});
    m_signatures.SetAt("OBJE01200BIN", {0, 1, 1});
    m_signatures.SetAt("LIGHTSCOLTXT", {1, 0, 0});
    m_signatures.SetAt("LIGHTSCOLBIN", {1, 1, 0});
    m_signatures.SetAt("OBJECTCOLTXT", {0, 0, 0});
    m_signatures.SetAt("OBJECTCOLBIN", {0, 1, 0});
}

void LegacyFileConverter::DetectSignature(CFile& file) {
    // Zero-filled and longer than the signature, so the bytes read are always a terminated string.
    // A file shorter than 12 bytes gives a shorter text, which matches no key and ends in "Error".
    char buffer[16] = {};
    file.Read(buffer, kSignatureBytes);
    SignatureKind kind{};
    if (!m_signatures.Lookup(CString(buffer), kind)) throw CString(kFailure);
    m_kind.lightSource = kind.lightSource == 1;
    m_kind.binary = kind.binary == 1;
    m_kind.extended = kind.extended == 1;
}

void LegacyFileConverter::Serialize(CArchive& ar) {
    if (ar.IsStoring()) return;
    CString prefix;
    prefix.LoadString(converter::kRecordNamePrefixText);
    LegacyRecord working;
    int number = 0;
    try {
        // The loop has no exit of its own: it runs until a read throws, and the handler below
        // decides whether that was the end or a failure.
        for (;;) {
            if (m_kind.binary) {
                readBinaryRecord(ar, working);
            } else {
                readTextRecord(ar, working);
            }
            // The numbered name goes into a copy. A record cut short never gets here, so it is
            // neither counted nor stored. With the prefix "P", the third record "abc" becomes
            // "[P0003]abc".
            LegacyRecord record = working;
            record.m_dataName.Format(kNameFormat, prefix.GetString(), ++number, working.m_dataName.GetString());
            m_records.push_back(std::move(record));
        }
    } catch (CFileException* e) {
        // The cause must be read before Delete frees the exception. Only file exceptions are
        // handled here; an end of data inside a binary number is raised by the archive as its own
        // exception type and passes on to the caller.
        const bool end = e->m_cause == CFileException::endOfFile;
        e->Delete();
        if (!end) throw CString(kFailure);
    }
}

void LegacyFileConverter::readBinaryRecord(CArchive& ar, LegacyRecord& record) const {
    // Each record repeats the signature. When the file ends exactly after a record, this read
    // finds no bytes and so ends the loop in Serialize.
    record.m_typeSignature = fixedText(ar, kSignatureBytes);
    record.m_dataName = fixedText(ar, kNameBytes);
    record.m_date = fixedText(ar, kDateBytes);
    record.m_time = fixedText(ar, kTimeBytes);
    record.m_comment = fixedText(ar, kCommentBytes);
    // These operators read as many bytes as the field's type has, so changing a type in
    // LegacyRecord would shift everything read after it.
    ar >> record.m_measurementMode >> record.m_integrationTime >> record.m_lens >> record.m_warning;
    // In the shorter layout these fields are not in the file and keep the initial values of
    // LegacyRecord.
    if (m_kind.extended) {
        ar >> record.m_correctionMode >> record.m_valueA;
        record.m_textA = fixedText(ar, kExtendedTextBytes);
        record.m_textB = fixedText(ar, kExtendedTextBytes);
        ar >> record.m_valueB;
        record.m_textC = fixedText(ar, kExtendedTextBytes);
    }
    record.m_spectrum.resize(LegacyRecord::kSpectrumPoints);
    for (float& value : record.m_spectrum) ar >> value;
}

void LegacyFileConverter::readTextRecord(CArchive& ar, LegacyRecord& record) const {
    record.m_typeSignature = unquotedLine(ar);
    record.m_dataName = unquotedLine(ar);
    record.m_date = unquotedLine(ar);
    record.m_time = unquotedLine(ar);
    record.m_comment = unquotedLine(ar);
    // At the end of the data this line is read as empty.
    CString settings;
    ar.ReadString(settings);
    // Four empty texts at the end of the data; the record is still dropped, because the next
    // unquotedLine finds nothing and throws.
    const std::vector<CString> values = settingValues(settings);
    record.m_measurementMode = word(values[0]);
    record.m_integrationTime = ToFloat(LegacyReal(values[1].view()));
    record.m_lens = word(values[2]);
    record.m_warning = word(values[3]);
    if (m_kind.extended) {
        record.m_correctionMode = word(unquotedLine(ar));
        record.m_valueA = LegacyReal(unquotedLine(ar).view());
        record.m_textA = unquotedLine(ar);
        record.m_textB = unquotedLine(ar);
        record.m_valueB = LegacyReal(unquotedLine(ar).view());
        record.m_textC = unquotedLine(ar);
    }
    record.m_spectrum.resize(LegacyRecord::kSpectrumPoints);
    // One line per point; running out of lines here discards the whole record, including the
    // points already read.
    for (float& value : record.m_spectrum) value = ToFloat(LegacyReal(unquotedLine(ar).view()));
}
