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

// A unit is refused when it is 0 or, with both limits set by hand, outside one hundredth of the span to
// the span.
struct UnitBounds {
    float low;
    float high;
};

UnitBounds unitBounds(const AxisPageScale& scale, int decimals) {
    const float span = scale.max - scale.min;
    const float step = RoundToDecimals(std::fabs(span) * 0.01f, decimals + 1);
    const float smallest = static_cast<float>(std::pow(10.0, -(decimals + 1)));
    return {std::max(step, smallest), span};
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
    edit->SendMessage(EM_SETSEL, 0, -1);
}

void promptAxisRange(CWnd& page, int editId, float low, float high, int digits) {
    const std::string format = fixedFormat(digits);
    const std::string lowText = formatNumber(format, low);
    const std::string highText = formatNumber(format, high);
    AfxMessageBox(AfxFormatFrameworkText(AFX_IDP_PARSE_REAL_RANGE, lowText.c_str(), highText.c_str()),
                  MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL_RANGE);
    focusWholeText(page, editId);
}

bool checkAxisScaleOnLeave(CWnd& page, AxisPageScale& scale, int decimals, const AxisEditIds& ids,
                           const AxisCheckTexts& texts, void (*showLimits)(CWnd& page, const AxisPageScale& scale)) {
    const int unitDigits = decimals + 1;
    scale.max = RoundToDecimals(scale.max, decimals);
    scale.min = RoundToDecimals(scale.min, decimals);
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
            if (showLimits != nullptr) showLimits(page, scale);
        } else if (scale.min == scale.max) {
            AfxMessageBox(texts.equalLimits, MB_OK);
            focusWholeText(page, ids.max);
            return false;
        }
        const UnitBounds bounds = unitBounds(scale, decimals);
        scale.major = RoundToDecimals(scale.major, unitDigits);
        if (!scale.autoMajor && (scale.major == 0.0f || scale.major > bounds.high || scale.major < bounds.low)) {
            promptAxisRange(page, ids.major, bounds.low, bounds.high, unitDigits);
            return false;
        }
        scale.minor = RoundToDecimals(scale.minor, unitDigits);
        if (!scale.autoMinor && (scale.minor == 0.0f || scale.minor > bounds.high || scale.minor < bounds.low)) {
            promptAxisRange(page, ids.minor, bounds.low, bounds.high, unitDigits);
            return false;
        }
        return true;
    }
    const UnitBounds bounds = unitBounds(scale, decimals);
    if (!scale.autoMajor && scale.major == 0.0f) {
        promptAxisRange(page, ids.major, bounds.low, bounds.high, unitDigits);
        return false;
    }
    if (!scale.autoMinor && scale.minor == 0.0f) {
        promptAxisRange(page, ids.minor, bounds.low, bounds.high, unitDigits);
        return false;
    }
    return true;
}

}  // namespace graphfw
