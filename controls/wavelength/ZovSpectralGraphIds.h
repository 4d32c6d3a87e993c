#pragma once
// The identity of the ZovSpectralGraph library: its type library, interfaces, classes and resource ids.

#include "com/Dispatch.h"
#include "com/Guid.h"
#include "win32/WinTypes.h"

namespace zovspectralgraph {

inline constexpr GUID LIBID_ZovSpectralGraphLib = com::guid("{4442E26B-735F-41A4-B99B-9E1B7B5C7911}");
inline constexpr IID IID_DZovSpectralGraph = com::guid("{BDEA4384-E0D5-4616-ABAB-A1985453DE65}");
inline constexpr IID IID_DZovSpectralGraphEvents = com::guid("{12569A84-5B7E-4182-9268-FCCD22CFEC7F}");
inline constexpr CLSID CLSID_ZovSpectralGraph = com::guid("{511363F8-896A-496A-99FF-8DF1AEC19C72}");
inline constexpr CLSID CLSID_ZovSpectralGraphPropPage = com::guid("{EC891C12-EC62-4D6A-B4E8-0738517F73DF}");

inline constexpr const char* kControlProgId = "ZOVSPECTRALGRAPH.ZovSpectralGraphCtrl.1";
inline constexpr const char* kPropPageProgId = "ZOVSPECTRALGRA.ZovSpectralGraPropPage.1";
inline constexpr const char* kTypeLibName = "ZovSpectralGraphLib";
inline constexpr const char* kHelpFile = "ZovSpectralGraph.hlp";
inline constexpr WORD kVersionMajor = 1;
inline constexpr WORD kVersionMinor = 0;
// OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE
inline constexpr DWORD kMiscStatus = 0x20091;

// Strings.
inline constexpr UINT IDS_ZOVSPECTRALGRAPH = 1;
inline constexpr UINT IDS_ZOVSPECTRALGRAPH_PPG = 2;
inline constexpr UINT IDS_ZOVSPECTRALGRAPH_PPG_CAPTION = 200;
inline constexpr UINT IDS_PROPERTY_SHEET_TITLE = 1000;
inline constexpr UINT IDS_OTHER_COLOR = 23100;

inline constexpr UINT IDS_GRAPH_TITLE = 1004;
inline constexpr UINT IDS_WAVELENGTH_CAPTION = 1005;
inline constexpr UINT IDS_ABSOLUTE = 1006;
inline constexpr UINT IDS_DELTA_ABSOLUTE = 1007;
inline constexpr UINT IDS_RELATIVE = 1020;
inline constexpr UINT IDS_RATIO = 1021;
inline constexpr UINT IDS_DELTA_RELATIVE = 1022;
inline constexpr UINT IDS_DELTA_RATIO = 1023;
inline constexpr UINT IDS_WAVELENGTH_PAGE = 1001;
inline constexpr UINT IDS_DATA_PAGE = 1030;
inline constexpr UINT IDS_DELTA_PAGE = 1031;
inline constexpr UINT IDS_EXCHANGE_LIMITS = 1013;
inline constexpr UINT IDS_EQUAL_LIMITS = 1014;
inline constexpr UINT IDS_FORMAT_ABSOLUTE = 1017;
inline constexpr UINT IDS_FORMAT_RELATIVE = 1018;
inline constexpr UINT IDS_FORMAT_RATIO = 1019;
inline constexpr UINT IDS_PEAK_WAVELENGTH = 1050;
inline constexpr UINT IDS_NO_PEAK = 1051;

// Dialogs and the toolbox bitmap.
inline constexpr UINT IDD_ABOUTBOX_ZOVSPECTRALGRAPH = 1;
inline constexpr UINT IDD_PROPPAGE_ZOVSPECTRALGRAPH = 200;
inline constexpr UINT IDB_ZOVSPECTRALGRAPH = 1;

// The pages of the control's own sheet, their controls and the mark symbols of the display page (four
// images 20 pixels wide; pixels of the mask colour are transparent).
inline constexpr UINT IDD_DISPLAY_PAGE = 102;
inline constexpr UINT IDD_AXIS_PAGE = 201;
inline constexpr UINT IDD_COLOR_PAGE = 202;
inline constexpr UINT IDD_TITLE_PAGE = 203;
inline constexpr UINT IDB_MARKS = 202;
inline constexpr int kMarkImageWidth = 20;
inline constexpr COLORREF kMarkMaskColor = 0xC0C0C0;

inline constexpr int IDC_SHOW_GRID = 201;
inline constexpr int IDC_SHOW_DELTA = 202;
inline constexpr int IDC_SHOW_COLOR_BAR = 203;
inline constexpr int IDC_TARGET_COLOR = 204;
inline constexpr int IDC_SAMPLE_COLOR = 206;
inline constexpr int IDC_TARGET_MARK = 228;
inline constexpr int IDC_SAMPLE_MARK = 229;
inline constexpr int IDC_SHOW_ALL_DATA = 230;
inline constexpr int IDC_NON_SELECTED_COLOR = 231;
inline constexpr int IDC_SHOW_PEAK = 232;
inline constexpr int IDC_DATA_FORMAT = 235;

inline constexpr int IDC_AUTO_MIN = 208;
inline constexpr int IDC_AUTO_MAX = 209;
inline constexpr int IDC_AUTO_MAJOR = 210;
inline constexpr int IDC_AUTO_MINOR = 211;
inline constexpr int IDC_MIN = 212;
inline constexpr int IDC_MAX = 213;
inline constexpr int IDC_MAJOR = 214;
inline constexpr int IDC_MINOR = 215;
inline constexpr int IDC_AXIS_COLOR = 216;
inline constexpr int IDC_CAPTION = 217;
inline constexpr int IDC_FONT = 218;
inline constexpr int IDC_LABEL_COLOR = 219;

inline constexpr int IDC_BACK_COLOR = 220;
inline constexpr int IDC_PLOT_AREA_COLOR = 221;
inline constexpr int IDC_PLOT_FRAME_COLOR = 222;
inline constexpr int IDC_GRID_COLOR = 223;

inline constexpr int IDC_SHOW_TITLE = 224;
inline constexpr int IDC_TITLE_TEXT = 225;
inline constexpr int IDC_TITLE_COLOR = 227;

// Kinds of the pages: what each hands back when it is applied.
inline constexpr int kDisplayPage = 0;
inline constexpr int kFirstAxisPage = 1;
inline constexpr int kSecondAxisPage = 2;
inline constexpr int kThirdAxisPage = 3;
inline constexpr int kTitlePage = 4;
inline constexpr int kColorPage = 5;

// Dispatch ids of the methods; the properties' ids are in the dispatch map.
inline constexpr DISPID dispidShowProperty = 46;
inline constexpr DISPID dispidEnableGrid = 47;
inline constexpr DISPID dispidEnableRefDiff = 48;
inline constexpr DISPID dispidCopyToClipboard = 49;
inline constexpr DISPID dispidSetWaveLength = 52;
inline constexpr DISPID dispidInvalidate = 53;
inline constexpr DISPID dispidSetTarget = 54;
inline constexpr DISPID dispidAddData = 55;
inline constexpr DISPID dispidClearAll = 56;
inline constexpr DISPID dispidGetHasGrid = 57;
inline constexpr DISPID dispidGetHasRefDiff = 58;
inline constexpr DISPID dispidSetGroupName = 64;

}  // namespace zovspectralgraph
