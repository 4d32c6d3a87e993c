#pragma once
// CLabelCtrl: the value label. One line of text in a box: in data mode an item name, a delimiter and a
// value text, in string mode the name alone. It draws straight into the container's device context.

#include "com/ui/CFontHolder.h"
#include "com/ui/COleControl.h"
#include "gdi/Fonts.h"

namespace label {

class CLabelObjPropPage;

class CLabelCtrl : public COleControl {
    DECLARE_DYNCREATE(CLabelCtrl)
    BEGIN_OLEFACTORY(CLabelCtrl)
    END_OLEFACTORY(CLabelCtrl)
public:
    CLabelCtrl();
    ~CLabelCtrl() override;
    CLabelCtrl(const CLabelCtrl&) = delete;
    CLabelCtrl& operator=(const CLabelCtrl&) = delete;

    void DoPropExchange(CPropExchange* pPX) override;
    void OnResetState() override;
    void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid) override;

    // The text the label shows: the name when it is shown; in data mode, with the value shown, the value
    // text after the delimiter, which stands only between a shown name and a value that is not empty.
    CString labelText() const;

    // Dispatch methods.
    void AboutBox();
    void setDataString(LPCTSTR strVal);
    void setItemString(LPCTSTR strItem);
    void setDelimiString(LPCTSTR strDelimi);
    void showProperty();
    void setLabelColors(OLE_COLOR clrString, OLE_COLOR clrBack);
    void setNumericalMode(BOOL bNumericalMode);
    LPDISPATCH GetLabelFont();
    void SetLabelFont(LPDISPATCH newValue);

    // What the property page applies: the control takes the page's values, redraws and is modified.
    void applyPage(const CLabelObjPropPage& page);

    // Properties; every Boolean one is a 16-bit value.
    CString m_itemName;
    OLE_COLOR m_stringColor = 0;
    OLE_COLOR m_frameColor = 0;
    OLE_COLOR m_bkColor;
    short m_noneFill = TRUE;
    CString m_delimiString;
    short m_hasItemName = TRUE;
    short m_hasItemVal = TRUE;
    LONG m_frameSize = 1;
    short m_noneFrame = TRUE;
    short m_numericalMode = FALSE;
    LONG m_labelFontSize;
    LONG m_textAlign = 0;

    // The font the text is drawn with; its size on the screen is m_labelFontSize.
    LOGFONT m_logFont;

protected:
    void OnPropertyChanged();
    void OnLabelFontChanged();

    DECLARE_DISPATCH_MAP()
    // The empty "General" page, the one page listed for a container's property frame.
    DECLARE_PROPPAGEIDS(CLabelCtrl)

private:
    // The value text, pushed by the container and never stored.
    CString m_dataString;
    // The object behind the LabelFont property: empty until the property is set, and never drawn with.
    CFontHolder m_labelFontHolder;
};

}  // namespace label
