// Texts of a record's columns and the formatting of its values.

#include <array>
#include <cfloat>
#include <cmath>

#include "CBaseData.h"
#include "CSerializeData.h"
#include "IsSpecialItemId.h"
#include "ItemComponent.h"
#include "ItemStrings.h"
#include "PropertyStatusSource.h"
#include "ItemCodes.h"

namespace {

// Produces the text shown for a column code. GetItemText tries the code as a tolerance limit, a
// colour item, a property and then a fixed or optional judge column; the first match decides and
// an unknown code keeps the default text. Values pass through FindItemValue and FormatValue, whose
// result tells words from numbers so that GetValueText judges only numbers. GetPropertyText can
// also write a refreshed text back into the record, so asking for a property column may change it.
constexpr int kMunsellHue = 1701;
constexpr int kFirstGrade = 3940;
constexpr int kLastGrade = 3943;
constexpr std::array<const char*, 10> kHueFamilies = {"R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP"};

// Fixed text columns.
constexpr int kColumnName = 1000;
constexpr int kColumnComment = 1001;
constexpr int kColumnJudge = 1002;
constexpr int kColumnKind = 1003;
constexpr int kColumnGroup = 1004;
constexpr int kColumnTargetNo = 1005;
constexpr int kColumnColour = 1007;
constexpr int kFirstProperty = 2000;
constexpr int kLastProperty = 2999;

// Tolerance-limit columns: the item code moved away from zero by these.
constexpr int kUpperLimitOffset = 100000;
constexpr int kLowerLimitOffset = 200000;

// The slot-free item of a colour item code: 31701 -> 1701, -21101 -> -1101.
int SlotFreeCode(int code) {
    // The largest offset must be tried first: starting at 10000, 31701 would become 21701 instead
    // of 1701. The bounds are exclusive, so 10000 itself is returned unchanged.
    for (int slot : {40000, 30000, 20000, 10000}) {
        if (code > slot) return code - slot;
        if (code < -slot) return code + slot;
    }
    return code;
}

bool IsChromaticityDifference(int code) {
    for (int slot : {10000, 20000, 30000}) {
        // Maps -11302 to 1302 for slot 10000. A positive code gives a negative item and cannot
        // match.
        const int item = -code - slot;
        if (item == 1302 || item == 1303 || item == 1502 || item == 1503) return true;
    }
    return false;
}

CString FormatNumber(double value, int decimals) {
    CString format;
    format.Format("%%.%df", decimals);
    CString text;
    text.Format(format.GetString(), value);
    return text;
}

}  // namespace

bool ItemComponent::FormatValue(int code, double value, int decimals, CString& text) const {
    // Codes in this range carry no slot offset and are printed as numbers, so 1701 gives a number
    // where 11701 gives a hue.
    if (code >= -10000 && code <= 10000) {
        text = FormatNumber(value, decimals);
        return false;
    }
    const int item = SlotFreeCode(code);
    if (item == kMunsellHue) {
        if (value < 0.0) {
            // N is the Munsell notation for a neutral colour, which has no hue.
            text = "N";
            return true;
        }
        // Hue steps of 0.1 within ten families; the value counts families from R, 0.01 being 0.1R.
        const double scaled = value * 100.0 + 999.5;
        // A short ends at 32767, so larger results must not reach the cast. The negated test also
        // catches NaN and a value of FLT_MAX.
        if (!(scaled < 32768.0)) {
            text = m_defaultText;
            return true;
        }
        // A value of 0.5 gives 1049.5 and n = 1049: the step is (49 + 1) * 0.1 = 5.0 and the
        // family 10 % 10 = 0, so 5.0R. A value of 0 gives n = 999, step 10.0 and family 9, so
        // 10.0RP. As value is not negative here, n is at least 999 and the index stays within the
        // ten families.
        const int n = static_cast<short>(scaled);
        const double step = (n % 100 + 1) * 0.1;
        text.Format("%.1f%s", step, kHueFamilies[static_cast<std::size_t>((n / 100) % 10)]);
        return true;
    }
    // Grades match whole thousands exactly; 2500, like any other value except FLT_MAX, reads as E.
    if (item >= kFirstGrade && item <= kLastGrade) {
        if (value == 1000.0) {
            text = "A";
        } else if (value == 2000.0) {
            text = "B";
        } else if (value == 3000.0) {
            text = "C";
        } else if (value == 4000.0) {
            text = "D";
        } else if (value == FLT_MAX) {
            text = m_defaultText;
        } else {
            text = "E";
        }
        return true;
    }
    text = FormatNumber(value, decimals);
    return false;
}

int ItemComponent::GetItemDecimals(int code) const {
    if (m_settings != nullptr) {
        for (const ItemMap& item : m_settings->GetItemList()) {
            // The first entry with this id decides if the list holds several.
            if (item.id == code) return item.data1;
        }
    }
    return 2;
}

void ItemComponent::FormatItemValue(int code, int decimals, CString& text) const {
    double value = FLT_MAX;
    if (!FindItemValue(code, value) || value == FLT_MAX) {
        text = m_defaultText;
        return;
    }
    FormatValue(code, value, decimals, text);
}

// A false result does not mean an empty cell: for a word, value and text are filled in, while the
// colours stay black on white and toleranceEnabled stays false.
bool ItemComponent::GetValueText(int code, int decimals, double& value, CString& text, COLORREF& textColor,
                                 COLORREF& backColor, bool& toleranceEnabled) const {
    value = FLT_MAX;
    text = m_defaultText;
    textColor = RGB(0, 0, 0);
    backColor = RGB(255, 255, 255);
    toleranceEnabled = false;
    if (!FindItemValue(code, value)) {
        value = FLT_MAX;
        return false;
    }
    const bool present = value != FLT_MAX;
    // A word (hue, grade letter) is never judged.
    if (present && FormatValue(code, value, decimals, text)) return false;
    const ToleranceEntry* entry = FindToleranceEntry(code);
    if (entry == nullptr) return present;
    if (entry->enabled && present && m_settings != nullptr) {
        if (JudgeRange(code, *entry, value) == kPass) {
            textColor = m_settings->GetPassValueTextColor();
            backColor = m_settings->GetPassValueBackColor();
        } else {
            textColor = m_settings->GetFailValueTextColor();
            backColor = m_settings->GetFailValueBackColor();
        }
    }
    // Describes the entry, not the outcome, so it is also set when the value is missing or there
    // are no settings to take colours from.
    toleranceEnabled = entry->enabled;
    return present;
}

void ItemComponent::GetItemText(int code, CString& text, bool judge) {
    text = m_defaultText;
    // Tolerance limits: lower limits beyond +-200000, upper limits beyond +-100000.
    if (code <= -kUpperLimitOffset || code >= kUpperLimitOffset) {
        const bool lower = code <= -kLowerLimitOffset || code >= kLowerLimitOffset;
        const int offset = lower ? kLowerLimitOffset : kUpperLimitOffset;
        // Moves the code back towards zero: -211101 is the lower limit of -11101, and 111101 the
        // upper limit of 11101.
        const int item = code < 0 ? code + offset : code - offset;
        const ToleranceEntry* entry = FindToleranceEntry(item);
        if (entry == nullptr || !entry->enabled) return;
        // Negative limits of the chromaticity differences only get four decimals.
        const int decimals = code > 0 || IsChromaticityDifference(item) ? 4 : 2;
        // Limits use these fixed decimals, not the ones in the settings' item list.
        text = FormatNumber(lower ? entry->lower : entry->upper, decimals);
        return;
    }
    if (IsSpecialItemId(code, 255)) {
        if (m_settings == nullptr) return;
        // The item must be in the settings' list to be shown; otherwise the default text stays,
        // even if the record has a value for it.
        for (const ItemMap& item : m_settings->GetItemList()) {
            if (item.id != code) continue;
            if (judge) {
                GetItemJudgeText(code, text);
            } else {
                FormatItemValue(code, GetItemDecimals(code), text);
            }
            return;
        }
        return;
    }
    if (code >= kFirstProperty && code <= kLastProperty) {
        text = GetPropertyText(code);
        return;
    }
    // These only receive the colours of the judge calls and are then dropped, as this method
    // returns text alone.
    COLORREF textColor = 0;
    COLORREF backColor = 0;
    switch (code) {
    case kColumnName:
        text = GetName();
        break;
    case kColumnComment:
        text = GetComment();
        break;
    case kColumnJudge:
        GetJudgeTextAndColors(text, textColor, backColor);
        break;
    case kColumnKind:
        text = GetKindText();
        break;
    case kColumnGroup:
        text = GetGroupName();
        break;
    case kColumnTargetNo:
        text = GetTargetNoText();
        break;
    case kColumnColour:
        // This column is left blank instead of showing the default text.
        text.Empty();
        break;
    default:
        if (code >= kFirstOptionalJudge && code <= kLastOptionalJudge) {
            GetOptionalToleranceJudge(code, text, textColor, backColor);
        }
        break;
    }
}

CString ItemComponent::GetKindText() const {
    const int kind = GetKind();
    // The string ids from kFirstKind must run in the order of kinds 0 to 5, since the kind is
    // added directly.
    if (kind >= 0 && kind <= 5) return LoadText(ItemStrings::kFirstKind + static_cast<UINT>(kind));
    if (kind == 6) return LoadText(ItemStrings::kAverage) + LoadText(ItemStrings::kDataSuffix);
    if (kind == 7) {
        const CString prompt = LoadText(ItemStrings::kCopyPrompt);
        // Takes the last line of the prompt. Without a line break ReverseFind gives -1, so Mid
        // starts at 0 and keeps the whole text.
        return prompt.Mid(prompt.ReverseFind('\n') + 1) + LoadText(ItemStrings::kDataSuffix);
    }
    // Kind 8 is the first of a second consecutive run of ids, hence the subtraction.
    if (kind >= 8 && kind <= 12) return LoadText(ItemStrings::kFirstLaterKind + static_cast<UINT>(kind - 8));
    return m_defaultText;
}

CString ItemComponent::GetDataClassText() const {
    switch (GetDataClass()) {
    case CBaseData::kSample:
        return LoadText(ItemStrings::kSample);
    case CBaseData::kTarget:
        return LoadText(ItemStrings::kTarget);
    default:
        return m_defaultText;
    }
}

CString ItemComponent::GetTargetNoText() const {
    const int number = GetTargetNo();
    // Only -1 means no target number; 0 is printed as a number.
    if (number == -1) return m_defaultText;
    CString text;
    text.Format("%d", number);
    return text;
}

CString ItemComponent::GetGroupName() const {
    // Records of a document of one bank have no bank group: their group is the list of the tree a person
    // measured or put them into (none for a sample in no list).
    const CString bank = Record().GetGroupText();
    return bank.IsEmpty() ? Record().GetListName() : bank;
}

CString ItemComponent::GetPropertyText(int id) {
    if (m_record == nullptr) return m_defaultText;
    const auto property = m_record->FindProperty(id);
    // A record without the group property gives an empty text, while other absent properties give
    // the default text.
    if (property == m_record->GetProperties().end()) return id == kPropertyGroup ? CString() : m_defaultText;
    CString shown;
    if (GetPropertyStatusText(id, property->value, shown)) {
        // The identity of the instrument and the measurement keeps the text it was measured with.
        const bool identity = (id >= 2000 && id <= 2005) || id == 2035;
        // Writes into the record's own property. Property 2003 keeps its stored text and 2010
        // takes the new one; 2001 takes it only when its value is not zero.
        if (!identity || (id == 2001 && property->value != 0)) property->text = shown;
    }
    // An empty group text is returned as it is, matching the result for an absent group.
    if (property->text.IsEmpty() && id != kPropertyGroup) return m_defaultText;
    return property->text;
}

CString ItemComponent::GetFormulaName(int id) const {
    // Without settings the name is empty, not the default text.
    return m_settings != nullptr ? m_settings->GetFormulaName(id) : CString();
}
