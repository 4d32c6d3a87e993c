#pragma once
// The identity of the ZoLineGraph library: its type library, interfaces, classes and resource ids.

#include "com/Dispatch.h"
#include "com/Guid.h"
#include "win32/WinTypes.h"

namespace zolinegraph {

inline constexpr GUID LIBID_ZoLineGraphLib = com::guid("{F7D98EA1-2A83-431B-964D-87D842DDD77C}");
inline constexpr IID IID_DZoLineGraph = com::guid("{91B97956-5D67-45CB-AAFA-45E58795D83E}");
inline constexpr IID IID_DZoLineGraphEvents = com::guid("{BFDFD14C-05E7-4DA0-A56E-9C4E0E9A4C35}");
inline constexpr CLSID CLSID_ZoLineGraph = com::guid("{7565137B-87ED-438C-BED7-7FC29AD08099}");
inline constexpr CLSID CLSID_ZoLineGraphPropPage = com::guid("{26467E9A-8345-4EA0-AE6E-D6651CC01FAD}");

inline constexpr const char* kControlProgId = "ZOLINEGRAPH.ZoLineGraphCtrl.1";
inline constexpr const char* kPropPageProgId = "ZOLINEGRAPH.ZoLineGraphPropPage.1";
inline constexpr const char* kTypeLibName = "ZoLineGraphLib";
inline constexpr const char* kHelpFile = "ZoLineGraph.hlp";
// The type library's version, which is also the version of the stored properties.
inline constexpr WORD kVersionMajor = 1;
inline constexpr WORD kVersionMinor = 2;
// OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_IGNOREACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST |
// OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE
inline constexpr DWORD kMiscStatus = 0x000A0191;

// Strings.
inline constexpr UINT IDS_ZOLINEGRAPH = 1;
inline constexpr UINT IDS_ZOLINEGRAPH_PPG = 2;
inline constexpr UINT IDS_ZOLINEGRAPH_PPG_CAPTION = 200;
inline constexpr UINT IDS_PROPERTY_SHEET_TITLE = 201;
inline constexpr UINT IDS_EXCHANGE_LIMITS = 1001;
inline constexpr UINT IDS_EQUAL_LIMITS = 1002;
inline constexpr UINT IDS_DEFAULT_TITLE = 1003;
inline constexpr UINT IDS_OTHER_COLOR = 23100;

// Dialogs and the toolbox bitmap.
inline constexpr UINT IDD_ABOUTBOX_ZOLINEGRAPH = 1;
inline constexpr UINT IDD_PROPPAGE_ZOLINEGRAPH = 200;
inline constexpr UINT IDB_ZOLINEGRAPH = 1;

// The pages of the control's own sheet and their controls.
inline constexpr UINT IDD_TITLE_PAGE = 102;
inline constexpr UINT IDD_DATA_AXIS_PAGE = 201;
inline constexpr UINT IDD_COLUMN_AXIS_PAGE = 202;
inline constexpr UINT IDD_DISPLAY_PAGE = 203;
inline constexpr UINT IDD_COLOR_PAGE = 204;

inline constexpr int IDC_FONT = 201;

inline constexpr int IDC_SHOW_GRID = 209;
inline constexpr int IDC_SHOW_TOLERANCE = 210;
inline constexpr int IDC_SHOW_ALL_DATA = 211;
inline constexpr int IDC_TARGET_COLOR = 212;
inline constexpr int IDC_SAMPLE_COLOR = 213;
inline constexpr int IDC_NON_SELECTED_COLOR = 214;

inline constexpr int IDC_AUTO_MIN = 217;
inline constexpr int IDC_AUTO_MAX = 218;
inline constexpr int IDC_AUTO_MAJOR = 219;
inline constexpr int IDC_AUTO_MINOR = 220;
inline constexpr int IDC_MIN = 221;
inline constexpr int IDC_MAX = 222;
inline constexpr int IDC_MAJOR = 223;
inline constexpr int IDC_MINOR = 224;
inline constexpr int IDC_AXIS_COLOR = 225;
inline constexpr int IDC_DATA_LABEL_COLOR = 226;

inline constexpr int IDC_LABEL_COLOR = 208;

inline constexpr int IDC_SHOW_TITLE = 206;
inline constexpr int IDC_TITLE_TEXT = 207;
inline constexpr int IDC_TITLE_COLOR = 208;

inline constexpr int IDC_BACK_COLOR = 202;
inline constexpr int IDC_PLOT_AREA_COLOR = 203;
inline constexpr int IDC_PLOT_FRAME_COLOR = 204;
inline constexpr int IDC_GRID_COLOR = 205;
inline constexpr int IDC_ALARM_ZONE_COLOR = 215;

// Kinds of the pages, in tab order.
inline constexpr int kDisplayPage = 0;
inline constexpr int kDataAxisPage = 1;
inline constexpr int kColumnAxisPage = 2;
inline constexpr int kTitlePage = 3;
inline constexpr int kColorPage = 4;

// The largest number of decimals the value axis takes.
inline constexpr short kMaxDecimalDigit = 6;

// Dispatch ids of the methods; the properties' ids are in the dispatch map.
inline constexpr DISPID dispidAddData = 1;
inline constexpr DISPID dispidClearAll = 2;
inline constexpr DISPID dispidAddColumn = 3;
inline constexpr DISPID dispidInvalidate = 4;
inline constexpr DISPID dispidCopyToClipboard = 5;
inline constexpr DISPID dispidSetDataLabel = 10;
inline constexpr DISPID dispidSetAlarmZone = 13;
inline constexpr DISPID dispidEnableGrid = 15;
inline constexpr DISPID dispidGetHasGrid = 16;
inline constexpr DISPID dispidShowProperty = 34;
inline constexpr DISPID dispidEnableTolerance = 38;
inline constexpr DISPID dispidGetHasTolerance = 39;
inline constexpr DISPID dispidSetDecimalDigit = 41;
inline constexpr DISPID dispidSetDescribeMode = 42;

}  // namespace zolinegraph
