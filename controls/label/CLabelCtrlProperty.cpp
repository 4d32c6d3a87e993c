// The label's own property sheet: one page, titled by the mode the label is in.

#include "CLabelCtrl.h"
#include "CLabelObjPropPage.h"
#include "LabelIds.h"
#include "mfc/CPropertySheet.h"

namespace label {

// The page is filled before DoModal because its dialog setup reads these fields. OK and Apply
// reach applyPage through the page's OnApply while the sheet is open, so Cancel after Apply does
// not take the values back.
void CLabelCtrl::showProperty() {
    CLabelObjPropPage page(this);
    page.numericalMode = m_numericalMode != 0;
    page.hideName = m_hasItemName == 0;
    page.text = m_itemName;
    page.noneFill = m_noneFill != 0;
    page.textAlign = static_cast<int>(m_textAlign);
    page.stringColor = m_stringColor;
    page.bkColor = TranslateColor(m_bkColor);
    page.frameColor = TranslateColor(m_frameColor);
    page.frameSize = m_frameSize;
    page.noneFrame = m_noneFrame != 0;
    page.logFont = m_logFont;

    CPropertySheet sheet(IDS_SHEET_CAPTION);
    CString title;
    title.LoadString(m_numericalMode != 0 ? IDS_DATA_LABEL : IDS_STRING_LABEL);
    sheet.SetTitle(title);
    sheet.AddPage(&page);
    if (sheet.DoModal() == IDOK) SetModifiedFlag();
}

void CLabelCtrl::applyPage(const CLabelObjPropPage& page) {
    m_hasItemName = page.hideName == 0;
    m_itemName = page.text;
    m_stringColor = page.stringColor;
    m_textAlign = page.textAlign;
    m_noneFill = static_cast<short>(page.noneFill != 0);
    m_bkColor = page.bkColor;
    m_noneFrame = static_cast<short>(page.noneFrame != 0);
    m_frameSize = static_cast<LONG>(page.frameSize);
    m_frameColor = page.frameColor;
    m_logFont = page.logFont;
    // pointSize is in tenths of a point and the division drops the fraction: 140 gives 14, 105
    // gives 10. Without a chosen font it still holds its default 10, which would shrink the text
    // to 1 point.
    if (page.fontChosen) m_labelFontSize = page.pointSize / 10;
    InvalidateControl();
    SetModifiedFlag();
}

}  // namespace label
