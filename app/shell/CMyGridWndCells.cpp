// The cells of the data grids: item headers, row headers, every item kind and the user formulas.

#include <cfloat>
#include <cstdio>

#include "CLumetraApp.h"
#include "CMyGridWnd.h"
#include "ItemComposite.h"
#include "win32/CodePage.h"
#include "ItemCodes.h"

namespace {

constexpr UINT kDefaultTextId = 11515;
constexpr int kGroupProperty = 2010;
// The group ids a formula may name.
constexpr int kFormulaGroups[] = {101, 102, 201, 202, 203, 301, 302, 303, 401, 402, 501, 502, 503, 504, 505};

bool isSwatchItem(int code) { return code == 12110 || code == 22110 || code == 32110; }

// WriteItemCell asks this first, so the swatch and formula codes within 10001 to 49998 have to be
// excluded here to reach their own branches.
bool isNumericItem(int code) {
    if (code >= 301 && code <= 799) return true;
    if (code < -10000) return true;
    return code >= 10001 && code <= 49998 && !isSwatchItem(code) && !isFormulaItem(code);
}

bool isExponentItem(int code) {
    return (code >= 301 && code <= 799) || code == 12170 || code == 22170 || code == 32170;
}

// Separates a group that the entry merely lacks, which blanks the formula to the default text,
// from a number that is no group at all and stays in the formula as written.
bool isKnownGroup(int id) {
    for (const int group : kFormulaGroups)
        if (group == id) return true;
    return false;
}

}  // namespace

CString CMyGridWnd::DefaultText() {
    return LoadAppString(kDefaultTextId);
}

// Doubles each backslash that is a character of its own, so that a\b becomes a\\b.
CString CMyGridWnd::EscapeBackslashes(const CString& text) {
    CString result;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        // The second byte of a double-byte character can have the value of a backslash, for
        // instance 0x83 0x5C in code page 932. The pair is copied whole, as doubling that byte
        // would break the character. A lead byte at the very end is treated as a single character.
        if (IsDBCSLeadByte(static_cast<BYTE>(c)) && i + 1 < length) {
            result += c;
            result += text[++i];
            continue;
        }
        result += c;
        if (c == '\\') result += '\\';
    }
    return result;
}

// The order of the ids is the order of the records in an entry, because SubstituteFormulaRows
// turns the distance between two positions into a distance between rows. An empty result means
// that records are not told apart by group.
std::vector<int> CMyGridWnd::GroupsOfMeasurementType(int measurementType) {
    switch (measurementType) {
    case 4: return {501, 502};
    case 5: return {503, 504, 505};
    case 6: return {501, 502, 503, 504, 505};
    default: return {};
    }
}

// Replaces each "@" reference by a grid row: "@0" is the record's own row, "@" with a group id the
// row of that group's record in the same entry. With groups 503, 504, 505, row 12 and index 1,
// "=B@0-B@503" becomes "=B12-B11".
CString CMyGridWnd::SubstituteFormulaRows(int row, int index, const std::vector<int>& groups, const CString& formula,
                                          const CString& defaultText) {
    const int count = static_cast<int>(groups.size());
    CString result;
    bool missing = false;
    const int length = formula.GetLength();
    int pos = 0;
    while (pos < length) {
        const char c = formula[pos];
        // An "@" without a digit after it is ordinary text.
        if (c != '@' || pos + 1 >= length || formula[pos + 1] < '0' || formula[pos + 1] > '9') {
            result += c;
            ++pos;
            continue;
        }
        // "@" and its number, read whole so that "@50" is never a part of "@501".
        int end = pos + 1;
        long long id = 0;
        while (end < length && formula[end] >= '0' && formula[end] <= '9') {
            // Growth stops once the number has reached a million, so it stays below ten million
            // and fits an int however many digits follow.
            if (id < 1000000) id = id * 10 + (formula[end] - '0');
            ++end;
        }
        int target = -1;
        // The own row is known if there are no groups, or if the record has a place among them.
        if (id == 0 && (count == 0 || (index >= 0 && index < count))) target = row;
        for (int i = 0; i < count && id != 0; ++i)
            if (groups[static_cast<std::size_t>(i)] == id) target = row + i - index;
        if (target >= 0 || (id != 0 && !isKnownGroup(static_cast<int>(id)))) {
            if (target >= 0) {
                char digits[16];
                std::snprintf(digits, sizeof digits, "%d", target);
                result += digits;
            } else {
                result += formula.Mid(pos, end - pos);
            }
        } else {
            missing = true;
        }
        pos = end;
    }
    // A single reference that can't be resolved replaces the whole formula, since the rest could
    // not be calculated without it.
    return missing ? defaultText : result;
}

void CMyGridWnd::SetItemHeaders(const std::vector<ItemMap>& items) {
    // Item i belongs to column i + 1, as column 0 holds the row headers; the writing and reading
    // methods count on the same offset.
    SetColCount(static_cast<ROWCOL>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i)
        SetStyleRange(CGXRange(0, static_cast<ROWCOL>(i + 1)), CGXStyle().SetValue(items[i].name));
}

// The rows of one entry carry the same text, so the vertical merge joins them into one header. The
// padding to eight places stays in exported text.
void CMyGridWnd::WriteRowHeader(ROWCOL row, int number, bool withBlank) {
    char text[24];
    std::snprintf(text, sizeof text, withBlank ? "%8d " : "%8d", number);
    SetStyleRange(CGXRange(row, 0), CGXStyle().SetValue(text).SetMergeCell(GX_MERGE_VERTICAL));
}

// Writes one cell according to the item's code. The code ranges are tested in order and the first
// match decides; an unknown code leaves the cell untouched.
void CMyGridWnd::WriteItemCell(ROWCOL row, ROWCOL col, ItemComponent& record, const ItemMap& item, bool targets) {
    const int code = item.id;
    CGXStyle style;
    CString text;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF backColor = RGB(255, 255, 255);
    if (isNumericItem(code)) {
        double value = FLT_MAX;
        bool toleranceEnabled = false;
        // A true result means there is a number to format; otherwise the returned text is shown,
        // or the default text if that is empty.
        if (record.GetValueText(code, item.data1, value, text, textColor, backColor, toleranceEnabled))
            style.SetValue(value).SetFormat(isExponentItem(code) ? GX_FMT_EXPONENT : GX_FMT_FIXED).SetPlaces(item.data1);
        else
            style.SetValue(text.IsEmpty() ? DefaultText() : text);
        // A column of numbers reads at their right ends, the default text of a missing one too.
        style.SetHorizontalAlignment(GX_RIGHT);
        // Target rows keep their plain colours, as they are what the others are judged against.
        if (toleranceEnabled && !targets) style.SetTextColor(textColor).SetInterior(backColor);
    } else if (code == 1000) {
        style.SetValue(EscapeBackslashes(record.GetName())).SetMergeCell(GX_MERGE_VERTICAL);
    } else if (code == 1001) {
        style.SetValue(EscapeBackslashes(record.GetComment())).SetMergeCell(GX_MERGE_VERTICAL);
    } else if (code == 1002) {
        record.GetJudgeTextAndColors(text, textColor, backColor);
        style.SetValue(text);
        if (!targets) style.SetTextColor(textColor).SetInterior(backColor);
    } else if (code == 1003) {
        style.SetValue(record.GetKindText());
    } else if (code == 1004) {
        style.SetValue(record.GetGroupName());
    } else if (code == 1005) {
        // The target's number reads at its right end, as the other numbers do.
        style.SetValue(record.GetTargetNoText()).SetHorizontalAlignment(GX_RIGHT);
    } else if (code == 1007) {
        style.SetValue("").SetInterior(record.GetColor());
    } else if (code >= 1011 && code <= 1015) {
        if (targets) {
            style.SetValue(DefaultText());
        } else {
            record.GetOptionalToleranceJudge(code, text, textColor, backColor);
            style.SetValue(text).SetTextColor(textColor).SetInterior(backColor);
        }
    } else if (code >= 2000 && code <= 2998) {
        style.SetValue(record.GetPropertyText(code));
    } else if (isSwatchItem(code)) {
        style.SetValue("").SetInterior(static_cast<COLORREF>(record.GetItemValueAsInt(code)));
    } else if (isFormulaItem(code)) {
        // Without groups only "@0" can be resolved here; a formula naming a known group shows the
        // default text. WriteEntryRows writes its formula cells itself, with the record's index
        // and groups.
        WriteFormulaCell(row, col, record, item, 0, {});
        return;
    } else {
        return;
    }
    SetStyleRange(CGXRange(row, col), style);
}

// Index is the record's place in groups. A negative one means the record's group isn't listed, and
// the formula text is then used without replacing its references.
void CMyGridWnd::WriteFormulaCell(ROWCOL row, ROWCOL col, ItemComponent& record, const ItemMap& item, int index,
                                  const std::vector<int>& groups) {
    const CString formula = record.GetFormulaName(item.id);
    const CString defaultText = DefaultText();
    const CString text =
        index < 0 ? formula : SubstituteFormulaRows(static_cast<int>(row), index, groups, formula, defaultText);
    // Only text starting with "=" is entered as a formula. The empty test has to come before
    // text[0] is read.
    if (text == defaultText || text.IsEmpty() || text[0] != '=') {
        SetStyleRange(CGXRange(row, col), CGXStyle().SetValue(text));
        return;
    }
    SetFormulaValue(row, col, text.GetString());
    SetStyleRange(CGXRange(row, col),
                  CGXStyle().SetFormat(GX_FMT_FIXED).SetPlaces(item.data1).SetHorizontalAlignment(GX_RIGHT));
    ColorFormulaCell(row, col, record, item.id, item.data1);
}

void CMyGridWnd::ColorFormulaCell(ROWCOL row, ROWCOL col, ItemComponent& record, int code, int decimals) {
    double value = FLT_MAX;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF backColor = RGB(255, 255, 255);
    bool enabled = false;
    record.JudgeFormulaValue(code, value, textColor, backColor, enabled);
    // Without an enabled judgement the cell keeps the colours it already has.
    if (!enabled) return;
    SetStyleRange(CGXRange(row, col), CGXStyle().SetTextColor(textColor).SetInterior(backColor).SetFormat(GX_FMT_FIXED).SetPlaces(decimals));
}

// Writes the rows of one entry, a row for each record, and returns their count. A number of 0
// takes the entry's own first number. The load, the later filling and AppendEntry all go through
// here.
ROWCOL CMyGridWnd::WriteEntryRows(ROWCOL firstRow, ItemComposite& entry, const std::vector<ItemMap>& items,
                                  int measurementType, bool targets, bool withBlank, int number) {
    const std::vector<int> groups = GroupsOfMeasurementType(measurementType);
    if (number == 0) number = entry.GetFirstNumber();
    std::vector<ItemComponent*> records;
    // The walk uses a cursor inside the entry itself. Gathering the records first gives access by
    // index for the repeated formulas and keeps the cursor out of the writing below.
    for (entry.First(); !entry.IsDone(); entry.Next()) records.push_back(entry.CurrentItem());
    // Only ever adds rows; KeepEmptyRowsAfter is the one that may also take some away.
    if (GetRowCount() < firstRow + records.size() - 1) SetRowCount(firstRow + static_cast<ROWCOL>(records.size()) - 1);

    auto indexOf = [&groups](ItemComponent& record) {
        // Index 0 for all records keeps the repeat loop below from running and lets "@0" stand for
        // the own row.
        if (groups.empty()) return 0;
        const int group = record.GetPropertyValue(kGroupProperty);
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i] == group) return static_cast<int>(i);
        return -1;
    };
    for (std::size_t r = 0; r < records.size(); ++r) {
        const ROWCOL row = firstRow + static_cast<ROWCOL>(r);
        ItemComponent& record = *records[r];
        WriteRowHeader(row, number, withBlank);
        const int index = indexOf(record);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const ROWCOL col = static_cast<ROWCOL>(i + 1);
            if (!isFormulaItem(items[i].id)) {
                WriteItemCell(row, col, record, items[i], targets);
                continue;
            }
            // The entry's earlier records get their formulas again, now that this row exists.
            for (int k = 0; k < index; ++k) {
                // For record 4 with index 2, the loop rewrites records 2 and 3. If fewer records
                // precede than the index calls for, the missing ones are skipped, so the unsigned
                // subtraction below cannot wrap.
                if (static_cast<int>(r) - index + k < 0) continue;
                const std::size_t earlier = r - static_cast<std::size_t>(index - k);
                WriteFormulaCell(firstRow + static_cast<ROWCOL>(earlier), col, *records[earlier], items[i], k, groups);
            }
            WriteFormulaCell(row, col, record, items[i], index, groups);
        }
    }
    return static_cast<ROWCOL>(records.size());
}

// Sets the row count to the used rows plus the empty ones, growing or shrinking as needed.
void CMyGridWnd::KeepEmptyRowsAfter(ROWCOL lastUsedRow) {
    const ROWCOL count = lastUsedRow + kEmptyRows;
    const ROWCOL before = GetRowCount();
    if (before == count) return;
    SetRowCount(count);
    // New rows copy the height of row 1, so one must have existed before the change.
    if (count > before && before >= 1) SetLogicalRowHeight(before + 1, count, GetLogicalRowHeight(1));
}

void CMyGridWnd::WriteStatisticValue(ROWCOL row, ROWCOL col, double value, int decimals, bool exponent) {
    // FLT_MAX marks a missing value and is compared exactly, so the marker has to be stored
    // unchanged.
    if (value == FLT_MAX) {
        SetStyleRange(CGXRange(row, col), CGXStyle().SetValue(DefaultText()).SetMergeCell(GX_MERGE_VERTICAL));
        return;
    }
    // The merge is cleared explicitly because the same cell may have shown the merged default text
    // before.
    SetStyleRange(CGXRange(row, col), CGXStyle()
                                          .SetValue(value)
                                          .SetFormat(exponent ? GX_FMT_EXPONENT : GX_FMT_FIXED)
                                          .SetPlaces(decimals)
                                          .SetMergeCell(0));
}
