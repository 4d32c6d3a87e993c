/*
 * Decides whether an axis page may be left, and leads the person to the first edit that is wrong.
 * The limits are rounded and put in order first, because the bounds for the units come from their
 * span; then major is tested before minor. The first refusal shows its message, moves the focus
 * and ends the check. The scale is changed in place, so rounded or exchanged numbers stay in it
 * even after a refusal.
 */
#include "framework/AxisPageCheck.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/RoundToDecimals.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDialog.h"
#include "mfc/CEdit.h"

namespace graphfw {

namespace {

// The bounds of a unit set by hand: refused below `least` or above `high`; the prompt names `low` and `high`.
struct UnitBounds {
    // Differs from `low` only under RoundedSpan, where it may be 0: a span of 0.04 with 2 decimals
    // gives a step of 0.000, while the prompt names 0.001.
    float least;
    float low;
    float high;
};

// With 1 decimal, limits 0 and 50 give units from 0.5 to 50. For 0 and 0.4 the hundredth, 0.004,
// rounds to 0.00, so the lower bound named becomes 0.01.
UnitBounds unitBounds(const AxisPageScale& scale, int decimals, AxisUnitRule rule) {
    const float smallest = static_cast<float>(std::pow(10.0, -(decimals + 1)));
    if (rule == AxisUnitRule::RoundedSpan) {
        const float span = RoundToDecimals(std::fabs(scale.max - scale.min), decimals + 1);
        const float step = RoundToDecimals(span * 0.01f, decimals + 1);
        return {step, std::max(step, smallest), span};
    }
    const float span = scale.max - scale.min;
    const float step = RoundToDecimals(std::fabs(span) * 0.01f, decimals + 1);
    const float low = std::max(step, smallest);
    return {low, low, span};
}

void promptUnit(CWnd& page, int editId, const UnitBounds& bounds, int digits, const std::optional<CString>& title) {
    promptAxisRange(page, editId, bounds.low, bounds.high, digits, title);
}

}  // namespace

void focusWholeText(CWnd& page, int editId) {
    CWnd* edit = page.GetDlgItem(editId);
    if (edit == nullptr) return;
    if (auto* dialog = dynamic_cast<CDialog*>(&page)) {
        dialog->GotoDlgCtrl(edit);
    } else {
        edit->SetFocus();
    }
    // Selected after the focus has moved, so that the next key typed replaces the whole text.
    edit->SendMessage(EM_SETSEL, 0, -1);
}

void promptAxisRange(CWnd& page, int editId, float low, float high, int digits) {
    promptAxisRange(page, editId, low, high, digits, std::nullopt);
}

void promptAxisRange(CWnd& page, int editId, float low, float high, int digits, const std::optional<CString>& title) {
    const std::string format = fixedFormat(digits);
    const std::string lowText = formatNumber(format, low);
    const std::string highText = formatNumber(format, high);
    const CString text = AfxFormatFrameworkText(AFX_IDP_PARSE_REAL_RANGE, lowText.c_str(), highText.c_str());
    if (!title) {
        AfxMessageBox(text, MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL_RANGE);
    } else {
        AfxMessageBoxRequest request;
        request.owner = page.m_hWnd;
        request.text = text;
        request.caption = *title;
        request.type = MB_ICONEXCLAMATION;
        request.helpId = AFX_IDP_PARSE_REAL_RANGE;
        AfxShowMessageBox(request);
    }
    // Comes after the message box has closed, since a closing modal box hands the focus back to
    // its owner.
    focusWholeText(page, editId);
}

bool checkAxisScaleOnLeave(CWnd& page, AxisPageScale& scale, int decimals, const AxisEditIds& ids,
                           const AxisCheckTexts& texts, void (*showLimits)(CWnd& page, const AxisPageScale& scale)) {
    const auto show = [&page, showLimits](const AxisPageScale& swapped) {
        // The null test belongs here: a std::function made from this lambda is never empty, so the
        // test in the other overload would not notice a null pointer.
        if (showLimits != nullptr) showLimits(page, swapped);
    };
    return checkAxisScaleOnLeave(page, scale, decimals, ids, texts, show, AxisUnitRule::Span, std::nullopt);
}

bool checkAxisScaleOnLeave(CWnd& page, AxisPageScale& scale, int decimals, const AxisEditIds& ids,
                           const AxisCheckTexts& texts, const std::function<void(const AxisPageScale&)>& showLimits,
                           AxisUnitRule unitRule, const std::optional<CString>& promptTitle) {
    const int unitDigits = decimals + 1;
    // With the rounded span a unit of 0 is left to the zero check at the end, which every rule reaches.
    const bool zeroRefusedInRange = unitRule == AxisUnitRule::Span;
    // Rounded before they are compared, so limits that differ only beyond the page's digits count
    // as equal: with 1 decimal, 1.01 and 1.02 both become 1.0.
    scale.max = RoundToDecimals(scale.max, decimals);
    scale.min = RoundToDecimals(scale.min, decimals);
    // With either limit automatic, order, equality and unit range go untested; only the zero
    // checks at the end apply.
    if (!scale.autoMin && !scale.autoMax) {
        if (scale.min > scale.max) {
            const CString question = loadedString(texts.swapQuestion);
            AfxMessageBoxRequest request;
            request.owner = page.m_hWnd;
            request.text = question;
            request.caption = texts.questionTitle;
            request.type = MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2;
            request.textId = texts.swapQuestion;
            if (AfxShowMessageBox(request) != IDYES) {
                focusWholeText(page, ids.max);
                return false;
            }
            std::swap(scale.min, scale.max);
            if (showLimits) showLimits(scale);
        } else if (scale.min == scale.max) {
            AfxMessageBox(texts.equalLimits, MB_OK);
            focusWholeText(page, ids.max);
            return false;
        }
        const UnitBounds bounds = unitBounds(scale, decimals, unitRule);
        const auto outside = [&](float unit) {
            return (zeroRefusedInRange && unit == 0.0f) || unit > bounds.high || unit < bounds.least;
        };
        // Automatic units are rounded too but not tested. With limits 0 and 50 and 1 decimal,
        // 0.496 becomes 0.50 and passes, while 0.49 is refused.
        scale.major = RoundToDecimals(scale.major, unitDigits);
        if (!scale.autoMajor && outside(scale.major)) {
            promptUnit(page, ids.major, bounds, unitDigits, promptTitle);
            return false;
        }
        scale.minor = RoundToDecimals(scale.minor, unitDigits);
        // Minor is held against the same bounds as major, not against major itself.
        if (!scale.autoMinor && outside(scale.minor)) {
            promptUnit(page, ids.minor, bounds, unitDigits, promptTitle);
            return false;
        }
        // Under Span the range test has already refused 0; RoundedSpan goes on to the zero checks.
        if (zeroRefusedInRange) return true;
    }
    // Taken again from the scale as it now stands; here the bounds only supply the numbers for the
    // prompt.
    const UnitBounds bounds = unitBounds(scale, decimals, unitRule);
    if (!scale.autoMajor && scale.major == 0.0f) {
        promptUnit(page, ids.major, bounds, unitDigits, promptTitle);
        return false;
    }
    if (!scale.autoMinor && scale.minor == 0.0f) {
        promptUnit(page, ids.minor, bounds, unitDigits, promptTitle);
        return false;
    }
    return true;
}

}  // namespace graphfw
