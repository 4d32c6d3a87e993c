// Copy of the selection to the clipboard and export of rows or spectra as a text or CSV file.

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMyFileDialog.h"
#include "CMyGridWnd.h"
#include "ItemComposite.h"
#include "SaveFolder.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CFile.h"
#include "win32/Clipboard.h"
#include "win32/GlobalMemory.h"
#include "win32/Locale.h"

namespace {

constexpr UINT kExportFilterId = 11001;
constexpr const char* kExportExtensions = ".txt|.csv";
constexpr int kFirstWavelength = 380;
constexpr int kLastWavelength = 780;
constexpr std::size_t kSpectrumValues = kLastWavelength - kFirstWavelength + 1;

// Gives 0 both for an option that was never stored and when there is no application object, so
// such options count as off.
UINT profileOption(const char* name) {
    CLumetraApp* app = GetLumetraApp();
    return app ? app->GetProfileInt(CLumetraApp::kSection, name, 0) : 0;
}

void write(CFile& file, const CString& text) {
    if (!text.IsEmpty()) file.Write(text.GetString(), static_cast<UINT>(text.GetLength()));
}

// A field of a CSV file that holds the separator, a quote or a line break goes in quotes, its quotes
// doubled, so that readers see one field.
CString csvField(const CString& text, const CString& separator) {
    const std::string_view value(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    // The empty separator is tested on its own because a search for empty text matches everywhere
    // and would put each field in quotes.
    const bool quote = value.find_first_of("\"\r\n") != std::string_view::npos ||
                       (!separator.IsEmpty() && value.find(separator.GetString()) != std::string_view::npos);
    if (!quote) return text;
    CString quoted = "\"";
    // A field a"b is written as "a""b".
    for (const char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// to_chars writes a point whatever the locale: 0.5 becomes 5.000000e-01.
CString scientific(double value) {
    char digits[40];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 6);
    return CString(digits, static_cast<int>(written.ptr - digits));
}

CString decimal(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    return CString(digits);
}

// Data of exactly three values does not count as a spectrum.
bool hasSpectrum(const ItemComponent& record) {
    return record.IsKindFlagged() && record.GetSpectralData().size() != 3;
}

// The record's value at the wavelength as written, the default text where it has none.
CString spectralValue(const ItemComponent& record, std::size_t index, const CString& defaultText) {
    if (!hasSpectrum(record)) return defaultText;
    const std::vector<double>& values = record.GetSpectralData();
    if (index >= values.size() || values[index] == FLT_MAX) return defaultText;
    return scientific(values[index]);
}

}  // namespace

// Copies the selection, with its row and column headers if the option is 1. For that the header
// cells are selected for a moment, the text is taken, and the original ranges are selected again.
void CMyGridWnd::CopyRange(ROWCOL) {
    if (profileOption("OptionAddHeaderCK") != 1) {
        PutTextOnClipboard(GetCopyText());
        return;
    }
    // Both ways out below have to put this state back.
    const BOOL wasChanging = GetParam() ? GetParam()->SetProgramChange(TRUE) : FALSE;
    CGXRangeList ranges;
    GetSelectedRanges(ranges);
    if (ranges.IsEmpty()) {
        if (GetParam()) GetParam()->SetProgramChange(wasChanging);
        return;
    }
    const ROWCOL rowCount = GetRowCount();
    const ROWCOL colCount = GetColCount();
    // Each range brings the headers of its own rows and columns, so that rows and columns between two
    // selected ranges stay out of the copy.
    std::vector<CGXRange> headers;
    for (const CGXRange& range : ranges) {
        if (!range.IsValid()) continue;
        // Row headers are column 0 and column headers are row 0. The corner cell 0, 0 is not added
        // in any of the cases.
        switch (range.GetType()) {
        case CGXRange::cells:
            headers.push_back(CGXRange(range.top, 0, range.bottom, 0));
            headers.push_back(CGXRange(0, range.left, 0, range.right));
            break;
        case CGXRange::rows:
            headers.push_back(CGXRange(range.top, 0, range.bottom, 0));
            if (colCount >= 1) headers.push_back(CGXRange(0, 1, 0, colCount));
            break;
        case CGXRange::cols:
            headers.push_back(CGXRange(0, range.left, 0, range.right));
            if (rowCount >= 1) headers.push_back(CGXRange(1, 0, rowCount, 0));
            break;
        case CGXRange::table:
            if (rowCount >= 1) headers.push_back(CGXRange(1, 0, rowCount, 0));
            if (colCount >= 1) headers.push_back(CGXRange(0, 1, 0, colCount));
            break;
        }
    }
    // The header cells join the selection for the copy only; the document keeps its rows.
    for (const CGXRange& header : headers) {
        // Cleared before each selection so that the document does not take the header cells for
        // selected entries.
        m_bMirrorSelection = false;
        SelectRange(header, TRUE, FALSE);
    }
    // Has to run while the headers are selected, as the text comes from the current selection.
    PutTextOnClipboard(GetCopyText());
    m_bMirrorSelection = false;
    DeselectAll(FALSE);
    // The ranges read at the start hold no headers, so selecting them restores what the user had.
    // Mirroring is on again for these.
    for (const CGXRange& range : ranges) {
        m_bMirrorSelection = true;
        SelectRange(range, TRUE, FALSE);
    }
    m_bMirrorSelection = true;
    if (GetParam()) GetParam()->SetProgramChange(wasChanging);
    Redraw();
}

BOOL CMyGridWnd::PutTextOnClipboard(const CString& text) {
    if (!::OpenClipboard(nullptr)) return FALSE;
    ::EmptyClipboard();
    const std::size_t length = static_cast<std::size_t>(text.GetLength());
    // SetClipboardData needs a movable block, and CF_TEXT ends at a zero byte, hence the extra
    // byte.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, length + 1);
    BOOL placed = FALSE;
    if (block) {
        if (void* bytes = ::GlobalLock(block)) {
            std::memcpy(bytes, text.GetString(), length);
            static_cast<char*>(bytes)[length] = '\0';
            ::GlobalUnlock(block);
            // Once this succeeds the system owns the block, and it must not be freed here. After a
            // failed lock or a failed call it is still ours and is freed below.
            placed = ::SetClipboardData(CF_TEXT, block) != nullptr;
        }
        if (!placed) ::GlobalFree(block);
    }
    ::CloseClipboard();
    return placed;
}

// In a transposed grid the logical rows are the grid's columns, so the hidden flag has to be asked
// of the other axis.
bool CMyGridWnd::IsLogicalRowHidden(ROWCOL row) const {
    return IsTransposed() ? IsColHidden(row) : IsRowHidden(row);
}

bool CMyGridWnd::IsLogicalColHidden(ROWCOL col) const {
    return IsTransposed() ? IsRowHidden(col) : IsColHidden(col);
}

CString CMyGridWnd::ExportCell(ROWCOL row, ROWCOL col, bool csv) {
    // Entry numbers too as the grid shows them, right-aligned with their blanks: programs that read these
    // files take the fields as they are.
    const CString text = GetShownCellText(row, col);
    // Quoting follows the separator set at this moment, so ExportText sets it before it writes any
    // cell.
    return csv ? csvField(text, GetCopySeparator()) : text;
}

void CMyGridWnd::WriteRowLine(CFile& file, ROWCOL row, bool csv) {
    if (IsLogicalRowHidden(row)) return;
    CString line;
    // A flag instead of a test for column 0, because the leading columns may be hidden and the
    // line must not start with a separator then.
    bool first = true;
    for (ROWCOL col = 0; col <= GetColCount(); ++col) {
        if (IsLogicalColHidden(col)) continue;
        if (!first) line += GetCopySeparator();
        first = false;
        line += ExportCell(row, col, csv);
    }
    line += "\r\n";
    write(file, line);
}

// Asks for a file and writes the selected rows, all used rows or the spectra to it. nRowCount is
// the grid's row count, by which a selection of the whole grid is recognised.
void CMyGridWnd::ExportText(ROWCOL nRowCount, CListManager::EntryList& selected) {
    CMyFileDialog dialog(FALSE, kExportExtensions, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LoadAppString(kExportFilterId), this);
    // Where Open and Save As start, not wherever the program was started.
    const CString saveFolder = GetSaveFolder();
    // The dialog structure keeps only a pointer, so the string has to live in a variable until
    // DoModal has returned.
    dialog.m_ofn.lpstrInitialDir = saveFolder;
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) {
        CString message;
        message.Format("File %s could not be opened!", dialog.GetFileName().GetString());
        AfxMessageBox(message);
        return;
    }
    const int dot = path.ReverseFind('.');
    if (dot < 0) {
        file.Close();
        return;
    }
    // Only a lower-case "csv" takes the user's list separator.
    const bool csv = path.Mid(dot + 1) == "csv";
    if (csv) {
        char separator[6] = "";
        // A comma stands in if the system reports no list separator.
        if (::GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SLIST, separator, sizeof separator) <= 0) std::strcpy(separator, ",");
        SetCopySeparator(separator);
    } else {
        SetCopySeparator("\t");
    }
    bool exchange = profileOption("OptionReplaceRowCol") != 0;
    // In a transposed grid the user already sees rows as columns, so the option works the other
    // way round.
    if (IsTransposed()) exchange = !exchange;

    CRowColArray rows;
    GetSelectedRows(rows, TRUE);
    const INT_PTR count = rows.GetSize();
    const ROWCOL firstDataRow = GetFixedRowCount() + 1;
    // One more than the row count means that the header row 0 is selected along with every other
    // row. It is then written first by the loop, so this branch needs no separate header line.
    if (count > 0 && static_cast<ROWCOL>(count) == nRowCount + 1) {
        // The whole grid: every used row, without the empty rows at the end.
        MoveToCell(firstDataRow, 0);
        // The arithmetic is signed, so with fewer rows than the empty ones the limit is negative
        // and the loop does nothing.
        for (INT_PTR i = 0; i < count - static_cast<INT_PTR>(kEmptyRows); ++i) WriteRowLine(file, rows[i], csv);
    } else if (count > 0) {
        if (IsTopRow(rows[0])) MoveToCell(firstDataRow, 0);
        if (profileOption("OptionSaveTextFromList") != 0) {
            WriteSpectra(file, rows, selected, exchange);
        } else if (!exchange) {
            WriteRowLine(file, 0, csv);
            for (INT_PTR i = 0; i < count; ++i) WriteRowLine(file, rows[i], csv);
        } else {
            // Exchanged output has a line for each grid column: its header, then its value from
            // each selected row.
            for (ROWCOL col = 0; col <= GetColCount(); ++col) {
                CString line = ExportCell(0, col, csv);
                for (INT_PTR i = 0; i < count; ++i) line += GetCopySeparator() + ExportCell(rows[i], col, csv);
                line += "\r\n";
                write(file, line);
            }
        }
    }
    file.Close();
    // The grid keeps the separator after the export, so it goes back to the tab here. The returns
    // further up all come before it is changed.
    SetCopySeparator("\t");
}

void CMyGridWnd::ExportText() {
    if (!m_pDoc) return;
    CListManager::EntryList selected;
    m_pDoc->GetSelectedItems(selected);
    ExportText(GetRowCount(), selected);
}

// Writes values from 380 to 780 nm, 401 for each record, as a line for each record or, if
// exchanged, as a column for each.
void CMyGridWnd::WriteSpectra(CFile& file, const CRowColArray& rows, CListManager::EntryList& selected,
                              bool exchange) {
    const CString separator = GetCopySeparator();
    const CString defaultText = DefaultText();
    // The selected entries carry the numbers their rows show, in order of appearance.
    std::vector<int> numbers;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        CString text;
        GetValue(rows[i], 0, text);
        // atoi skips the blanks in front, so a header of "      12 " gives 12.
        const int number = std::atoi(text.GetString());
        // An entry with three records shows its number on three rows but is listed once, so that
        // the numbers pair up with the selected entries by position.
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
    }
    struct Record {
        int number;
        const ItemComponent* record;
    };
    std::vector<Record> records;
    std::size_t k = 0;
    for (ItemComposite* entry : selected) {
        const int number = k < numbers.size() ? numbers[k] : 0;
        // Counted before the null test, so that a null entry uses up its number and the later ones
        // keep theirs. Entries beyond the numbers found get 0.
        ++k;
        if (!entry) continue;
        for (entry->First(); !entry->IsDone(); entry->Next()) records.push_back({number, entry->CurrentItem()});
    }
    if (!exchange) {
        CString line;
        // The line starts with a separator, which leaves an empty field above the column of entry
        // numbers.
        for (int w = kFirstWavelength; w <= kLastWavelength; ++w) line += separator + decimal(w) + "nm";
        write(file, line + "\r\n");
        for (const Record& r : records) {
            line = decimal(r.number);
            for (std::size_t i = 0; i < kSpectrumValues; ++i) line += separator + spectralValue(*r.record, i, defaultText);
            write(file, line + "\r\n");
        }
        return;
    }
    CString line;
    for (const Record& r : records) line += separator + decimal(r.number);
    write(file, line + "\r\n");
    for (std::size_t i = 0; i < kSpectrumValues; ++i) {
        // Index i stands for the wavelength 380 + i, so i = 20 is the line "400nm".
        line = decimal(kFirstWavelength + static_cast<int>(i)) + "nm";
        for (const Record& r : records) line += separator + spectralValue(*r.record, i, defaultText);
        write(file, line + "\r\n");
    }
}
