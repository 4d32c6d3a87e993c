// Judging a record's values against its tolerances, its free ellipse and the document's polygons.

#include <cfloat>

#include "CBaseData.h"
#include "CSerializeData.h"
#include "ItemComponent.h"
#include "ItemCodes.h"

namespace {

// Turns calculated values into pass, fail, warning or no judgement, and into the texts and colours
// shown for them. JudgeRange is the comparison of one value with its limits; JudgeRecord applies
// it to the record's values, adds the free ellipse and the optional tolerances, and lets Combine
// settle the outcome. JudgeRecord only returns that outcome: GetJudgeTextAndColors reads
// m_judgeResult, which must have been set through SetJudgeResult first. FLT_MAX stands for a
// missing value and is filtered out before a value is judged.
constexpr int kChromaticityX = 11302;  // x of slot 1
constexpr int kChromaticityY = 11303;

// u, v, w of the ellipse: a centre offset (3), a 3 x 3 rotation (9) and three semi-axes (3).
constexpr std::size_t kFreeEllipseValues = 15;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Failure outranks warning, and warning outranks any number of passes. When nothing was judged the
// result is kNoJudgement, not kPass.
int Combine(bool fail, bool warning, int passes) {
    if (fail) return ItemComponent::kFail;
    if (warning) return ItemComponent::kWarning;
    return passes > 0 ? ItemComponent::kPass : ItemComponent::kNoJudgement;
}

}  // namespace

// Shows the stored result without judging again. A warning, like no judgement, keeps the default
// text in black on white.
void ItemComponent::GetJudgeTextAndColors(CString& text, COLORREF& textColor, COLORREF& backColor) const {
    text = m_defaultText;
    textColor = kBlack;
    backColor = kWhite;
    if (m_settings == nullptr) return;
    if (m_judgeResult == kPass) {
        text = m_settings->GetPassText();
        textColor = m_settings->GetPassTextColor();
        backColor = m_settings->GetPassTextBackColor();
    } else if (m_judgeResult == kFail) {
        text = m_settings->GetFailText();
        textColor = m_settings->GetFailTextColor();
        backColor = m_settings->GetFailTextBackColor();
    }
}

// Without settings both colours keep what the caller put in them, so the caller must initialise
// them.
void ItemComponent::GetPassTextColors(COLORREF& backColor, COLORREF& textColor) const {
    if (m_settings == nullptr) return;
    backColor = m_settings->GetPassTextBackColor();
    textColor = m_settings->GetPassTextColor();
}

// Leaves both colours untouched without settings, as GetPassTextColors does.
void ItemComponent::GetFailTextColors(COLORREF& backColor, COLORREF& textColor) const {
    if (m_settings == nullptr) return;
    backColor = m_settings->GetFailTextBackColor();
    textColor = m_settings->GetFailTextColor();
}

int ItemComponent::JudgeRange(int /*code*/, const ToleranceEntry& entry, double value) const {
    // Both limits inclusive; a NaN compares false and fails.
    return static_cast<double>(entry.lower) <= value && value <= static_cast<double>(entry.upper) ? kPass : kFail;
}

void ItemComponent::JudgeItemValue(int code, double& value, int& result) const {
    value = FLT_MAX;
    result = kNoJudgement;
    if (!FindItemValue(code, value)) {
        // Restores the missing marker whatever the failed lookup left in value.
        value = FLT_MAX;
        return;
    }
    const ToleranceEntry* entry = FindToleranceEntry(code);
    if (entry != nullptr && entry->enabled && value != FLT_MAX) result = JudgeRange(code, *entry, value);
}

void ItemComponent::GetItemJudgeText(int code, CString& text) const {
    text = m_defaultText;
    double value = FLT_MAX;
    int result = kNoJudgement;
    JudgeItemValue(code, value, result);
    // Past this line the result is a pass or a failure, since JudgeRange gives no warning.
    if (m_settings == nullptr || result == kNoJudgement) return;
    text = result == kPass ? m_settings->GetPassText() : m_settings->GetFailText();
}

void ItemComponent::GetColorSpaceTriple(int slotSet, int group, double& c1, double& c2, double& c3) const {
    int code = group;
    if (slotSet >= 0 && slotSet <= 2) {
        const int offset = (slotSet + 1) * 10000;
        // The offset moves the code away from zero: slot set 1 turns 1100 into 21100 and -1100
        // into -21100. A slot set outside 0 to 2 uses the group as given.
        code = group > 0 ? group + offset : group - offset;
    }
    c1 = c2 = c3 = FLT_MAX;
    // Only a code ending in 00 names a group; its three values sit 1, 2 and 3 further from zero,
    // such as -21101 to -21103 for -21100.
    if (code % 100 != 0) return;
    // Yxy and L*u'v' take their Y from the XYZ group of the same slot.
    const int item = code % 10000;
    const int slot = code / 10000;
    // Group 11300 has item 1300 and slot 1, so c1 comes from 11002 while c2 and c3 come from 11302
    // and 11303. A value under 11301 would also land in c1, the later one in the list winning.
    // Difference groups, being negative, are excluded.
    const bool takesY = code > 0 && slot >= 1 && slot <= 3 && (item == 1300 || item == 1500);
    const int yCode = slot * 10000 + 1002;
    const int sign = code > 0 ? 1 : -1;
    for (const ColorValue& value : Record().GetColorValues()) {
        if (value.code == code + sign * 1 || (takesY && value.code == yCode)) {
            c1 = value.value;
        } else if (value.code == code + sign * 2) {
            c2 = value.value;
        } else if (value.code == code + sign * 3) {
            c3 = value.value;
        }
    }
}

// Each slot with all three differences is shifted by p[0] to p[2], rotated by the rows p[3] to
// p[11] and divided by the semi-axes p[12] to p[14]. The sum of squares j is 1 on the surface: a
// rotated point (0.5, 1, 0) with semi-axes 1, 2 and 2 gives 0.25 + 0.25 + 0 = 0.5 and lies inside.
int ItemComponent::JudgeFreeEllipse() const {
    const std::vector<float>& p = GetFreeEllipse();
    // An ellipse short of any of its values cannot be judged.
    if (p.size() < kFreeEllipseValues) return kNoJudgement;
    bool fail = false;
    bool warning = false;
    int passes = 0;
    const bool warningOn = m_settings != nullptr && m_settings->IsWarningOn();
    // The level is a percentage of j, which is a squared distance: 80 warns from j = 0.8, about
    // 0.89 of the way to the surface.
    const double warningLevel = m_settings != nullptr ? m_settings->GetWarningLevel() * 0.01 : 0.0;
    for (int slot = 1; slot <= 3; ++slot) {
        const int offset = 10000 * slot;
        double dL = FLT_MAX;
        double da = FLT_MAX;
        double db = FLT_MAX;
        if (!FindItemValue(-(offset + 1101), dL) || dL == FLT_MAX) continue;
        // A slot without both other differences is not judged.
        if (!FindItemValue(-(offset + 1102), da) || da == FLT_MAX) continue;
        if (!FindItemValue(-(offset + 1103), db) || db == FLT_MAX) continue;
        const double x = dL - p[0];
        const double y = da - p[1];
        const double z = db - p[2];
        const double u = p[3] * x + p[4] * y + p[5] * z;
        const double v = p[6] * x + p[7] * y + p[8] * z;
        const double w = p[9] * x + p[10] * y + p[11] * z;
        const double ju = u / p[12];
        const double jv = v / p[13];
        const double jw = w / p[14];
        const double j = ju * ju + jv * jv + jw * jw;
        // The negated test makes a NaN fail, such as 0 / 0 from a semi-axis of zero.
        if (!(j <= 1.0)) {
            fail = true;
        } else if (warningOn && j >= warningLevel) {
            // Once set, the warning decides the result, so later passes need no counting.
            warning = true;
        } else if (!warning) {
            ++passes;
        }
    }
    // Within the ellipse a warning in one slot outranks a failure in another.
    if (warning) return kWarning;
    return Combine(fail, false, passes);
}

// Tests only the slot 1 chromaticity, and needs both coordinates. An answer other than 1 or -1
// from the settings counts as not judged.
int ItemComponent::JudgeOptionalTolerance(int group) const {
    double x = FLT_MAX;
    double y = FLT_MAX;
    if (m_settings == nullptr || !FindItemValue(kChromaticityX, x) || !FindItemValue(kChromaticityY, y) ||
        x == FLT_MAX || y == FLT_MAX) {
        return kNoJudgement;
    }
    const double point[2] = {x, y};
    switch (m_settings->IsInsideOptionalTolerances(point, group)) {
    case 1:
        return kPass;
    case -1:
        return kFail;
    default:
        return kNoJudgement;
    }
}

void ItemComponent::GetOptionalToleranceJudge(int code, CString& text, COLORREF& textColor,
                                              COLORREF& backColor) const {
    text = m_defaultText;
    textColor = kBlack;
    backColor = kWhite;
    double x = FLT_MAX;
    double y = FLT_MAX;
    if (m_settings == nullptr || code < kFirstOptionalJudge || code > kLastOptionalJudge ||
        !FindItemValue(kChromaticityX, x) || !FindItemValue(kChromaticityY, y) || x == FLT_MAX || y == FLT_MAX) {
        return;
    }
    const double point[2] = {x, y};
    // The column code becomes a zero-based index, kFirstOptionalJudge giving 0, and the record's
    // own group is passed along.
    const int inside = m_settings->IsInsideOptionalTolerance(point, code - kFirstOptionalJudge,
                                                             GetPropertyValue(kPropertyGroup));
    if (inside == 1) {
        text = m_settings->GetPassText();
        textColor = m_settings->GetPassTextColor();
        backColor = m_settings->GetPassTextBackColor();
    } else if (inside == -1) {
        text = m_settings->GetFailText();
        textColor = m_settings->GetFailTextColor();
        backColor = m_settings->GetFailTextBackColor();
    }
}

int ItemComponent::JudgeRecord() const {
    bool fail = false;
    bool warning = false;
    int passes = 0;
    for (const ColorValue& value : Record().GetColorValues()) {
        const ToleranceEntry* entry = FindToleranceEntry(value.code);
        // A skipped value counts neither as a pass nor as a failure, so a record without enabled
        // entries can still end as kNoJudgement.
        if (entry == nullptr || !entry->enabled || value.value == FLT_MAX) continue;
        if (JudgeRange(value.code, *entry, value.value) == kPass) {
            ++passes;
        } else {
            fail = true;
        }
    }
    if (HasFreeEllipse()) {
        switch (JudgeFreeEllipse()) {
        case kPass:
            ++passes;
            break;
        case kWarning:
            // The ellipse is the only source of a warning here, and a value outside its range
            // still outranks it in Combine.
            warning = true;
            break;
        case kFail:
            fail = true;
            break;
        default:
            break;
        }
    }
    switch (JudgeOptionalTolerance(GetPropertyValue(kPropertyGroup))) {
    case kPass:
        ++passes;
        break;
    case kFail:
        // Returning at once is equivalent to setting fail, because nothing is judged after this
        // and failure outranks the rest.
        return kFail;
    default:
        break;
    }
    return Combine(fail, warning, passes);
}
