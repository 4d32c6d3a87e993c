/*
 * Fixes the numbers and names by which the code, the resources, the registry and the control's
 * clients find one another, so a value changed here has to change there too. Control ids need to
 * be unique only within one dialog, and some recur on other pages. Several must also stay
 * consecutive, since the pages' message maps route them as ranges. A few limits shared by the
 * pages stand among the ids.
 */
#pragma once
// The identity of the Chronola library: its type library, interfaces, classes and resource ids.

#include "com/Dispatch.h"
#include "com/Guid.h"
#include "win32/WinTypes.h"

namespace chronola {

// Clients know the library, its interfaces and its classes by these values; a changed one is a
// different identity to them.
inline constexpr GUID LIBID_ChronolaLib = com::guid("{87CE2CCE-C48E-478C-AFED-67EC11B1E269}");
inline constexpr IID IID_DChronola = com::guid("{7A4D269D-C55A-42F3-8743-316944670DE4}");
inline constexpr IID IID_DChronolaEvents = com::guid("{BE1C613B-7842-4505-AD8C-E35E8D943159}");
inline constexpr CLSID CLSID_Chronola = com::guid("{5A2B319C-30BD-48F9-AF46-00C0C26A22A9}");
inline constexpr CLSID CLSID_ChronolaPropPage = com::guid("{91E62F23-64B6-4F42-A7EB-BECB71C7FB7F}");

// In both names the last part is the version, as is usual for a ProgID.
inline constexpr const char* kControlProgId = "CHRONOLA.ChronolaCtrl.1";
inline constexpr const char* kPropPageProgId = "CHRONOLA.ChronolaPropPage.1";
inline constexpr const char* kTypeLibName = "ChronolaLib";
inline constexpr const char* kHelpFile = "Chronola.hlp";
// Reported with the minor number as the type library's version, 1.4.
inline constexpr WORD kVersionMajor = 1;
inline constexpr WORD kVersionMinor = 4;
// SETCLIENTSITEFIRST | ACTIVATEWHENVISIBLE | INSIDEOUT | CANTLINKINSIDE | RECOMPOSEONRESIZE
inline constexpr DWORD kMiscStatus = 0x20191;

// Strings.
inline constexpr UINT IDS_CHRONOLA = 1;
// The type name under which the property page is registered; the caption below is the one its
// constructor passes on.
inline constexpr UINT IDS_CHRONOLA_PPG = 2;
inline constexpr UINT IDS_CHRONOLA_PPG_CAPTION = 200;
inline constexpr UINT IDS_SHEET_TITLE = 1000;
inline constexpr UINT IDS_MEAN = 1001;
inline constexpr UINT IDS_STD_DEVIATION = 1002;
inline constexpr UINT IDS_MAXIMUM = 1003;
inline constexpr UINT IDS_MINIMUM = 1004;
inline constexpr UINT IDS_DEFAULT_TITLE = 1005;
inline constexpr UINT IDS_DEFAULT_DATA_LABEL = 1006;
inline constexpr UINT IDS_DEFAULT_FREQ_LABEL = 1007;
inline constexpr UINT IDS_DEFAULT_TREND_LABEL = 1008;
inline constexpr UINT IDS_DIVISION_WIDTH = 1009;
inline constexpr UINT IDS_STATISTICS_SHEET_TITLE = 1010;
// This text and the next are handed to the scale check made when the value-axis page is left.
inline constexpr UINT IDS_EXCHANGE_LIMITS = 1020;
inline constexpr UINT IDS_EQUAL_LIMITS = 1021;
// Loaded into the plot type list in this order, line before bar.
inline constexpr UINT IDS_PLOT_LINE = 1050;
inline constexpr UINT IDS_PLOT_BAR = 1051;
inline constexpr UINT IDS_APPLICATION_NAME = 2000;

// Dialogs and the toolbox bitmap.
inline constexpr UINT IDD_ABOUTBOX_CHRONOLA = 1;
inline constexpr UINT IDD_PROPPAGE_CHRONOLA = 201;
// The value 1 also names a string and a dialog; resources of different types are numbered apart,
// so they do not clash.
inline constexpr UINT IDB_CHRONOLA = 1;

// The pages of the control's own sheet, and their kinds in its slots.
inline constexpr UINT IDD_DISPLAY_PAGE = 102;
inline constexpr UINT IDD_COLOR_PAGE = 104;
inline constexpr UINT IDD_CATEGORY_AXIS_PAGE = 105;
inline constexpr UINT IDD_VALUE_AXIS_PAGE = 202;
inline constexpr UINT IDD_STATISTICS_PAGE = 205;
inline constexpr UINT IDD_TITLE_PAGE = 207;
// The kinds run from 0 to 5 without a gap and do not follow the dialog numbers: the value-axis
// page is dialog 202 but kind 1.
inline constexpr int kDisplayPage = 0;
inline constexpr int kValueAxisPage = 1;
inline constexpr int kCategoryAxisPage = 2;
inline constexpr int kTitlePage = 3;
inline constexpr int kColorPage = 4;
inline constexpr int kStatisticsPage = 5;

// Display page.
inline constexpr int IDC_SHOW_GRID = 206;
// On the colour page 208 and 209 are the two transparency boxes. Here they lie in the range that
// starts at the grid box.
inline constexpr int IDC_SHOW_STATISTICS = 208;
inline constexpr int IDC_SHOW_TARGET = 209;
// Has to stay next to the lower limit's id, as both are routed as one range.
inline constexpr int IDC_SHOW_UPPER_LIMIT = 228;
inline constexpr int IDC_SHOW_LOWER_LIMIT = 229;
inline constexpr int IDC_MARK_SIZE = 240;
inline constexpr int IDC_MARK_SIZE_SPIN = 242;
inline constexpr int IDC_PLOT_TYPE = 244;
inline constexpr int IDC_SHOW_ALL_DATA = 245;
inline constexpr int IDC_SAMPLE_COLOR = 257;
inline constexpr int IDC_TARGET_COLOR = 258;
// Inclusive, and used for the spin button as well as for checking typed text, so the two cannot
// drift apart.
inline constexpr int kLargestMarkSize = 5;
// An index in the plot type list, not an id; it must match the place at which the line text is
// added.
inline constexpr int kLinePlot = 0;

// Value-axis page; the category-axis page shares the caption, its font and both wells.
inline constexpr int IDC_AUTO_MIN = 210;
// The Auto boxes are routed as the range from minimum to minor, so their four ids must stay
// together.
inline constexpr int IDC_AUTO_MAX = 211;
inline constexpr int IDC_AUTO_MAJOR = 212;
inline constexpr int IDC_AUTO_MINOR = 213;
// Each number edit lies four above its Auto box, 214 over 210. Changes in the edits are routed as
// a range of their own, apart from the boxes.
inline constexpr int IDC_MIN = 214;
inline constexpr int IDC_MAX = 215;
inline constexpr int IDC_MAJOR = 216;
inline constexpr int IDC_MINOR = 217;
inline constexpr int IDC_CAPTION = 219;
inline constexpr int IDC_FONT = 220;
inline constexpr int IDC_CAPTION_COLOR = 204;
inline constexpr int IDC_SIGMA_RANGE = 251;
inline constexpr int IDC_DIVISIONS = 252;
// Display only: the page writes the computed width here and never reads it back.
inline constexpr int IDC_DIVISION_WIDTH = 253;
inline constexpr int IDC_AXIS_COLOR = 256;
// Both bounds are accepted: 2 and 1000 pass, 1 and 1001 are refused.
inline constexpr int kFewestDivisions = 2;
inline constexpr int kMostDivisions = 1000;

// Title page.
inline constexpr int IDC_SHOW_TITLE = 222;
inline constexpr int IDC_TITLE_TEXT = 223;
inline constexpr int IDC_TITLE_COLOR = 254;

// Colour page.
inline constexpr int IDC_PLOT_AREA_COLOR = 203;
// Must directly precede the plot area's box, since one range covers the two.
inline constexpr int IDC_TRANSPARENT_BACK = 208;
inline constexpr int IDC_TRANSPARENT_PLOT_AREA = 209;
inline constexpr int IDC_BACK_COLOR = 255;
inline constexpr int IDC_PLOT_FRAME_COLOR = 259;
inline constexpr int IDC_GRID_COLOR = 261;

// Statistics page.
inline constexpr int IDC_STATISTICS_FONT = 246;
inline constexpr int IDC_STATISTICS_TEXT_COLOR = 247;
inline constexpr int IDC_STATISTICS_BACK_COLOR = 248;

// Dispatch ids of the methods; the properties' ids are in the dispatch map.
inline constexpr DISPID dispidSetGraphMode = 25;
inline constexpr DISPID dispidSetTarget = 26;
inline constexpr DISPID dispidSetUpperLimit = 27;
inline constexpr DISPID dispidSetLowerLimit = 28;
inline constexpr DISPID dispidEnableGrid = 29;
inline constexpr DISPID dispidShowProperty = 30;
inline constexpr DISPID dispidCopyToClipboard = 37;
inline constexpr DISPID dispidClearAll = 45;
inline constexpr DISPID dispidEnableNormDist = 46;
inline constexpr DISPID dispidGetGraphMode = 47;
inline constexpr DISPID dispidSetDataLabel = 48;
inline constexpr DISPID dispidGetNormDistMode = 49;
inline constexpr DISPID dispidGetHasGrid = 50;
inline constexpr DISPID dispidGetStatisticalMode = 51;
inline constexpr DISPID dispidEnableStatisticalVal = 52;
inline constexpr DISPID dispidSetDecimalDigit = 54;
// Takes a float, an unsigned integer and a flag, in the form the test client passes them.
inline constexpr DISPID dispidAddData = 56;
inline constexpr DISPID dispidInvalidate = 57;
inline constexpr DISPID dispidSetPassFailColor = 64;
inline constexpr DISPID dispidEnableStatisticalOnly = 66;
inline constexpr DISPID dispidSetWarningLevel = 67;

// The most decimals setDecimalDigit keeps.
inline constexpr short kMaxDecimalDigits = 6;

}  // namespace chronola
