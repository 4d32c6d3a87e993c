/*
 * Gives the chromaticity graph its face towards a host: the dispatch map ties numbered properties
 * and methods to members, and DoPropExchange loads and saves those members under fixed names. The
 * constructor arranges the axes, grids and captions once and then resets the properties to their
 * defaults. After that, a property set by the host is stored by the dispatch map and followed by a
 * handler that asks for a repaint, marks the control as modified, or both. The setter methods
 * bypass those handlers unless they call them, so each decides for itself which of the two it
 * needs.
 */
#include "ZoVaroXYGraphCtrl.h"

#include "ZoVaroXYGraphIds.h"
#include "chromaticity/TolerancePoint.h"
#include "framework/GraphFonts.h"
#include "mfc/CDialog.h"
#include "win32/Locale.h"

namespace zovaroxygraph {

using graphfw::CGraphControl;

namespace {

// The major version sits in the high word and the minor in the low one, so 2.1 would be 0x00020001
// and a newer version compares greater.
constexpr DWORD kPropertyVersion = MAKELONG(kVersionMinor, kVersionMajor);
// OLE colours hold blue, green and red from the high byte down: 0xC09E7D is red 0x7D, green 0x9E
// and blue 0xC0, and 0x00FFFF is yellow, not cyan. The constructor and DoPropExchange share these
// constants, so a new control and a stored state without the entry agree.
constexpr OLE_COLOR kDefaultBkColor = 0xC09E7D;
constexpr OLE_COLOR kDefaultPlotAreaColor = 0xC0C0C0;
constexpr OLE_COLOR kDefaultTargetColor = 0x00FFFF;
constexpr OLE_COLOR kDefaultSampleColor = 0xFFFFFF;
constexpr OLE_COLOR kDefaultNonActColor = 0xC0C0C0;
constexpr OLE_COLOR kDefaultToleranceColor = 0x0000FF;
constexpr LONG kSavedFontSize = 10;

}  // namespace

// Containers find the control again through the class identifier and program name given here, so
// changing either would cut off the layouts that already hold it.
IMPLEMENT_DYNCREATE(ZoVaroXYGraphCtrl, CGraphControl)
IMPLEMENT_OLECREATE_EX(ZoVaroXYGraphCtrl, kControlProgId, 0xE4E33608, 0x0E45, 0x482B, 0xB9, 0xB1, 0x62, 0x25, 0x71,
                       0x7E, 0x74, 0xA9)

BOOL ZoVaroXYGraphCtrl::ZoVaroXYGraphCtrlFactory::UpdateRegistry(BOOL bRegister) {
    // Unregistering needs only the class and program identifiers; the bitmap, flags and type
    // library matter only when registering.
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    // The insertable flag lists the control among the objects a container can insert. Apartment
    // threading has COM deliver an instance's calls on the thread that created it, so the members
    // are used without locks.
    return AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), IDS_ZOVAROXYGRAPH, IDB_ZOVAROXYGRAPH,
                                      afxRegInsertable | afxRegApartmentThreading, kMiscStatus, LIBID_ZoVaroXYGraphLib,
                                      kVersionMajor, kVersionMinor);
}

// The count must equal the number of PROPPAGEID entries below and has to change with them.
BEGIN_PROPPAGEIDS(ZoVaroXYGraphCtrl, 1)
    PROPPAGEID(CLSID_ZoVaroXYGraphPropPage)
END_PROPPAGEIDS(ZoVaroXYGraphCtrl)

BEGIN_DISPATCH_MAP(ZoVaroXYGraphCtrl, CGraphControl)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "HasGrid", 1, m_hasGrid, OnPropertyChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "HasGraphTitle", 2, m_hasGraphTitle, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "FirstItemMin", 3, m_firstItemMin, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "FirstItemMax", 4, m_firstItemMax, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "FirstItemMajorUnit", 5, m_firstItemMajorUnit, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "FirstItemMinorUnit", 6, m_firstItemMinorUnit, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "FirstItemAxisColor", 7, m_firstItemAxisColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "FirstItemLabel", 8, m_firstItemLabel, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "FirstItemLabelColor", 9, m_firstItemLabelColor, OnPropertyChanged,
                            VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "AutoFirstItemMin", 10, m_autoFirstItemMin, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "AutoFirstItemMax", 11, m_autoFirstItemMax, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "AutoFirstItemMajorUnit", 12, m_autoFirstItemMajorUnit,
                            OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "AutoFirstItemMinorUnit", 13, m_autoFirstItemMinorUnit,
                            OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "ScdItemCenter", 14, m_scdItemCenter, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "TrdItemCenter", 15, m_trdItemCenter, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "ScdTrdItemMajorUnit", 16, m_scdTrdItemMajorUnit, OnPropertyChanged,
                            VT_R4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "ScdTrdItemMinorUnit", 17, m_scdTrdItemMinorUnit, OnPropertyChanged,
                            VT_R4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "ScdTrdItemAxisColor", 18, m_scdTrdItemAxisColor, OnPropertyChanged,
                            VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "SecondItemLabel", 19, m_secondItemLabel, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "ScdTrdItemLabelColor", 20, m_scdTrdItemLabelColor, OnPropertyChanged,
                            VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "AutoScdTrdItemCenterPt", 21, m_autoScdTrdItemCenterPt,
                            OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "AutoScdTrdItemRangeMax", 22, m_autoScdTrdItemRangeMax,
                            OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "AutoScdTrdItemMajorUnit", 23, m_autoScdTrdItemMajorUnit,
                            OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "AutoScdTrdItemMinorUnit", 24, m_autoScdTrdItemMinorUnit,
                            OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "ScdTrdItemRangeMax", 25, m_scdTrdItemRangeMax, OnPropertyChanged,
                            VT_R4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "ThirdItemLabel", 26, m_thirdItemLabel, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "GraphTitle", 27, m_graphTitle, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "GraphTitleColor", 28, m_graphTitleColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "BkColor", 29, m_bkColor, OnBackColorChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "PlotAreaColor", 30, m_plotAreaColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "PlotAreaFrmColor", 31, m_plotAreaFrmColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "GridColor", 32, m_gridColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "MarkSize", 33, m_markSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "HasTempImage", 34, m_hasTempImage, OnPropertyChanged, VT_BOOL)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "showProperty", dispidShowProperty, showProperty, VT_EMPTY, VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "HasBrightBar", 36, m_hasBrightBar, OnPropertyChanged, VT_BOOL)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "enableGrid", dispidEnableGrid, enableGrid, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "getHasGrid", dispidGetHasGrid, getHasGrid, VT_I2, VTS_NONE)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "copyToClipboard", dispidCopyToClipboard, copyToClipboard, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "clearAll", dispidClearAll, clearAll, VT_EMPTY, VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "TargetColor", 43, m_targetColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "SampleColor", 44, m_sampleColor, OnPropertyChanged, VT_COLOR)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "Invalidate", dispidInvalidate, invalidateGraph, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "setItemNames", dispidSetItemNames, setItemNames, VT_EMPTY,
                     VTS_BSTR VTS_BSTR VTS_BSTR)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "setDecimalDigit", dispidSetDecimalDigit, setDecimalDigit, VT_EMPTY,
                     VTS_I2 VTS_I2)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "AllData", 48, m_allData, OnPropertyChanged, VT_BOOL)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "setTemplateNo", dispidSetTemplateNo, setTemplateNo, VT_EMPTY, VTS_I4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "TemplateNumber", 50, m_templateNumber, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "TitleFontSize", 51, m_titleFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "FstLabelFontSize", 52, m_fstLabelFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "ScdLabelFontSize", 53, m_scdLabelFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "TrdLabelFontSize", 54, m_trdLabelFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "PropertyCaption", 55, m_propertyCaption, OnModifiedOnly, VT_BSTR)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "setPropertyCaption", dispidSetPropertyCaption, setPropertyCaption, VT_EMPTY,
                     VTS_BSTR)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "setGraphTitle", dispidSetGraphTitle, setGraphTitle, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "settingGraphMode", dispidSettingGraphMode, settingGraphMode, VT_EMPTY,
                     VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "GraphMode", 59, m_graphMode, OnPropertyChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "FstDecimalDigit", 60, m_fstDecimalDigit, OnPropertyChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "ScdTrdDecimalDigit", 61, m_scdTrdDecimalDigit, OnPropertyChanged, VT_I2)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "setFstDefaultVal", dispidSetFstDefaultVal, setFstDefaultVal, VT_EMPTY,
                     VTS_R4 VTS_R4 VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "setScdTrdDefaultVal", dispidSetScdTrdDefaultVal, setScdTrdDefaultVal,
                     VT_EMPTY, VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "setTarget", dispidSetTarget, setTarget, VT_EMPTY,
                     VTS_PR4 VTS_PR4 VTS_PR4 VTS_PR4 VTS_PR4 VTS_BOOL)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "addData", dispidAddData, addData, VT_EMPTY,
                     VTS_PR4 VTS_PR4 VTS_PR4 VTS_PR4 VTS_PR4 VTS_BOOL)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "NonActColor", 66, m_nonActColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "ToleranceColor", 67, m_toleranceColor, OnPropertyChanged, VT_COLOR)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "addTolerance", dispidAddTolerance, addTolerance, VT_EMPTY,
                     VTS_I2 VTS_R4 VTS_R4)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "clearTolerance", dispidClearTolerance, clearTolerance, VT_EMPTY, VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "HasBlackBodyLocus", 70, m_hasBlackBodyLocus, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "HasDominantWavelength", 71, m_hasDominantWavelength, OnPropertyChanged,
                            VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "BlackBodyColor", 72, m_blackBodyColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(ZoVaroXYGraphCtrl, "DomiWaveColor", 73, m_domiWaveColor, OnPropertyChanged, VT_COLOR)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "setGraphMode", dispidSetGraphMode, setGraphMode, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "setObserver", dispidSetObserver, setObserver, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(ZoVaroXYGraphCtrl, "AboutBox", DISPID_ABOUTBOX, AboutBox, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

ZoVaroXYGraphCtrl::ZoVaroXYGraphCtrl()
    : m_bkColor(kDefaultBkColor),
      m_plotAreaColor(kDefaultPlotAreaColor),
      m_targetColor(kDefaultTargetColor),
      m_sampleColor(kDefaultSampleColor),
      m_nonActColor(kDefaultNonActColor),
      m_toleranceColor(kDefaultToleranceColor),
      titleFont(graphfw::defaultGuiLogFont()),
      fstLabelFont(titleFont),
      scdLabelFont(titleFont),
      trdLabelFont(titleFont) {
    // The base control needs both identifiers before a host can ask for the dispatch interface or
    // connect to the events.
    InitializeIIDs(&IID_DZoVaroXYGraph, &IID_DZoVaroXYGraphEvents);
    // Numbers the control formats and parses follow the user's notation; only this thread's locale changes.
    setThreadLocale(LC_ALL, "");
    // Comes before the reset, so that the elements are already arranged when DoPropExchange hands
    // them their fonts and sizes.
    setupElements();
    // Resetting runs DoPropExchange with the default values. During this constructor a virtual
    // call stops at this class, so a derived control's own DoPropExchange is not reached from here
    // and its members need their own initial values.
    OnResetState();
}

// A CObList frees its nodes but not the objects they point to, so the samples and the entries of
// each tolerance list have to be deleted here.
ZoVaroXYGraphCtrl::~ZoVaroXYGraphCtrl() {
    target.Clear();
    deleteAll(samples);
    for (CObList& list : tolerances) deleteAll(list);
}

// Sets the parts of the look that are not among the exchanged properties, such as direction, tick
// style and dotted grids. The constructor calls it, and loading a state does not repeat it.
void ZoVaroXYGraphCtrl::setupElements() {
    for (graphfw::CGraphAxis* axis : {&fstAxis, &fstMinorAxis}) {
        axis->SetHorizontal(false);
        axis->SetTickStyle(3);
        axis->SetPosition(2);
    }
    // The minor axis shares its place with the major one and adds only ticks; labels on both would
    // be printed over each other.
    fstMinorAxis.ShowLabels(false);
    fstMinorAxis.SetTickLength(3);
    fstCaption.SetHorizontal(false);
    // As in a LOGFONT, the angle counts in tenths of a degree, so 900 is a quarter turn and the
    // caption reads from bottom to top.
    fstCaption.escapement = 900;
    for (graphfw::CGraphAxis* axis : {&scdAxis, &scdMinorAxis, &trdAxis, &trdMinorAxis}) axis->SetTickStyle(2);
    for (graphfw::CGraphAxis* axis : {&scdMinorAxis, &trdMinorAxis}) {
        axis->ShowLabels(false);
        axis->SetTickLength(3);
    }
    scdGrid.SetDecimals(2);
    // Dots tell the minor grid lines from the major ones where both are shown; the third item's
    // minor grid gets the same below.
    scdMinorGrid.SetPenStyle(PS_DOT);
    // Only the third item's axes, grids and caption are turned upright, while the second item's
    // are left as built. The plane therefore runs the second item across and the third upwards.
    for (graphfw::CGraphAxis* axis : {&trdAxis, &trdMinorAxis}) axis->SetHorizontal(false);
    trdGrid.SetHorizontal(false);
    trdMinorGrid.SetHorizontal(false);
    trdMinorGrid.SetPenStyle(PS_DOT);
    trdCaption.SetHorizontal(false);
    trdCaption.escapement = 900;
    // The first item is plotted along an upright column, so its values become y positions.
    fstDataPlot.SetHorizontal(false);
}

// Loads, saves and resets, the direction being held by pPX. The names are the keys of stored
// states and must stay as they are. MFC's binary stream stores the values without names in the
// order of these calls, so moving, removing or inserting a line would make older streams load
// values into the wrong members. The last argument is the value taken when a state lacks the
// entry.
void ZoVaroXYGraphCtrl::DoPropExchange(CPropExchange* pPX) {
    // The version goes first, so that it is known before any property is exchanged.
    ExchangeVersion(pPX, kPropertyVersion);
    ExchangeStockProps(pPX);
    PX_Short(pPX, "HasGrid", m_hasGrid, 1);
    PX_Short(pPX, "HasGraphTitle", m_hasGraphTitle, 0);
    PX_Float(pPX, "FirstItemMin", m_firstItemMin, 0.0f);
    PX_Float(pPX, "FirstItemMax", m_firstItemMax, 100.0f);
    PX_Float(pPX, "FirstItemMajorUnit", m_firstItemMajorUnit, 50.0f);
    PX_Float(pPX, "FirstItemMinorUnit", m_firstItemMinorUnit, 25.0f);
    PX_Color(pPX, "FirstItemAxisColor", m_firstItemAxisColor, 0);
    PX_String(pPX, "FirstItemLabel", m_firstItemLabel, CString("First Item"));
    PX_Color(pPX, "FirstItemLabelColor", m_firstItemLabelColor, 0);
    PX_Short(pPX, "AutoFirstItemMin", m_autoFirstItemMin, 1);
    PX_Short(pPX, "AutoFirstItemMax", m_autoFirstItemMax, 1);
    PX_Short(pPX, "AutoFirstItemMajorUnit", m_autoFirstItemMajorUnit, 1);
    PX_Short(pPX, "AutoFirstItemMinorUnit", m_autoFirstItemMinorUnit, 1);
    PX_Float(pPX, "ScdItemCenter", m_scdItemCenter, 0.5f);
    // The third item's centre has always been stored under this name; stored states rely on it.
    PX_Float(pPX, "TrdItemMax", m_trdItemCenter, 0.5f);
    PX_Float(pPX, "ScdTrdItemMajorUnit", m_scdTrdItemMajorUnit, 0.5f);
    PX_Float(pPX, "ScdTrdItemMinorUnit", m_scdTrdItemMinorUnit, 0.25f);
    PX_Color(pPX, "ScdTrdItemAxisColor", m_scdTrdItemAxisColor, 0);
    PX_String(pPX, "SecondItemLabel", m_secondItemLabel, CString("Second Item"));
    PX_Color(pPX, "ScdTrdItemLabelColor", m_scdTrdItemLabelColor, 0);
    // The automatic flags default to on for the first item but to off for the plane. A state
    // without these entries therefore gets the plane's centre of 0.5 for both items, range of 0.5
    // and units of 0.5 and 0.25 with the automatic choices switched off.
    PX_Short(pPX, "AutoScdTrdItemCenterPt", m_autoScdTrdItemCenterPt, 0);
    PX_Short(pPX, "AutoScdTrdItemRangeMax", m_autoScdTrdItemRangeMax, 0);
    PX_Short(pPX, "AutoScdTrdItemMajorUnit", m_autoScdTrdItemMajorUnit, 0);
    PX_Short(pPX, "AutoScdTrdItemMinorUnit", m_autoScdTrdItemMinorUnit, 0);
    PX_Float(pPX, "ScdTrdItemRangeMax", m_scdTrdItemRangeMax, 0.5f);
    PX_String(pPX, "ThirdItemLabel", m_thirdItemLabel, CString("Third Item"));
    PX_String(pPX, "GraphTitle", m_graphTitle, CString("Color Absolute Graph"));
    PX_Color(pPX, "GraphTitleColor", m_graphTitleColor, 0);
    PX_Color(pPX, "BkColor", m_bkColor, kDefaultBkColor);
    PX_Color(pPX, "PlotAreaColor", m_plotAreaColor, kDefaultPlotAreaColor);
    PX_Color(pPX, "PlotAreaFrmColor", m_plotAreaFrmColor, 0);
    PX_Color(pPX, "GridColor", m_gridColor, 0);
    PX_Long(pPX, "MarkSize", m_markSize, 3);
    PX_Short(pPX, "HasTempImage", m_hasTempImage, 1);
    PX_Short(pPX, "HasBrightBar", m_hasBrightBar, 1);
    PX_Color(pPX, "TargetColor", m_targetColor, kDefaultTargetColor);
    PX_Color(pPX, "SampleColor", m_sampleColor, kDefaultSampleColor);
    PX_Color(pPX, "NonActColor", m_nonActColor, kDefaultNonActColor);
    PX_Color(pPX, "ToleranceColor", m_toleranceColor, kDefaultToleranceColor);
    PX_Short(pPX, "AllData", m_allData, 1);
    PX_String(pPX, "PropertyCaption", m_propertyCaption, CString());
    PX_Short(pPX, "GraphMode", m_graphMode, 0);
    PX_Short(pPX, "FstDecimalDigit", m_fstDecimalDigit, 2);
    PX_Short(pPX, "ScdTrdDecimalDigit", m_scdTrdDecimalDigit, 2);
    graphfw::PX_LogFont(pPX, "TitleFont", titleFont);
    // Each caption is given its font straight after the exchange, because loading may just have
    // replaced it.
    title.SetFont(&titleFont);
    graphfw::PX_LogFont(pPX, "FstLabelFont", fstLabelFont);
    fstCaption.SetFont(&fstLabelFont);
    graphfw::PX_LogFont(pPX, "ScdLabelFont", scdLabelFont);
    scdCaption.SetFont(&scdLabelFont);
    graphfw::PX_LogFont(pPX, "TrdLabelFont", trdLabelFont);
    trdCaption.SetFont(&trdLabelFont);
    PX_Long(pPX, "TemplateNumber", m_templateNumber, 0);
    // The default depends on the direction: a loaded state without sizes takes the point size of
    // the system's GUI font, while saving passes the fixed 10.
    const LONG sizeDefault = pPX->IsLoading() ? graphfw::defaultGuiFontPoints() : kSavedFontSize;
    PX_Long(pPX, "TitleFontSize", m_titleFontSize, sizeDefault);
    PX_Long(pPX, "FstLabelFontSize", m_fstLabelFontSize, sizeDefault);
    PX_Long(pPX, "ScdLabelFontSize", m_scdLabelFontSize, sizeDefault);
    PX_Long(pPX, "TrdLabelFontSize", m_trdLabelFontSize, sizeDefault);
    PX_Short(pPX, "HasBlackBodyLocus", m_hasBlackBodyLocus, 1);
    PX_Short(pPX, "HasDominantWavelength", m_hasDominantWavelength, 1);
    PX_Color(pPX, "BlackBodyColor", m_blackBodyColor, 0);
    PX_Color(pPX, "DomiWaveColor", m_domiWaveColor, 0);
    // Sizes are applied only once all four fonts have been handed over, so that a stored size
    // prevails over the height that came with its font. Saving changes no member, so it skips
    // this.
    if (pPX->IsLoading()) takeFontSizes();
}

void ZoVaroXYGraphCtrl::takeFontSizes() {
    title.SetPointSize(m_titleFontSize);
    fstCaption.SetPointSize(m_fstLabelFontSize);
    scdCaption.SetPointSize(m_scdLabelFontSize);
    trdCaption.SetPointSize(m_trdLabelFontSize);
}

// Takes the captions from the string resources; the difference plot overrides this with its own.
// It marks the control as modified but asks for no repaint, so a caller that wants the new title
// on screen at once must invalidate the control itself.
void ZoVaroXYGraphCtrl::resetCaptions() {
    m_graphTitle = loadedString(IDS_COLOR_GRAPH);
    m_propertyCaption = loadedString(IDS_COLOR_GRAPH);
    SetModifiedFlag();
}

// Called after the new value is already in its member. The repaint shows it, and the modified flag
// tells the container that there is something to save. The data range is not recomputed here.
void ZoVaroXYGraphCtrl::OnPropertyChanged() {
    InvalidateControl();
    SetModifiedFlag();
}

// Serves the PropertyCaption entry, whose change has to be saved but calls for no repaint.
void ZoVaroXYGraphCtrl::OnModifiedOnly() { SetModifiedFlag(); }

// The background colour has its own entry point in the dispatch map, so work needed only for it
// can go here without touching the other properties.
void ZoVaroXYGraphCtrl::OnBackColorChanged() { OnPropertyChanged(); }

void ZoVaroXYGraphCtrl::AboutBox() {
    CDialog about(IDD_ABOUTBOX_ZOVAROXYGRAPH);
    // The dialog is modal, so the host's call does not return until the user closes it.
    about.DoModal();
}

// Writes the same member as the HasGrid property. A method call does not pass through the
// property's notification, so the handler is called by hand.
void ZoVaroXYGraphCtrl::enableGrid(BOOL bVisible) {
    m_hasGrid = static_cast<short>(bVisible);
    OnPropertyChanged();
}

// A null name becomes an empty label. The names are repainted but do not mark the control as
// modified, so sending them does not by itself make the container save; a save made for another
// reason still writes them.
void ZoVaroXYGraphCtrl::setItemNames(LPCTSTR strFstName, LPCTSTR strScdName, LPCTSTR strTrdName) {
    m_firstItemLabel = strFstName != nullptr ? strFstName : "";
    m_secondItemLabel = strScdName != nullptr ? strScdName : "";
    m_thirdItemLabel = strTrdName != nullptr ? strTrdName : "";
    InvalidateControl();
}

// One digit count serves the first item and one is shared by the plane's two items. As with the
// item names, this repaints without marking the control as modified.
void ZoVaroXYGraphCtrl::setDecimalDigit(short nFstDigit, short nScdTrdDigit) {
    m_fstDecimalDigit = nFstDigit;
    m_scdTrdDecimalDigit = nScdTrdDigit;
    InvalidateControl();
}

// The number is kept for the stored state and asks for no repaint, the reverse of setDecimalDigit.
void ZoVaroXYGraphCtrl::setTemplateNo(long nTemplate) {
    m_templateNumber = nTemplate;
    SetModifiedFlag();
}

// Does for a method call what OnModifiedOnly does for the property, with null taken as an empty
// caption.
void ZoVaroXYGraphCtrl::setPropertyCaption(LPCTSTR strCaption) {
    m_propertyCaption = strCaption != nullptr ? strCaption : "";
    SetModifiedFlag();
}

void ZoVaroXYGraphCtrl::setGraphTitle(LPCTSTR strTitle) {
    m_graphTitle = strTitle != nullptr ? strTitle : "";
    // Unlike the property caption, the title needs a repaint as well as the modified flag.
    OnPropertyChanged();
}

// The mode is stored first, so that the range is recomputed under the new one, and the repaint is
// requested last. RecomputeDataRange is virtual: in the difference plot its own version runs here.
void ZoVaroXYGraphCtrl::setGraphMode(short nMode) {
    m_graphMode = nMode;
    SetModifiedFlag();
    RecomputeDataRange();
    InvalidateControl();
}

// Both loci and the background must share one observer, so all are set together. The choice is not
// among the exchanged properties and has to be sent again after a state is loaded. Nothing here
// asks for a repaint, so the caller does that.
void ZoVaroXYGraphCtrl::setObserver(BOOL Is2degree) {
    twoDegree = Is2degree != 0;
    domiWaveLocus.SetObserver(twoDegree);
    blackBodyLocus.SetObserver(twoDegree);
    // The background may not exist at this point; twoDegree keeps the choice in the meantime.
    if (m_background) m_background->twoDegree = twoDegree;
}

// Place 0 is the first item's column, 1 the plane's horizontal axis and 2 its vertical one. With
// the items named L, a and b, modes 0 and 1 give L, a, b for the three places, mode 2 gives an
// empty label, a, L, and mode 3 an empty label, b, L.
CString ZoVaroXYGraphCtrl::GetItemLabel(int place) const {
    switch (m_graphMode) {
    case 0:
    case 1:
        return place == 0 ? m_firstItemLabel : place == 1 ? m_secondItemLabel : m_thirdItemLabel;
    case 2:
        // In modes 2 and 3 the first item moves onto the plane's vertical axis, which leaves no
        // label for the column.
        return place == 1 ? m_secondItemLabel : place == 2 ? m_firstItemLabel : CString();
    case 3:
        return place == 1 ? m_thirdItemLabel : place == 2 ? m_firstItemLabel : CString();
    default:
        // setGraphMode stores whatever number it is sent, so an unknown mode ends here and leaves
        // every place without a label.
        return CString();
    }
}

}  // namespace zovaroxygraph
