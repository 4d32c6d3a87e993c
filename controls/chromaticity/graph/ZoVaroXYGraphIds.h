/*
 * Holds the compile-time constants by which COM, the resources and callers know two controls, a
 * chromaticity graph and its colour-difference variant. The GUIDs and ProgIDs select a class to
 * create, the string, dialog and control numbers tie code to resources, and the dispatch ids tie
 * methods to calls. Nothing here has state; each constant is inline constexpr, so several source
 * files can include the header and still share one definition. The values are contracts with
 * things outside the C++ code, such as registry entries and compiled clients, so a number changed
 * here has to change there too.
 */
#pragma once
// The identity of the ZoVaroXYGraph library: its type library, interfaces, classes and resource ids.

#include "com/Dispatch.h"
#include "com/Guid.h"
#include "win32/WinTypes.h"

namespace zovaroxygraph {

inline constexpr GUID LIBID_ZoVaroXYGraphLib = com::guid("{E1A5D4E6-0130-46F0-B6A4-D6DC215F60B2}");
inline constexpr IID IID_DZoVaroXYGraph = com::guid("{1B0A6942-F5F5-46B3-B8E9-E6BE0F25B7F4}");
inline constexpr IID IID_DZoVaroXYGraphEvents = com::guid("{8F7DDB8E-00CB-40EF-8FEC-0D98A82B46FA}");
// The drawing benchmark spells out this same class id for CoCreateInstance instead of using the
// constant, so the two have to change together.
inline constexpr CLSID CLSID_ZoVaroXYGraph = com::guid("{E4E33608-0E45-482B-B9B1-6225717E74A9}");
inline constexpr CLSID CLSID_ZoVaroXYGraphPropPage = com::guid("{B1BF94DF-BF80-4CCA-83ED-EF7285029664}");
// The colour-difference plot, the graph's variant registered beside it.
inline constexpr IID IID_DZoVaroXYDiffGraph = com::guid("{5DE57A6D-7550-4603-8471-65102FC622E3}");
inline constexpr IID IID_DZoVaroXYDiffGraphEvents = com::guid("{53D371E9-AADB-4A8E-BFA7-03E10837A42B}");
inline constexpr CLSID CLSID_ZoVaroXYDiffGraph = com::guid("{C63AD84B-BAE3-4393-8C88-2A8366CB0C09}");

// The trailing .1 is the version part of a COM ProgID, so containers that saved this name ask for
// exactly that version.
inline constexpr const char* kControlProgId = "ZOVAROXYGRAPH.ZoVaroXYGraphCtrl.1";
inline constexpr const char* kPropPageProgId = "ZOVAROXYGRAPH.ZoVaroXYGraphPropPage.1";
inline constexpr const char* kDiffControlProgId = "ZOVAROXYGRAPH.ZoVaroXYDiffGraphCtrl.1";
inline constexpr const char* kTypeLibName = "ZoVaroXYGraphLib";
inline constexpr const char* kHelpFile = "ZoVaroXYGraph.hlp";
inline constexpr WORD kVersionMajor = 1;
inline constexpr WORD kVersionMinor = 0;
// SETCLIENTSITEFIRST | ACTIVATEWHENVISIBLE | INSIDEOUT | CANTLINKINSIDE | RECOMPOSEONRESIZE
inline constexpr DWORD kMiscStatus = 0x20191;

// Strings.
inline constexpr UINT IDS_ZOVAROXYGRAPH = 1;
// Strings, dialogs and bitmaps are numbered separately by Windows, which is why 1 and 200 each
// occur for more than one kind of resource here without a clash.
inline constexpr UINT IDS_ZOVAROXYGRAPH_PPG = 2;
inline constexpr UINT IDS_ZOVAROXYDIFFGRAPH = 3;
inline constexpr UINT IDS_ZOVAROXYGRAPH_PPG_CAPTION = 200;
inline constexpr UINT IDS_COLOR_GRAPH = 1001;
// Text of the yes/no question shown when the first item's minimum is typed above its maximum, for
// example 50 and 10. Yes exchanges the two, No returns to the page.
inline constexpr UINT IDS_EXCHANGE_LIMITS = 1010;
// Shown when minimum and maximum are the same, where exchanging them would not help.
inline constexpr UINT IDS_EQUAL_LIMITS = 1011;

// Dialogs and the toolbox bitmap.
inline constexpr UINT IDD_ABOUTBOX_ZOVAROXYGRAPH = 1;
inline constexpr UINT IDD_PROPPAGE_ZOVAROXYGRAPH = 200;
inline constexpr UINT IDB_ZOVAROXYGRAPH = 1;

// The pages of the control's own sheet and the plot-type dialog.
inline constexpr UINT IDD_COLOR_PAGE = 102;
inline constexpr UINT IDD_DISPLAY_PAGE = 201;
inline constexpr UINT IDD_FIRST_AXIS_PAGE = 202;
inline constexpr UINT IDD_SCDTRD_AXIS_PAGE = 203;
inline constexpr UINT IDD_TITLE_PAGE = 204;
inline constexpr UINT IDD_GRAPH_MODE = 205;

// Colour page.
inline constexpr int IDC_BACK_COLOR = 201;
// Control ids stay distinct across all the pages, not just within one. That is why the later
// additions to this page, 249 and 252 to 256, jump over numbers taken by other pages.
inline constexpr int IDC_PLOT_AREA_COLOR = 202;
inline constexpr int IDC_PLOT_FRAME_COLOR = 203;
inline constexpr int IDC_GRID_COLOR = 204;
inline constexpr int IDC_TOLERANCE_COLOR = 249;
inline constexpr int IDC_BLACK_BODY_COLOR = 252;
inline constexpr int IDC_DOMI_WAVE_COLOR = 253;
inline constexpr int IDC_BLACK_BODY_LABEL = 254;
inline constexpr int IDC_DOMI_WAVE_LABEL = 255;
inline constexpr int IDC_TOLERANCE_LABEL = 256;

// Display page.
inline constexpr int IDC_SHOW_GRID = 205;
inline constexpr int IDC_SHOW_TEMP_IMAGE = 206;
inline constexpr int IDC_SHOW_BRIGHT_BAR = 207;
inline constexpr int IDC_TARGET_COLOR = 208;
inline constexpr int IDC_SAMPLE_COLOR = 209;
inline constexpr int IDC_SHOW_ALL_DATA = 243;
// The plot-type radio buttons occupy 244 to 247, so a fifth button in that run would take this
// number.
inline constexpr int IDC_NON_ACT_COLOR = 248;
inline constexpr int IDC_SHOW_BLACK_BODY = 250;
inline constexpr int IDC_SHOW_DOMI_WAVE = 251;

// First-item axis page; the second- and third-item page shares the unit edits, the wells and the font
// button.
inline constexpr int IDC_AUTO_MIN = 212;
inline constexpr int IDC_AUTO_MAX = 213;
inline constexpr int IDC_AUTO_MAJOR = 214;
inline constexpr int IDC_AUTO_MINOR = 215;
// On the first-item page an edit's number is that of its Auto box plus 4: 212 goes with 216, and
// so on to 215 with 219.
inline constexpr int IDC_MIN = 216;
inline constexpr int IDC_MAX = 217;
inline constexpr int IDC_MAJOR = 218;
inline constexpr int IDC_MINOR = 219;
inline constexpr int IDC_AXIS_COLOR = 220;
inline constexpr int IDC_CAPTION = 221;
inline constexpr int IDC_FONT = 222;
inline constexpr int IDC_LABEL_COLOR = 223;

// Second- and third-item axis page.
inline constexpr int IDC_AUTO_CENTER = 224;
// Both centres share the one Auto box, 224, just as they share one automatic-centre property.
inline constexpr int IDC_SCD_CENTER = 225;
inline constexpr int IDC_TRD_CENTER = 226;
inline constexpr int IDC_AUTO_RANGE = 227;
// The plane page reuses the unit edits 218 and 219 but has its own Auto boxes, 228 and 229, so the
// plus 4 rule of the first-item page does not hold here.
inline constexpr int IDC_AUTO_UNIT_MAJOR = 228;
inline constexpr int IDC_AUTO_UNIT_MINOR = 229;
inline constexpr int IDC_RANGE_MAX = 230;
inline constexpr int IDC_SCD_NAME = 236;
inline constexpr int IDC_TRD_NAME = 237;

// Title page.
inline constexpr int IDC_SHOW_TITLE = 238;
inline constexpr int IDC_TITLE_TEXT = 239;
inline constexpr int IDC_TITLE_COLOR = 241;

// Plot-type dialog: one radio button per plot type, 0 to 3.
inline constexpr int IDC_GRAPH_MODE_FIRST = 244;

// The kinds of the pages in the control's slots.
inline constexpr int kColorPage = 0;
// A kind is not a tab position. The display page is kind 1 but opens as tab 0, and the tabs move
// up when a plot type leaves the first-item page out.
inline constexpr int kDisplayPage = 1;
inline constexpr int kFirstAxisPage = 2;
inline constexpr int kScdTrdAxisPage = 3;
inline constexpr int kTitlePage = 4;

// Dispatch ids of the methods; the properties' ids are in the dispatch map.
inline constexpr DISPID dispidShowProperty = 35;
inline constexpr DISPID dispidEnableGrid = 37;
inline constexpr DISPID dispidGetHasGrid = 38;
inline constexpr DISPID dispidCopyToClipboard = 39;
inline constexpr DISPID dispidClearAll = 40;
inline constexpr DISPID dispidInvalidate = 45;
inline constexpr DISPID dispidSetItemNames = 46;
inline constexpr DISPID dispidSetDecimalDigit = 47;
inline constexpr DISPID dispidSetTemplateNo = 49;
inline constexpr DISPID dispidSetPropertyCaption = 56;
inline constexpr DISPID dispidSetGraphTitle = 57;
// Opens the plot-type dialog and lets a person choose, whereas setGraphMode, 74, takes the plot
// type as its argument.
inline constexpr DISPID dispidSettingGraphMode = 58;
inline constexpr DISPID dispidSetFstDefaultVal = 62;
inline constexpr DISPID dispidSetScdTrdDefaultVal = 63;
inline constexpr DISPID dispidSetTarget = 64;
inline constexpr DISPID dispidAddData = 65;
inline constexpr DISPID dispidAddTolerance = 68;
inline constexpr DISPID dispidClearTolerance = 69;
inline constexpr DISPID dispidSetGraphMode = 74;
inline constexpr DISPID dispidSetObserver = 75;
// The colour-difference plot's own; setTarget and addData keep their ids with the single-point arguments.
inline constexpr DISPID dispidSetMstTarget = 76;
inline constexpr DISPID dispidEnablePassFail = 77;
inline constexpr DISPID dispidSetLabMode = 78;
inline constexpr DISPID dispidEnableShowTolerance = 79;
inline constexpr DISPID dispidGetHasTolerance = 80;
inline constexpr DISPID dispidSetWarningLevel = 81;
inline constexpr DISPID dispidSetDeltaE = 82;
inline constexpr DISPID dispidSetMstDeltaE = 83;
inline constexpr DISPID dispidSetDeltaE94 = 84;
inline constexpr DISPID dispidSetMstDeltaE94 = 85;
inline constexpr DISPID dispidSetCMC = 86;
inline constexpr DISPID dispidSetMstCMC = 87;
// No Mst partner follows this one, so the pairing shifts: up to 87 the Mst id is the odd one, from
// 90 on it is the even one. Do not derive one id from the other by parity.
inline constexpr DISPID dispidSetDeltaE00 = 88;
inline constexpr DISPID dispidSetBoxTolerance = 89;
inline constexpr DISPID dispidSetMstBoxTolerance = 90;
inline constexpr DISPID dispidSetDeltaC = 91;
inline constexpr DISPID dispidSetMstDeltaC = 92;
inline constexpr DISPID dispidSetDeltaH = 93;
inline constexpr DISPID dispidSetMstDeltaH = 94;
inline constexpr DISPID dispidSetFreeEllipse = 95;
inline constexpr DISPID dispidSetMstFreeEllipse = 96;

// The one event, declared and never raised.
inline constexpr DISPID eventidGetCoordinate = 1;

}  // namespace zovaroxygraph
