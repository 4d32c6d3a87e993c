#pragma once
// The identity of the Chronola library: its type library, interfaces, classes and resource ids.

#include "com/Dispatch.h"
#include "com/Guid.h"
#include "win32/WinTypes.h"

namespace chronola {

inline constexpr GUID LIBID_ChronolaLib = com::guid("{87CE2CCE-C48E-478C-AFED-67EC11B1E269}");
inline constexpr IID IID_DChronola = com::guid("{7A4D269D-C55A-42F3-8743-316944670DE4}");
inline constexpr IID IID_DChronolaEvents = com::guid("{BE1C613B-7842-4505-AD8C-E35E8D943159}");
inline constexpr CLSID CLSID_Chronola = com::guid("{5A2B319C-30BD-48F9-AF46-00C0C26A22A9}");
inline constexpr CLSID CLSID_ChronolaPropPage = com::guid("{91E62F23-64B6-4F42-A7EB-BECB71C7FB7F}");

inline constexpr const char* kControlProgId = "CHRONOLA.ChronolaCtrl.1";
inline constexpr const char* kPropPageProgId = "CHRONOLA.ChronolaPropPage.1";
inline constexpr const char* kTypeLibName = "ChronolaLib";
inline constexpr const char* kHelpFile = "Chronola.hlp";
inline constexpr WORD kVersionMajor = 1;
inline constexpr WORD kVersionMinor = 4;
// SETCLIENTSITEFIRST | ACTIVATEWHENVISIBLE | INSIDEOUT | CANTLINKINSIDE | RECOMPOSEONRESIZE
inline constexpr DWORD kMiscStatus = 0x20191;

// Strings.
inline constexpr UINT IDS_CHRONOLA = 1;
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
inline constexpr UINT IDS_APPLICATION_NAME = 2000;

// Dialogs and the toolbox bitmap.
inline constexpr UINT IDD_ABOUTBOX_CHRONOLA = 1;
inline constexpr UINT IDD_PROPPAGE_CHRONOLA = 201;
inline constexpr UINT IDB_CHRONOLA = 1;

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
inline constexpr DISPID dispidAddData = 56;
inline constexpr DISPID dispidInvalidate = 57;
inline constexpr DISPID dispidSetPassFailColor = 64;
inline constexpr DISPID dispidEnableStatisticalOnly = 66;
inline constexpr DISPID dispidSetWarningLevel = 67;

// The most decimals setDecimalDigit keeps.
inline constexpr short kMaxDecimalDigits = 6;

}  // namespace chronola
