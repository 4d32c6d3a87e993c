/*
 * Sets up the line graph's ActiveX control: its registration, automation names, saved properties
 * and the wiring of its drawing elements. The constructor configures the elements first and then
 * resets the state. Loading and saving share DoPropExchange, which goes by the state's version
 * and, after a load, hands the fonts to the title and the caption. A property written through
 * automation lands in its member and then reaches OnPropertyChanged, which repaints and marks the
 * control modified. The enable methods repaint without that mark, and the setters for digits, mode
 * and data label only store their value.
 */
#include "CZoLineGraphCtrl.h"

#include <cfloat>

#include "ZoLineGraphIds.h"
#include "framework/GraphFonts.h"
#include "mfc/CDialog.h"
#include "win32/Locale.h"

namespace zolinegraph {

using graphfw::CGraphControl;

namespace {

// The major number sits in the high word, so versions compare as plain numbers: 1.1 is 0x00010001
// and 1.2 is 0x00010002.
constexpr DWORD kPropertyVersion = MAKELONG(kVersionMinor, kVersionMajor);
constexpr DWORD kVersionWithTitleColor = MAKELONG(1, 1);
constexpr DWORD kVersionWithTransparency = MAKELONG(2, 1);
// Colours are written as 0x00BBGGRR, so this one has red 0x7D, green 0x9E and blue 0xC0.
constexpr OLE_COLOR kDefaultBkColor = 0x00C09E7D;
constexpr OLE_COLOR kDefaultPlotAreaColor = 0x00C0C0C0;
constexpr OLE_COLOR kDefaultAlarmZoneColor = 0x00FFE1E1;
// What states before 1.1 stored as the alarm zones' colour; it is not used.
constexpr OLE_COLOR kEarlyAlarmZoneColor = 0x009314FF;
constexpr OLE_COLOR kDefaultTargetColor = 0x0000FF00;
// Blue, not red, because the highest of the three colour bytes is blue.
constexpr OLE_COLOR kDefaultSampleColor = 0x00FF0000;
constexpr OLE_COLOR kDefaultNonActSampleColor = 0x00A0A0A0;
constexpr short kDefaultDecimalDigit = 2;
// The size a font-size property is saved against.
constexpr LONG kSavingFontSize = 10;

// Lets a string resource be used as an expression; an id that has no string gives an empty text.
CString loaded(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

}  // namespace

IMPLEMENT_DYNCREATE(CZoLineGraphCtrl, CGraphControl)
IMPLEMENT_OLECREATE_EX(CZoLineGraphCtrl, kControlProgId, 0x7565137B, 0x87ED, 0x438C, 0xBE, 0xD7, 0x7F, 0xC2, 0x9A, 0xD0,
                       0x80, 0x99)

BOOL CZoLineGraphCtrl::CZoLineGraphCtrlFactory::UpdateRegistry(BOOL bRegister) {
    // The factory serves both directions: FALSE removes the class entries, anything else writes
    // them. Registering as apartment-threaded makes COM run each instance in a single-threaded
    // apartment.
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    return AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), IDS_ZOLINEGRAPH, IDB_ZOLINEGRAPH,
                                      afxRegInsertable | afxRegApartmentThreading, kMiscStatus, LIBID_ZoLineGraphLib,
                                      kVersionMajor, kVersionMinor);
}

// The count must equal the number of PROPPAGEID entries that follow, so adding a page means
// changing both.
BEGIN_PROPPAGEIDS(CZoLineGraphCtrl, 1)
    PROPPAGEID(CLSID_ZoLineGraphPropPage)
END_PROPPAGEIDS(CZoLineGraphCtrl)

BEGIN_DISPATCH_MAP(CZoLineGraphCtrl, CGraphControl)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "addData", dispidAddData, addData, VT_EMPTY,
                     VTS_PR4 VTS_I4 VTS_BSTR VTS_BOOL VTS_BOOL)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "clearAll", dispidClearAll, clearAll, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "addColumn", dispidAddColumn, addColumn, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "Invalidate", dispidInvalidate, invalidateGraph, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "copyToClipboard", dispidCopyToClipboard, copyToClipboard, VT_EMPTY, VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "BkColor", 6, m_bkColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "PlotAreaColor", 7, m_plotAreaColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "PlotAreaFrmColor", 8, m_plotAreaFrmColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "GridColor", 9, m_gridColor, OnPropertyChanged, VT_COLOR)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "setDataLabel", dispidSetDataLabel, setDataLabel, VT_EMPTY, VTS_BSTR)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "GraphTitle", 11, m_graphTitle, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "AlarmZoneColor", 12, m_alarmZoneColor, OnPropertyChanged, VT_COLOR)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "setAlarmZone", dispidSetAlarmZone, setAlarmZone, VT_EMPTY,
                     VTS_I4 VTS_R4 VTS_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "HasGrid", 14, m_hasGrid, OnPropertyChanged, VT_BOOL)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "enableGrid", dispidEnableGrid, enableGrid, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "getHasGrid", dispidGetHasGrid, getHasGrid, VT_I2, VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "HasTitle", 17, m_hasTitle, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "TargetColor", 18, m_targetColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "SampleColor", 19, m_sampleColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "NonActSampleColor", 20, m_nonActSampleColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "DataRangeMax", 21, m_dataRangeMax, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "DataRangeMin", 22, m_dataRangeMin, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "DataRangeMjUnit", 23, m_dataRangeMjUnit, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "DataRangeMiUnit", 24, m_dataRangeMiUnit, OnPropertyChanged, VT_R4)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "AutoRangeMax", 25, m_autoRangeMax, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "AutoRangeMin", 26, m_autoRangeMin, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "AutoRangeMjUnit", 27, m_autoRangeMjUnit, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "AutoRangeMiUnit", 28, m_autoRangeMiUnit, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "DisplayAllData", 29, m_displayAllData, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "HasTolerance", 30, m_hasTolerance, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "DataLabelFontSize", 31, m_dataLabelFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "TitleFontSize", 32, m_titleFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "ColumnLabelFontSize", 33, m_columnLabelFontSize, OnPropertyChanged, VT_I4)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "showProperty", dispidShowProperty, showProperty, VT_EMPTY, VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "DataAxisColor", 35, m_dataAxisColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "DataLabelColor", 36, m_dataLabelColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "ColumnLabelColor", 37, m_columnLabelColor, OnPropertyChanged, VT_COLOR)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "enableTolerance", dispidEnableTolerance, enableTolerance, VT_EMPTY, VTS_BOOL)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "getHasTolerance", dispidGetHasTolerance, getHasTolerance, VT_I2, VTS_NONE)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "GraphTitleColor", 40, m_graphTitleColor, OnPropertyChanged, VT_COLOR)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "setDecimalDigit", dispidSetDecimalDigit, setDecimalDigit, VT_EMPTY, VTS_I2)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "setDescribeMode", dispidSetDescribeMode, setDescribeMode, VT_EMPTY, VTS_I2)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "DataDecimalDigit", 43, m_dataDecimalDigit, OnPropertyChanged, VT_I2)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "NoneFillBack", 44, m_noneFillBack, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CZoLineGraphCtrl, "NoneFillPlotAreaBack", 45, m_noneFillPlotAreaBack, OnPropertyChanged,
                            VT_BOOL)
    DISP_FUNCTION_ID(CZoLineGraphCtrl, "AboutBox", DISPID_ABOUTBOX, AboutBox, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

CZoLineGraphCtrl::CZoLineGraphCtrl()
    : m_bkColor(kDefaultBkColor),
      m_plotAreaColor(kDefaultPlotAreaColor),
      m_alarmZoneColor(kDefaultAlarmZoneColor),
      m_targetColor(kDefaultTargetColor),
      m_sampleColor(kDefaultSampleColor),
      m_nonActSampleColor(kDefaultNonActSampleColor),
      m_dataLabelFontSize(graphfw::defaultGuiFontPoints()),
      m_titleFontSize(m_dataLabelFontSize),
      m_columnLabelFontSize(m_dataLabelFontSize),
      titleFont(graphfw::defaultGuiLogFont()),
      dataLabelFont(titleFont),
      columnLabelFont(titleFont),
      dataMax(FLT_MAX),
      dataMin(FLT_MAX) {
    // Gives the base class the ids of the dispatch and event interfaces, which MFC needs for
    // automation and for firing events.
    InitializeIIDs(&IID_DZoLineGraph, &IID_DZoLineGraphEvents);
    // Numbers the control formats and parses follow the user's notation; only this thread's locale changes,
    // so no other thread's number format moves under it.
    setThreadLocale(LC_ALL, "");
    // The elements are configured before the reset because MFC's reset runs DoPropExchange as a
    // load from defaults, and a load ends by setting fonts on the title and the caption.
    setupElements();
    OnResetState();
}

CZoLineGraphCtrl::~CZoLineGraphCtrl() = default;

// Makes the settings that do not depend on saved properties, so one call from the constructor is
// enough.
void CZoLineGraphCtrl::setupElements() {
    caption.SetHorizontal(false);
    // GDI counts escapement in tenths of a degree: 900 is a quarter turn, and the caption reads
    // upwards.
    caption.escapement = 900;
    // The casts give the axes and grids one common pointer type, without which the braced list
    // could not be deduced.
    for (graphfw::CAxisScale* scale : {static_cast<graphfw::CAxisScale*>(&majorAxis), static_cast<graphfw::CAxisScale*>(&minorAxis),
                                       static_cast<graphfw::CAxisScale*>(&majorGrid), static_cast<graphfw::CAxisScale*>(&minorGrid)}) {
        scale->SetHorizontal(false);
    }
    // Minor ticks carry no numbers; the labels are left to the major axis.
    minorAxis.SetTickLength(3);
    minorAxis.ShowLabels(false);
    // Tick labels turn to "%.3e" from 0.01 itself downwards.
    for (graphfw::CGraphAxis* axis : {&majorAxis, &minorAxis}) {
        axis->SetExponentRule(graphfw::CGraphAxis::ExponentRule::AtMostHundredth);
    }
    majorGrid.SetPenStyle(PS_SOLID);
    minorGrid.SetPenStyle(PS_DOT);
    // With no list the series painter returns at once, so a list must be assigned before each use
    // that should draw something.
    seriesPainter.series = nullptr;
    // The painter keeps the address of the control's own list, so columns added later are seen
    // without setting it again. The list must live as long as the painter uses it.
    alarmPainter.columns = &columns;
}

// Loads or saves every persistent property, depending on pPX. The order of the calls is part of
// the format when MFC reads a binary stream, so a new property needs a version check and must not
// shift the ones that earlier states contain.
void CZoLineGraphCtrl::DoPropExchange(CPropExchange* pPX) {
    // Has to come first, since the version checks below rely on the number it exchanges.
    ExchangeVersion(pPX, kPropertyVersion);
    ExchangeStockProps(pPX);
    const DWORD version = pPX->GetVersion();
    const bool loading = pPX->IsLoading() != FALSE;
    PX_Color(pPX, "BkColor", m_bkColor, kDefaultBkColor);
    PX_Color(pPX, "PlotAreaColor", m_plotAreaColor, kDefaultPlotAreaColor);
    PX_Color(pPX, "PlotAreaFrmColor", m_plotAreaFrmColor, 0);
    PX_Color(pPX, "GridColor", m_gridColor, 0);
    PX_String(pPX, "GraphTitle", m_graphTitle, CString());
    // States before 1.1 stored another colour for the zones; they all show the present default.
    if (version < kVersionWithTitleColor) {
        // The old value is still read, so that a sequential stream stays in step for the
        // properties after it, and is then replaced on loading.
        PX_Color(pPX, "AlarmZoneColor", m_alarmZoneColor, kEarlyAlarmZoneColor);
        if (loading) m_alarmZoneColor = kDefaultAlarmZoneColor;
    } else {
        PX_Color(pPX, "AlarmZoneColor", m_alarmZoneColor, kDefaultAlarmZoneColor);
    }
    PX_Short(pPX, "HasGrid", m_hasGrid, 1);
    PX_Short(pPX, "HasTitle", m_hasTitle, 0);
    PX_Color(pPX, "TargetColor", m_targetColor, kDefaultTargetColor);
    PX_Color(pPX, "SampleColor", m_sampleColor, kDefaultSampleColor);
    PX_Color(pPX, "NonActSampleColor", m_nonActSampleColor, kDefaultNonActSampleColor);
    // Without a saved state the range runs from -1 to 1 with units of 1 and 0.5, and all four auto
    // flags start switched on.
    PX_Float(pPX, "DataRangeMax", m_dataRangeMax, 1.0f);
    PX_Float(pPX, "DataRangeMin", m_dataRangeMin, -1.0f);
    PX_Float(pPX, "DataRangeMjUnit", m_dataRangeMjUnit, 1.0f);
    PX_Float(pPX, "DataRangeMiUnit", m_dataRangeMiUnit, 0.5f);
    PX_Short(pPX, "AutoRangeMax", m_autoRangeMax, 1);
    PX_Short(pPX, "AutoRangeMin", m_autoRangeMin, 1);
    PX_Short(pPX, "AutoRangeMjUnit", m_autoRangeMjUnit, 1);
    PX_Short(pPX, "AutoRangeMiUnit", m_autoRangeMiUnit, 1);
    PX_Short(pPX, "DisplayAllData", m_displayAllData, 0);
    PX_Short(pPX, "HasTolerance", m_hasTolerance, 1);
    PX_Color(pPX, "DataAxisColor", m_dataAxisColor, 0);
    PX_Color(pPX, "DataLabelColor", m_dataLabelColor, 0);
    PX_Color(pPX, "ColumnLabelColor", m_columnLabelColor, 0);
    const LONG sizeDefault = loading ? graphfw::defaultGuiFontPoints() : kSavingFontSize;
    graphfw::PX_LogFont(pPX, "TitleFont", titleFont);
    PX_Long(pPX, "TitleFontSize", m_titleFontSize, sizeDefault);
    graphfw::PX_LogFont(pPX, "DataLabelFont", dataLabelFont);
    PX_Long(pPX, "DataLabelFontSize", m_dataLabelFontSize, sizeDefault);
    graphfw::PX_LogFont(pPX, "ColumnLabelFont", columnLabelFont);
    PX_Long(pPX, "ColumnLabelFontSize", m_columnLabelFontSize, sizeDefault);
    // A 1.0 state has neither of these two properties. On loading one, the members are set to the
    // defaults by hand; otherwise they would keep what they held before the load.
    if (version >= kVersionWithTitleColor) {
        PX_Color(pPX, "GraphTitleColor", m_graphTitleColor, 0);
        PX_Short(pPX, "DataDecimalDigit", m_dataDecimalDigit, kDefaultDecimalDigit);
    } else if (loading) {
        m_graphTitleColor = 0;
        m_dataDecimalDigit = kDefaultDecimalDigit;
    }
    // Checked separately from the block above because a 1.1 state has the title colour and digits
    // but not these two flags.
    if (version >= kVersionWithTransparency) {
        PX_Short(pPX, "NoneFillBack", m_noneFillBack, 0);
        PX_Short(pPX, "NoneFillPlotAreaBack", m_noneFillPlotAreaBack, 0);
    } else if (loading) {
        m_noneFillBack = 0;
        m_noneFillPlotAreaBack = 0;
    }
    // Saving leaves the fonts as they are, so only a load has to pass them on. It comes last
    // because it needs both the fonts and the sizes read above.
    if (loading) takeFonts();
}

// The title and the value-axis caption; the column labels take theirs at every drawing.
void CZoLineGraphCtrl::takeFonts() {
    title.SetFont(&titleFont);
    title.SetPointSize(m_titleFontSize);
    caption.SetFont(&dataLabelFont);
    caption.SetPointSize(m_dataLabelFontSize);
}

// Takes the title from the string resources and turns both transparency flags off. It has to run
// after any load from defaults, because DoPropExchange would replace the title with its own
// default, an empty text.
void CZoLineGraphCtrl::resetCaptions() {
    m_graphTitle = loaded(IDS_DEFAULT_TITLE);
    m_noneFillBack = 0;
    m_noneFillPlotAreaBack = 0;
}

// Shared by all the notifying properties in the dispatch map. MFC has already stored the new value
// when this runs, so what remains is to repaint and to let the container know there is something
// to save.
void CZoLineGraphCtrl::OnPropertyChanged() {
    InvalidateControl();
    SetModifiedFlag();
}

void CZoLineGraphCtrl::AboutBox() {
    // DoModal returns only when the box is closed, so the automation caller waits until then.
    CDialog about(IDD_ABOUTBOX_ZOLINEGRAPH);
    about.DoModal();
}

// Reduces any nonzero BOOL to 1, so -1 is stored as 1. Unlike a write to HasGrid, this does not
// set the modified flag.
void CZoLineGraphCtrl::enableGrid(BOOL bEnable) {
    m_hasGrid = bEnable ? 1 : 0;
    InvalidateControl();
}

// Follows enableGrid: the flag is stored as 0 or 1 and a repaint requested, with no modified mark.
void CZoLineGraphCtrl::enableTolerance(BOOL bEnable) {
    m_hasTolerance = bEnable ? 1 : 0;
    InvalidateControl();
}

// Caps the digits at kMaxDecimalDigit and keeps smaller numbers as given. No repaint is requested,
// so a graph already on screen does not change through this call alone.
void CZoLineGraphCtrl::setDecimalDigit(short nDigit) {
    m_dataDecimalDigit = nDigit > kMaxDecimalDigit ? kMaxDecimalDigit : nDigit;
}

// The mode is stored unchecked and without a repaint.
void CZoLineGraphCtrl::setDescribeMode(short nMode) { describeMode = nMode; }

// A null name is stored as an empty text, so dataLabel is never built from a null pointer.
void CZoLineGraphCtrl::setDataLabel(LPCTSTR strName) { dataLabel = strName != nullptr ? strName : ""; }

}  // namespace zolinegraph
