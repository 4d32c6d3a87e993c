#pragma once
// The controls and the client item the harnesses load stored data into. Their property layouts are
// those of the controls in platform/com/ui/tests, so that those tests' golden bytes load whole, and one
// more control exchanges every kind of property and both stock colours.

#include <vector>

#include "com/ui/COleClientItem.h"
#include "com/ui/COleControl.h"
#include "com/ui/COleDocument.h"

namespace comfuzz {

// Version 1.4, stock BackColor; MarkSize, MarkColor, Caption, and NoneFillBack from version 1.4 on.
class CFuzzMarkCtrl : public COleControl {
    DECLARE_DYNCREATE(CFuzzMarkCtrl)
    BEGIN_OLEFACTORY(CFuzzMarkCtrl)
    END_OLEFACTORY(CFuzzMarkCtrl)
public:
    CFuzzMarkCtrl();
    void DoPropExchange(CPropExchange* pPX) override;

    LONG m_markSize = 0;
    DWORD m_markColor = 0;
    CString m_caption;
    BOOL m_noneFillBack = FALSE;

    DECLARE_DISPATCH_MAP()
};

// Version 1.1, stock BackColor; Caption, MarkColor and TitleFont. Its class id is the marker control's
// of the client-item tests.
class CFuzzMarkerCtrl : public COleControl {
    DECLARE_DYNCREATE(CFuzzMarkerCtrl)
    BEGIN_OLEFACTORY(CFuzzMarkerCtrl)
    END_OLEFACTORY(CFuzzMarkerCtrl)
public:
    CFuzzMarkerCtrl();
    void DoPropExchange(CPropExchange* pPX) override;

    CString m_caption;
    DWORD m_markColor = 0;
    CFontHolder m_titleFont;

    DECLARE_DISPATCH_MAP()
};

// Version 2.0, stock BackColor and ForeColor; one property of each kind, the float from version 2.0 on.
class CFuzzEveryCtrl : public COleControl {
    DECLARE_DYNCREATE(CFuzzEveryCtrl)
    BEGIN_OLEFACTORY(CFuzzEveryCtrl)
    END_OLEFACTORY(CFuzzEveryCtrl)
public:
    CFuzzEveryCtrl();
    void DoPropExchange(CPropExchange* pPX) override;

    BOOL m_enabled = FALSE;
    short m_count = 0;
    LONG m_offset = 0;
    long m_wideOffset = 0;
    unsigned long m_flags = 0;
    float m_scale = 0;
    DWORD m_lineColor = 0;
    CString m_title;
    CFontHolder m_font;

    DECLARE_DISPATCH_MAP()
};

// A new object of each of the controls above, with one reference each.
std::vector<COleControl*> makeControls();

// The stored item class; it carries the name the client-item tests store, so their documents load.
class CTestItem : public COleClientItem {
    DECLARE_SERIAL(CTestItem)
public:
    explicit CTestItem(COleDocument* pDoc = nullptr) : COleClientItem(pDoc) {}
};

class CFuzzDocument : public COleDocument {};

}  // namespace comfuzz
