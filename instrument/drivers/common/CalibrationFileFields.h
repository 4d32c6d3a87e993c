#pragma once
// The pieces the calibration and correction records are stored from: fixed-width text fields of the
// binary records, and the lines of the text records. Numbers in text lines always use the "C" conventions.

#include "mfc/CArchive.h"
#include "mfc/CStdioFile.h"
#include "mfc/CString.h"

namespace calibration_file {

// Widths of the fixed text fields, in bytes.
constexpr int kTagTextWidth = 32;      // comments and the ND tag of the level and wavelength records
constexpr int kChannelIdWidth = 20;    // a user-calibration channel's ID
constexpr int kMarkerWidth = 10;       // "[Wave]" and "[Level]" of a user-calibration file

// The text's bytes, zero-padded to `width`; a longer text is cut to its first `width` bytes and then has
// no terminating zero. Nothing of the archive's own (no length prefix) is written.
void writeFixedText(CArchive& ar, const CString& text, int width);
// `width` bytes, taken up to the first zero byte (all of them when there is none). Fewer bytes left in
// the archive raise CArchiveException endOfFile.
CString readFixedText(CArchive& ar, int width);

// The next line with every leading and trailing '"' removed. No line left raises CFileException endOfFile.
CString readQuotedLine(CArchive& ar);
// What atof gives for the line in the "C" locale: leading blanks skipped, the longest number at the start
// taken, 0 when there is none.
double numberOfLine(const CString& line);
// The text followed by "\r\n".
void writeLine(CArchive& ar, const CString& text);
// The value as "%4.10f" followed by "\r\n", with '.' whatever the user's locale.
void writeValueLine(CArchive& ar, double value);

// The next text line of a value file; a line too long for a value is read to its end and only its start
// kept. False at the end of the file.
bool readValueLine(CStdioFile& file, CString& line);

[[noreturn]] void throwArchiveEnd(const CArchive& ar);

}  // namespace calibration_file
