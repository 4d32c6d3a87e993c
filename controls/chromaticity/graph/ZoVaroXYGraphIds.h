#pragma once
// The identity of the ZoVaroXYGraph library: its type library, interfaces, classes and resource ids.

#include "com/Dispatch.h"
#include "com/Guid.h"
#include "win32/WinTypes.h"

namespace zovaroxygraph {

inline constexpr GUID LIBID_ZoVaroXYGraphLib = com::guid("{E1A5D4E6-0130-46F0-B6A4-D6DC215F60B2}");
inline constexpr IID IID_DZoVaroXYGraph = com::guid("{1B0A6942-F5F5-46B3-B8E9-E6BE0F25B7F4}");
inline constexpr IID IID_DZoVaroXYGraphEvents = com::guid("{8F7DDB8E-00CB-40EF-8FEC-0D98A82B46FA}");
inline constexpr CLSID CLSID_ZoVaroXYGraph = com::guid("{E4E33608-0E45-482B-B9B1-6225717E74A9}");
inline constexpr CLSID CLSID_ZoVaroXYGraphPropPage = com::guid("{B1BF94DF-BF80-4CCA-83ED-EF7285029664}");

inline constexpr const char* kControlProgId = "ZOVAROXYGRAPH.ZoVaroXYGraphCtrl.1";
inline constexpr const char* kPropPageProgId = "ZOVAROXYGRAPH.ZoVaroXYGraphPropPage.1";
inline constexpr const char* kTypeLibName = "ZoVaroXYGraphLib";
inline constexpr const char* kHelpFile = "ZoVaroXYGraph.hlp";
inline constexpr WORD kVersionMajor = 1;
inline constexpr WORD kVersionMinor = 0;
// SETCLIENTSITEFIRST | ACTIVATEWHENVISIBLE | INSIDEOUT | CANTLINKINSIDE | RECOMPOSEONRESIZE
inline constexpr DWORD kMiscStatus = 0x20191;

// Strings.
inline constexpr UINT IDS_ZOVAROXYGRAPH = 1;
inline constexpr UINT IDS_ZOVAROXYGRAPH_PPG = 2;
inline constexpr UINT IDS_ZOVAROXYGRAPH_PPG_CAPTION = 200;
inline constexpr UINT IDS_COLOR_GRAPH = 1001;

// Dialogs and the toolbox bitmap.
inline constexpr UINT IDD_ABOUTBOX_ZOVAROXYGRAPH = 1;
inline constexpr UINT IDD_PROPPAGE_ZOVAROXYGRAPH = 200;
inline constexpr UINT IDB_ZOVAROXYGRAPH = 1;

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
inline constexpr DISPID dispidSettingGraphMode = 58;
inline constexpr DISPID dispidSetFstDefaultVal = 62;
inline constexpr DISPID dispidSetScdTrdDefaultVal = 63;
inline constexpr DISPID dispidSetTarget = 64;
inline constexpr DISPID dispidAddData = 65;
inline constexpr DISPID dispidAddTolerance = 68;
inline constexpr DISPID dispidClearTolerance = 69;
inline constexpr DISPID dispidSetGraphMode = 74;
inline constexpr DISPID dispidSetObserver = 75;

// The one event, declared and never raised.
inline constexpr DISPID eventidGetCoordinate = 1;

}  // namespace zovaroxygraph
