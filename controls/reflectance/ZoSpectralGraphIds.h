#pragma once
// The identity of the ZoSpectralGraph library: its type library, interfaces, classes and resource ids.

#include "com/Dispatch.h"
#include "com/Guid.h"
#include "framework/SpectralPageIds.h"
#include "win32/WinTypes.h"

namespace zospectralgraph {

inline constexpr GUID LIBID_ZoSpectralGraphLib = com::guid("{B4AFF545-1793-4656-AEE9-4FB0BC229778}");
inline constexpr IID IID_DZoSpectralGraph = com::guid("{3B95579A-39AB-45BF-9018-513BD90391A2}");
inline constexpr IID IID_DZoSpectralGraphEvents = com::guid("{D4CB0DFC-456D-4196-B45B-F6D8D2026E77}");
inline constexpr CLSID CLSID_ZoSpectralGraph = com::guid("{F6AA0860-D840-44CC-A107-C159C0F6FCB5}");
inline constexpr CLSID CLSID_ZoSpectralGraphPropPage = com::guid("{326B5964-9D0C-41B9-ADBD-239D1AE30E36}");

inline constexpr const char* kControlProgId = "ZOSPECTRALGRAPH.ZoSpectralGraphCtrl.1";
inline constexpr const char* kPropPageProgId = "ZOSPECTRALGRAP.ZoSpectralGrapPropPage.1";
inline constexpr const char* kTypeLibName = "ZoSpectralGraphLib";
inline constexpr const char* kHelpFile = "ZoSpectralGraph.hlp";
// The type library's version, which is also the version of the stored properties.
inline constexpr WORD kVersionMajor = 1;
inline constexpr WORD kVersionMinor = 4;
// OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE
inline constexpr DWORD kMiscStatus = 0x20091;

// Strings.
inline constexpr UINT IDS_ZOSPECTRALGRAPH = 1;
inline constexpr UINT IDS_ZOSPECTRALGRAPH_PPG = 2;
inline constexpr UINT IDS_ZOSPECTRALGRAPH_PPG_CAPTION = 200;
inline constexpr UINT IDS_PROPERTY_SHEET_TITLE = 1000;
// The name the module's message boxes carry once it has started.
inline constexpr UINT IDS_APPLICATION_NAME = 2000;
inline constexpr UINT IDS_OTHER_COLOR = 23100;

inline constexpr UINT IDS_GRAPH_TITLE = 1004;
inline constexpr UINT IDS_WAVELENGTH_CAPTION = 1005;
inline constexpr UINT IDS_REFLECTANCE = 1006;
inline constexpr UINT IDS_DELTA_REFLECTANCE = 1007;
inline constexpr UINT IDS_KS = 1020;
inline constexpr UINT IDS_ABSORBANCE = 1021;
inline constexpr UINT IDS_DELTA_KS = 1022;
inline constexpr UINT IDS_DELTA_ABSORBANCE = 1023;
inline constexpr UINT IDS_WAVELENGTH_PAGE = 1001;
inline constexpr UINT IDS_DATA_PAGE = 1030;
inline constexpr UINT IDS_DELTA_PAGE = 1031;

// Dialogs and the toolbox bitmap.
inline constexpr UINT IDD_ABOUTBOX_ZOSPECTRALGRAPH = 1;
inline constexpr UINT IDD_PROPPAGE_ZOSPECTRALGRAPH = 200;
inline constexpr UINT IDB_ZOSPECTRALGRAPH = 1;

// The pages of the control's own sheet share their ids with the other spectral graph.
using namespace graphfw::spectralpage;


// Display modes.
inline constexpr short kReflectanceMode = 0;
inline constexpr short kKubelkaMunkMode = 1;
inline constexpr short kAbsorbanceMode = 2;

}  // namespace zospectralgraph
