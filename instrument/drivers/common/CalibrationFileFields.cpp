#include "CalibrationFileFields.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "mfc/CArchiveException.h"
#include "mfc/CFileException.h"
#include "win32/Locale.h"

namespace calibration_file {

namespace {

// A value line is short; a longer one is read in pieces, of which only the first counts.
constexpr UINT kLineBuffer = 256;

}  // namespace

bool readValueLine(CStdioFile& file, CString& line) {
    char buffer[kLineBuffer];
    if (file.ReadString(buffer, kLineBuffer) == nullptr)
        return false;
    line = buffer;
    while (std::strchr(buffer, '\n') == nullptr && file.ReadString(buffer, kLineBuffer) != nullptr) {
    }
    return true;
}

void writeFixedText(CArchive& ar, const CString& text, int width) {
    std::vector<char> field(static_cast<std::size_t>(width), '\0');
    const std::size_t used = std::min(field.size(), static_cast<std::size_t>(text.GetLength()));
    std::memcpy(field.data(), text.GetString(), used);
    ar.Write(field.data(), static_cast<UINT>(field.size()));
}

CString readFixedText(CArchive& ar, int width) {
    std::vector<char> field(static_cast<std::size_t>(width), '\0');
    if (ar.Read(field.data(), static_cast<UINT>(field.size())) != field.size())
        throwArchiveEnd(ar);
    const auto end = std::find(field.begin(), field.end(), '\0');
    return CString(std::string(field.begin(), end));
}

CString readQuotedLine(CArchive& ar) {
    CString line;
    if (!ar.ReadString(line))
        AfxThrowFileException(CFileException::endOfFile, -1, ar.m_strFileName);
    line.Trim('"');
    return line;
}

double numberOfLine(const CString& line) { return parseDoubleInCLocale(line.GetString()); }

void writeLine(CArchive& ar, const CString& text) {
    ar.WriteString(text.GetString());
    ar.WriteString("\r\n");
}

void writeValueLine(CArchive& ar, double value) { writeLine(ar, CString(formatInCLocale("%4.10f", value))); }

void throwArchiveEnd(const CArchive& ar) { AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName); }

}  // namespace calibration_file
