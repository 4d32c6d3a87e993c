#pragma once
// What the axis pages of the graph controls share: the check when an axis page is left (limits rounded to
// the page's decimals, the question whether to exchange a maximum below the minimum, the message for equal
// limits, the units checked against 0, the span and one hundredth of it), the range prompt it shows, and
// the focus with the whole text selected on the edit at fault. Ids and texts come from the page.

#include <functional>
#include <optional>

#include "mfc/CString.h"
#include "mfc/CWnd.h"

namespace graphfw {

// The four number edits of an axis page.
struct AxisEditIds {
    int min = 0;
    int max = 0;
    int major = 0;
    int minor = 0;
};

// An axis scale as the page holds it.
struct AxisPageScale {
    BOOL autoMin = FALSE;
    BOOL autoMax = FALSE;
    BOOL autoMajor = FALSE;
    BOOL autoMinor = FALSE;
    float min = 0.0f;
    float max = 0.0f;
    float major = 0.0f;
    float minor = 0.0f;
};

struct AxisCheckTexts {
    // Yes/No question, No by default, titled questionTitle: exchange a maximum below the minimum?
    UINT swapQuestion = 0;
    // Plain message for equal limits.
    UINT equalLimits = 0;
    CString questionTitle;
};

// How the unit bounds are taken. Span: a unit must lie from the larger of one hundredth of the span (rounded
// to d + 1 decimals) and 10^-(d+1) up to max - min, and 0 is refused with the other bounds. RoundedSpan:
// the span itself is |max - min| rounded to d + 1 decimals first, the range test refuses only what lies
// outside one hundredth of it to it, and a unit of 0 set by hand is refused afterwards, whether the limits
// are automatic or not.
enum class AxisUnitRule { Span, RoundedSpan };

// The scale the page has just taken from its controls is checked; true when the page may be left. A Yes
// to the question exchanges min and max in `scale` and calls showLimits, so the page shows them. A refusal
// has shown its message and put the focus on the edit at fault. Without a rule: AxisUnitRule::Span, and the
// range prompt titled with the module's application name, as it is without a promptTitle; a promptTitle
// titles it even when empty.
bool checkAxisScaleOnLeave(CWnd& page, AxisPageScale& scale, int decimals, const AxisEditIds& ids,
                           const AxisCheckTexts& texts, void (*showLimits)(CWnd& page, const AxisPageScale& scale));
bool checkAxisScaleOnLeave(CWnd& page, AxisPageScale& scale, int decimals, const AxisEditIds& ids,
                           const AxisCheckTexts& texts, const std::function<void(const AxisPageScale&)>& showLimits,
                           AxisUnitRule unitRule, const std::optional<CString>& promptTitle);

// The framework's range prompt (61715) with both bounds printed with `digits` decimals, then the focus on
// the edit with its whole text selected.
void promptAxisRange(CWnd& page, int editId, float low, float high, int digits);
// The same, titled with the title even when it is empty; without one, with the module's application name.
void promptAxisRange(CWnd& page, int editId, float low, float high, int digits, const std::optional<CString>& title);

// The focus on the edit with its whole text selected.
void focusWholeText(CWnd& page, int editId);

}  // namespace graphfw
