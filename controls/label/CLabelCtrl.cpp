/*
 * Implements an OLE label control that shows an item name, optionally followed by a delimiter and
 * a data string. Containers reach it through the dispatch map: writing a property backed by a
 * member ends in OnPropertyChanged, while the set methods assign members directly and only ask for
 * a repaint. DoPropExchange carries the persistent members to and from storage, and OnResetState
 * returns them to defaults, also during construction. The data string is not stored, so the
 * container has to supply it at run time. labelText joins the parts as the flags allow.
 */
#include "CLabelCtrl.h"

#include <cstring>

#include "LabelIds.h"
#include "com/BstrCodePage.h"
#include "framework/GraphFonts.h"
#include "mfc/CDialog.h"
#include "win32/Locale.h"

namespace label {

namespace {

// The major number is in the high word, so a plain comparison ranks it first: 1.0 is 0x00010000
// and 1.1 is 0x00010001.
constexpr DWORD kPropertyVersion = MAKELONG(kVersionMinor, kVersionMajor);
// Data of version 1.0 has neither the font size nor the alignment.
constexpr DWORD kVersionWithSizeAndAlign = MAKELONG(1, 1);
// OLE colours are laid out as 0x00BBGGRR, so this is red 0x7D, green 0x9E, blue 0xC0.
constexpr OLE_COLOR kDefaultBkColor = 0x00C09E7D;
constexpr LONG kConstructedFontSize = 10;
constexpr LONG kSavedFontSizeDefault = 10;
constexpr const char* kDefaultItemName = "Label";
constexpr const char* kDefaultDelimiter = " = ";

// The face the label is made with, and the font object's description when it is given no font.
constexpr const char* kLabelFace = "MS UI Gothic";
// A negative height asks for the character height; a positive one would mean the cell height,
// including internal leading.
constexpr LONG kLabelFontHeight = -16;
constexpr LONG kLabelFontWeight = 400;
constexpr BYTE kShiftJisCharset = 128;
constexpr BYTE kOutPrecision = 8;
constexpr BYTE kPitchAndFamily = 16;
// The font size is an OLE currency value, an integer scaled by 10000, so 10 points are stored as
// 100000.
constexpr std::int64_t kFallbackFontCy = 10 * 10000;

LOGFONT constructedLogFont() {
    LOGFONT font;
    font.lfHeight = kLabelFontHeight;
    font.lfWeight = kLabelFontWeight;
    font.lfCharSet = kShiftJisCharset;
    font.lfOutPrecision = kOutPrecision;
    font.lfPitchAndFamily = kPitchAndFamily;
    std::strncpy(font.lfFaceName, kLabelFace, sizeof font.lfFaceName - 1);
    return font;
}

CString loaded(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

}  // namespace

// Containers create the control by this class id and saved documents refer to it, so changing it
// would cut existing documents off.
IMPLEMENT_DYNCREATE(CLabelCtrl, COleControl)
IMPLEMENT_OLECREATE_EX(CLabelCtrl, kControlProgId, 0x97757260, 0x78F4, 0x4B77, 0xA1, 0x41, 0xB5, 0x45, 0x17, 0xD1,
                       0x0A, 0x55)

BOOL CLabelCtrl::CLabelCtrlFactory::UpdateRegistry(BOOL bRegister) {
    // Unregistering needs just the class id and the program id; the name, bitmap, threading model
    // and type library matter only when registering.
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    return AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), IDS_LABEL, IDB_LABEL, afxRegApartmentThreading,
                                      kMiscStatus, LIBID_LabelLib, kVersionMajor, kVersionMinor);
}

// The number given here must match the count of PROPPAGEID entries.
BEGIN_PROPPAGEIDS(CLabelCtrl, 1)
    PROPPAGEID(CLSID_LabelPropPage)
END_PROPPAGEIDS(CLabelCtrl)

BEGIN_DISPATCH_MAP(CLabelCtrl, COleControl)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "ItemName", 1, m_itemName, OnPropertyChanged, VT_BSTR)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "StringColor", 2, m_stringColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "BkColor", 3, m_bkColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "FrameColor", 4, m_frameColor, OnPropertyChanged, VT_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "NoneFill", 5, m_noneFill, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "DelimiString", 6, m_delimiString, OnPropertyChanged, VT_BSTR)
    DISP_FUNCTION_ID(CLabelCtrl, "setDataString", dispidSetDataString, setDataString, VT_EMPTY, VTS_BSTR)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "HasItemName", 8, m_hasItemName, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "HasItemVal", 9, m_hasItemVal, OnPropertyChanged, VT_BOOL)
    DISP_FUNCTION_ID(CLabelCtrl, "setItemString", dispidSetItemString, setItemString, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(CLabelCtrl, "setDelimiString", dispidSetDelimiString, setDelimiString, VT_EMPTY, VTS_BSTR)
    DISP_FUNCTION_ID(CLabelCtrl, "showProperty", dispidShowProperty, showProperty, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CLabelCtrl, "setLabelColors", dispidSetLabelColors, setLabelColors, VT_EMPTY, VTS_COLOR VTS_COLOR)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "FrameSize", 14, m_frameSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "NoneFrame", 15, m_noneFrame, OnPropertyChanged, VT_BOOL)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "NumericalMode", 16, m_numericalMode, OnPropertyChanged, VT_BOOL)
    DISP_FUNCTION_ID(CLabelCtrl, "setNumericalMode", dispidSetNumericalMode, setNumericalMode, VT_EMPTY, VTS_BOOL)
    DISP_PROPERTY_EX_ID(CLabelCtrl, "LabelFont", 18, GetLabelFont, SetLabelFont, VT_DISPATCH)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "LabelFontSize", 19, m_labelFontSize, OnPropertyChanged, VT_I4)
    DISP_PROPERTY_NOTIFY_ID(CLabelCtrl, "TextAlign", 20, m_textAlign, OnPropertyChanged, VT_I4)
    DISP_FUNCTION_ID(CLabelCtrl, "AboutBox", DISPID_ABOUTBOX, AboutBox, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

CLabelCtrl::CLabelCtrl()
    : m_bkColor(kDefaultBkColor), m_labelFontSize(kConstructedFontSize), m_logFont(constructedLogFont()) {
    InitializeIIDs(&IID_DLabel, &IID_DLabelEvents);
    // Numbers the control formats follow the user's notation; only this thread's locale changes.
    setThreadLocale(LC_ALL, "");
    // Gives the strings and stored properties usable defaults before a container loads anything. A
    // virtual call in a constructor resolves to this class's own version.
    OnResetState();
}

CLabelCtrl::~CLabelCtrl() = default;

// One routine serves loading and saving; the exchange object decides the direction. The version
// goes first because the GetVersion test further down depends on it, and the last argument of most
// calls is the default for a property the storage lacks.
void CLabelCtrl::DoPropExchange(CPropExchange* pPX) {
    ExchangeVersion(pPX, kPropertyVersion);
    ExchangeStockProps(pPX);
    PX_String(pPX, "ItemName", m_itemName, kDefaultItemName);
    PX_Color(pPX, "StringColor", m_stringColor, 0);
    PX_Color(pPX, "FrameColor", m_frameColor, 0);
    PX_Color(pPX, "BkColor", m_bkColor, kDefaultBkColor);
    // The flags are shorts: TRUE here is 1, but a container's VARIANT_TRUE is -1, so they must be
    // tested against 0 and not compared with TRUE.
    PX_Short(pPX, "NoneFill", m_noneFill, TRUE);
    PX_String(pPX, "DelimiString", m_delimiString, kDefaultDelimiter);
    PX_Short(pPX, "HasItemName", m_hasItemName, TRUE);
    PX_Short(pPX, "HasItemVal", m_hasItemVal, TRUE);
    PX_Long(pPX, "FrameSize", m_frameSize, 1);
    PX_Short(pPX, "NoneFrame", m_noneFrame, TRUE);
    PX_Short(pPX, "NumericalMode", m_numericalMode, FALSE);
    graphfw::PX_LogFont(pPX, "LabelFont", m_logFont);

    const bool loading = pPX->IsLoading();
    const LONG guiSize = graphfw::defaultGuiFontPoints();
    if (pPX->GetVersion() >= kVersionWithSizeAndAlign) {
        // A load that finds no size takes the one from defaultGuiFontPoints, while a save passes
        // the fixed 10 as its default.
        PX_Long(pPX, "LabelFontSize", m_labelFontSize, loading ? guiSize : kSavedFontSizeDefault);
        PX_Long(pPX, "TextAlign", m_textAlign, 0);
    } else if (loading) {
        // Data of 1.0 compares below the threshold, so both members are set by hand; otherwise
        // values from before the load would remain.
        m_labelFontSize = guiSize;
        m_textAlign = 0;
    }
}

void CLabelCtrl::OnResetState() {
    // The base class must go first: its reset runs DoPropExchange with the defaults, which would
    // overwrite the strings loaded from the resources below.
    COleControl::OnResetState();
    m_itemName = loaded(IDS_DEFAULT_ITEM_NAME);
    m_delimiString = loaded(IDS_DEFAULT_DELIMITER);
    m_dataString.Empty();
}

// Runs after the dispatch map has stored a new property value. Besides repainting, it marks the
// control as modified so that the container knows there is something to save.
void CLabelCtrl::OnPropertyChanged() {
    InvalidateControl();
    SetModifiedFlag();
}

void CLabelCtrl::AboutBox() {
    CDialog about(IDD_ABOUTBOX_LABEL);
    about.DoModal();
}

// A null string counts as empty. The text is not persistent, so no modified flag is set.
void CLabelCtrl::setDataString(LPCTSTR strVal) {
    m_dataString = strVal != nullptr ? strVal : "";
    InvalidateControl();
}

// Changes the same member as the ItemName property, but without marking the control as modified.
void CLabelCtrl::setItemString(LPCTSTR strItem) {
    m_itemName = strItem != nullptr ? strItem : "";
    InvalidateControl();
}

void CLabelCtrl::setDelimiString(LPCTSTR strDelimi) {
    m_delimiString = strDelimi != nullptr ? strDelimi : "";
    InvalidateControl();
}

// Sets both colours with a single repaint, where two property writes would ask for two.
void CLabelCtrl::setLabelColors(OLE_COLOR clrString, OLE_COLOR clrBack) {
    m_stringColor = clrString;
    m_bkColor = clrBack;
    InvalidateControl();
}

void CLabelCtrl::setNumericalMode(BOOL bNumericalMode) {
    m_numericalMode = static_cast<short>(bNumericalMode);
    InvalidateControl();
}

// The font holder hands out a counted reference, which the caller must release.
LPDISPATCH CLabelCtrl::GetLabelFont() { return m_labelFontHolder.GetFontDispatch(); }

void CLabelCtrl::SetLabelFont(LPDISPATCH newValue) {
    // The description only borrows the face name, so this holder has to live until InitializeFont
    // returns.
    const com::BstrHolder face(com::bstrFromAnsi(kLabelFace));
    FONTDESC fallback;
    fallback.lpstrName = face.get();
    fallback.cySize.int64 = kFallbackFontCy;
    fallback.sWeight = static_cast<SHORT>(kLabelFontWeight);
    fallback.sCharset = kShiftJisCharset;
    // The fallback description is used when newValue is null; otherwise the holder takes the given
    // font.
    m_labelFontHolder.InitializeFont(&fallback, newValue);
    OnLabelFontChanged();
}

void CLabelCtrl::OnLabelFontChanged() {
    InvalidateControl();
    SetModifiedFlag();
}

// With the name "Width", the delimiter " = " and the data "12", the result is "Width = 12"; with
// the name hidden it is "12". Outside numerical mode the data is left out, so hiding the name as
// well gives an empty text.
CString CLabelCtrl::labelText() const {
    CString text;
    const bool nameShown = m_hasItemName != 0;
    if (nameShown) text += m_itemName;
    if (m_hasItemVal != 0 && m_numericalMode != 0) {
        // The delimiter needs a text on both sides: without data the label reads "Width", not
        // "Width = ".
        if (nameShown && !m_dataString.IsEmpty()) text += m_delimiString;
        text += m_dataString;
    }
    return text;
}

}  // namespace label
