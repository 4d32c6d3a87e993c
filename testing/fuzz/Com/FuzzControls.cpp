/*
 * Implements the controls and the item class that the harnesses load stored data into. Each
 * control's constructor hands over its interface ids and then resets its state, which runs
 * DoPropExchange to put the property defaults in place. The same DoPropExchange later loads or
 * saves, so its sequence of calls is also the layout of the binary stream. The version has to be
 * exchanged first, because later steps branch on it. makeControls passes new controls to its
 * caller, who must release them.
 */
#include "FuzzControls.h"

namespace comfuzz {

namespace {

// The high word is the major version and the low word the minor: 0x00010004 is 1.4.
constexpr DWORD kMarkVersion = 0x00010004;
constexpr DWORD kMarkerVersion = 0x00010001;
constexpr DWORD kEveryVersion = 0x00020000;

// InitializeIIDs is given the addresses of these ids, so they need to live as long as the controls
// do.
constexpr IID IID_DFuzzMarkCtrl = com::guid("{5E0F2C41-7A3B-4C8D-9E1F-20A1B2C3D401}");
constexpr IID IID_DFuzzMarkCtrlEvents = com::guid("{5E0F2C41-7A3B-4C8D-9E1F-20A1B2C3D402}");
constexpr IID IID_DFuzzMarkerCtrl = com::guid("{5E0F2C41-7A3B-4C8D-9E1F-20A1B2C3D411}");
constexpr IID IID_DFuzzMarkerCtrlEvents = com::guid("{5E0F2C41-7A3B-4C8D-9E1F-20A1B2C3D412}");
constexpr IID IID_DFuzzEveryCtrl = com::guid("{5E0F2C41-7A3B-4C8D-9E1F-20A1B2C3D421}");
constexpr IID IID_DFuzzEveryCtrlEvents = com::guid("{5E0F2C41-7A3B-4C8D-9E1F-20A1B2C3D422}");

// The size is in ten-thousandths of a point, so 90000 is 9 points. The descriptor only points at
// face, which must outlive it.
FONTDESC fontOf(OLECHAR* face, std::int64_t size, SHORT weight) {
    FONTDESC desc;
    desc.lpstrName = face;
    desc.cySize.int64 = size;
    desc.sWeight = weight;
    desc.sCharset = ANSI_CHARSET;
    return desc;
}

}  // namespace

// The harness never writes registry entries: objects are made through the in-process class registry.
#define COMFUZZ_NO_REGISTRY(class_name) \
    BOOL class_name::class_name##Factory::UpdateRegistry(BOOL) { return FALSE; }

IMPLEMENT_DYNCREATE(CFuzzMarkCtrl, COleControl)
IMPLEMENT_OLECREATE_EX(CFuzzMarkCtrl, "COMFUZZ.MarkCtrl.1", 0x5E0F2C41, 0x7A3B, 0x4C8D, 0x9E, 0x1F, 0x20, 0xA1, 0xB2,
                       0xC3, 0xD4, 0x03)
COMFUZZ_NO_REGISTRY(CFuzzMarkCtrl)

BEGIN_DISPATCH_MAP(CFuzzMarkCtrl, COleControl)
    DISP_PROPERTY_ID(CFuzzMarkCtrl, "MarkSize", 1, m_markSize, VT_I4)
    DISP_STOCKPROP_BACKCOLOR()
END_DISPATCH_MAP()

CFuzzMarkCtrl::CFuzzMarkCtrl() {
    InitializeIIDs(&IID_DFuzzMarkCtrl, &IID_DFuzzMarkCtrlEvents);
    // The members start at zero or empty; this applies the defaults of DoPropExchange, such as 10
    // for MarkSize. The call reaches this class's override because its own constructor is running.
    OnResetState();
}

void CFuzzMarkCtrl::DoPropExchange(CPropExchange* pPX) {
    ExchangeVersion(pPX, kMarkVersion);
    ExchangeStockProps(pPX);
    PX_Long(pPX, "MarkSize", m_markSize, 10);
    PX_Color(pPX, "MarkColor", m_markColor, 0x0000FF);
    PX_String(pPX, "Caption", m_caption, CString("Label"));
    // Data older than 1.4, such as 0x00010003, holds no NoneFillBack, and reading one would run
    // past its end. The loading branch sets the default so that no earlier value survives.
    if (pPX->GetVersion() >= kMarkVersion) {
        PX_Bool(pPX, "NoneFillBack", m_noneFillBack, FALSE);
    } else if (pPX->IsLoading()) {
        m_noneFillBack = FALSE;
    }
}

// This class id lies outside the series used by the interface ids; stored items find the control
// by it, so its bytes must not change.
IMPLEMENT_DYNCREATE(CFuzzMarkerCtrl, COleControl)
IMPLEMENT_OLECREATE_EX(CFuzzMarkerCtrl, "COMFUZZ.MarkerCtrl.1", 0x3C2B1A09, 0x8E7F, 0x4D6C, 0xB5, 0xA4, 0x93, 0x82,
                       0x71, 0x60, 0xF5, 0xE3)
COMFUZZ_NO_REGISTRY(CFuzzMarkerCtrl)

BEGIN_DISPATCH_MAP(CFuzzMarkerCtrl, COleControl)
    DISP_PROPERTY_ID(CFuzzMarkerCtrl, "Caption", 22, m_caption, VT_BSTR)
    DISP_STOCKPROP_BACKCOLOR()
END_DISPATCH_MAP()

CFuzzMarkerCtrl::CFuzzMarkerCtrl() {
    InitializeIIDs(&IID_DFuzzMarkerCtrl, &IID_DFuzzMarkerCtrlEvents);
    SetInitialSize(40, 30);
    OnResetState();
}

// No step depends on the version here: data of an older version is still expected to hold every
// property.
void CFuzzMarkerCtrl::DoPropExchange(CPropExchange* pPX) {
    ExchangeVersion(pPX, kMarkerVersion);
    ExchangeStockProps(pPX);
    PX_String(pPX, "Caption", m_caption, CString("Marker"));
    PX_Color(pPX, "MarkColor", m_markColor, RGB(255, 0, 0));
    static OLECHAR face[] = u"Arial";
    const FONTDESC title = fontOf(face, 90000, FW_BOLD);
    PX_Font(pPX, "TitleFont", m_titleFont, &title);
}

IMPLEMENT_DYNCREATE(CFuzzEveryCtrl, COleControl)
IMPLEMENT_OLECREATE_EX(CFuzzEveryCtrl, "COMFUZZ.EveryCtrl.1", 0x5E0F2C41, 0x7A3B, 0x4C8D, 0x9E, 0x1F, 0x20, 0xA1, 0xB2,
                       0xC3, 0xD4, 0x23)
COMFUZZ_NO_REGISTRY(CFuzzEveryCtrl)

BEGIN_DISPATCH_MAP(CFuzzEveryCtrl, COleControl)
    DISP_PROPERTY_ID(CFuzzEveryCtrl, "Title", 1, m_title, VT_BSTR)
    DISP_STOCKPROP_BACKCOLOR()
    DISP_STOCKPROP_FORECOLOR()
END_DISPATCH_MAP()

CFuzzEveryCtrl::CFuzzEveryCtrl() {
    InitializeIIDs(&IID_DFuzzEveryCtrl, &IID_DFuzzEveryCtrlEvents);
    SetInitialSize(64, 16);
    OnResetState();
}

void CFuzzEveryCtrl::DoPropExchange(CPropExchange* pPX) {
    ExchangeVersion(pPX, kEveryVersion);
    ExchangeStockProps(pPX);
    PX_Bool(pPX, "Enabled", m_enabled, TRUE);
    PX_Short(pPX, "Count", m_count, 3);
    PX_Long(pPX, "Offset", m_offset, -5);
    // This member is a long and m_offset a LONG, so both types are exchanged even where their
    // widths differ.
    PX_Long(pPX, "WideOffset", m_wideOffset, 7L);
    PX_ULong(pPX, "Flags", m_flags, 0x10UL);
    PX_Color(pPX, "LineColor", m_lineColor, RGB(0, 0, 255));
    PX_String(pPX, "Title", m_title, CString("Every"));
    static OLECHAR face[] = u"Courier";
    const FONTDESC font = fontOf(face, 100000, FW_NORMAL);
    PX_Font(pPX, "Font", m_font, &font);
    // A stored 1.4 is below 2.0, so loading it skips the float and sets 1.5.
    if (pPX->GetVersion() >= kEveryVersion) {
        PX_Float(pPX, "Scale", m_scale, 1.5f);
    } else if (pPX->IsLoading()) {
        m_scale = 1.5f;
    }
}

std::vector<COleControl*> makeControls() { return {new CFuzzMarkCtrl, new CFuzzMarkerCtrl, new CFuzzEveryCtrl}; }

// An archive stores the class name and this schema number with an item; changing either stops
// stored items from loading.
IMPLEMENT_SERIAL(CTestItem, COleClientItem, 1)

}  // namespace comfuzz
