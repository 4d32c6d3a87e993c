/*
 * Ties the four edits of an axis page to an AxisPageScale, with box indexes 0 to 3 standing for
 * min, max, major and minor. The scale's numbers reach the boxes through showNumber, which marks
 * the write, so autoBoxClearedBy can tell it from typing when a change notification comes back.
 * Until attach has stored the page and its ids, no edit clears an Auto box, and checkOnLeave must
 * not be called. The DDX functions bypass the boxes and work on the dialog's edits during a data
 * exchange.
 */
#include "framework/AxisNumberBoxes.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/RoundToDecimals.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "win32/Locale.h"

namespace graphfw {

void AxisNumberBoxes::attach(CWnd& page, const AxisEditIds& ids, int decimals, bool signForLimits,
                             const AxisPageScale& scale, bool signForUnits) {
    m_page = &page;
    m_ids = ids;
    const int editIds[4] = {ids.min, ids.max, ids.major, ids.minor};
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        // A box that already has its window is not subclassed again, so a repeated attach only
        // refreshes signs, decimals and numbers.
        if (m_boxes[i].m_hWnd == nullptr) m_boxes[i].SubclassDlgItem(static_cast<UINT>(editIds[i]), &page);
        m_boxes[i].SetSignAllowed(i < 2 ? signForLimits : signForUnits);
    }
    setDecimals(decimals);
    show(scale);
}

void AxisNumberBoxes::setDecimals(int decimals) {
    // Decimals of 2 give the limits 2 places and the units 3, the same digits the leave check
    // rounds to.
    for (std::size_t i = 0; i < m_boxes.size(); ++i) m_boxes[i].SetDecimals(i < 2 ? decimals : decimals + 1);
}

void showNumberIn(CNumericEditCtrl& box, float value) {
    if (box.m_hWnd == nullptr) return;
    const CString text(formatNumber("%g", value).c_str());
    box.SetWindowText(text);
    box.ReplaceText(text);
}

void AxisNumberBoxes::showNumber(std::size_t box, float value) {
    // An edit can send its change notification before SetWindowText returns, so the flag must be
    // up during the whole write. Otherwise showing an automatic value would untick its own Auto
    // box.
    m_writing = true;
    showNumberIn(m_boxes[box], value);
    m_writing = false;
}

void AxisNumberBoxes::show(const AxisPageScale& scale) {
    showLimits(scale);
    showNumber(2, scale.major);
    showNumber(3, scale.minor);
}

void AxisNumberBoxes::showLimits(const AxisPageScale& scale) {
    showNumber(0, scale.min);
    showNumber(1, scale.max);
}

int AxisNumberBoxes::autoBoxClearedBy(int editId, const AxisEditIds& autoBoxes) const {
    if (m_writing || m_page == nullptr) return 0;
    if (editId == m_ids.min) return autoBoxes.min;
    if (editId == m_ids.max) return autoBoxes.max;
    if (editId == m_ids.major) return autoBoxes.major;
    if (editId == m_ids.minor) return autoBoxes.minor;
    return 0;
}

bool AxisNumberBoxes::clearAutoBox(int editId, const AxisEditIds& autoBoxes) {
    const int autoBox = autoBoxClearedBy(editId, autoBoxes);
    if (autoBox == 0) return false;
    m_page->CheckDlgButton(autoBox, BST_UNCHECKED);
    return true;
}

bool AxisNumberBoxes::checkOnLeave(AxisPageScale& scale, int decimals, const AxisCheckTexts& texts, AxisUnitRule rule,
                                   const std::optional<CString>& promptTitle) {
    // Exchanged limits go through the member showLimits, which keeps m_writing set and so leaves
    // the Auto boxes alone.
    return checkAxisScaleOnLeave(*m_page, scale, decimals, m_ids, texts,
                                 [this](const AxisPageScale& swapped) { showLimits(swapped); }, rule, promptTitle);
}

void DDX_AxisScale(CDataExchange* pDX, const AxisEditIds& autoBoxes, const AxisEditIds& edits, AxisPageScale& scale) {
    DDX_Check(pDX, autoBoxes.min, scale.autoMin);
    DDX_Check(pDX, autoBoxes.max, scale.autoMax);
    DDX_Check(pDX, autoBoxes.major, scale.autoMajor);
    DDX_Check(pDX, autoBoxes.minor, scale.autoMinor);
    DDX_UserFloat(pDX, edits.min, scale.min);
    DDX_UserFloat(pDX, edits.max, scale.max);
    DDX_UserFloat(pDX, edits.major, scale.major);
    DDX_UserFloat(pDX, edits.minor, scale.minor);
}

void DDX_UserFloat(CDataExchange* pDX, int nIDC, float& value) {
    const HWND edit = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowText(edit, formatNumber("%g", value).c_str());
        return;
    }
    char text[64] = "";
    ::GetWindowText(edit, text, sizeof text);
    // strtod takes its decimal separator from the C locale, so the scope has to live until the
    // text is read.
    CUserNumericLocaleScope scope;
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text, &end);
    while (end != nullptr && (*end == ' ' || *end == '\t')) ++end;
    // Something must have been read and only blanks may follow it: "12 " passes, "12x" and an
    // empty edit do not. The size limit keeps the cast to float finite, so 1e39 is refused.
    const bool number = end != text && end != nullptr && *end == '\0' && errno == 0 && std::isfinite(read) &&
                        std::fabs(read) <= 3.402823466e38;
    if (!number) {
        AfxMessageBox(AfxLoadFrameworkText(AFX_IDP_PARSE_REAL), MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL);
        pDX->Fail();
    }
    value = static_cast<float>(read);
}

}  // namespace graphfw
