/*
 * Fixes the numbers and names under which the control is registered, looked up and given its
 * texts. CZoSpecGraphPropPage.cpp and ZovSpectralGraph.cpp draw on them for the page's class id,
 * strings and dialog, and for the type library's description. All are inline compile-time
 * constants, so the including sources share one definition.
 */
#pragma once
// The identity of the ZovSpectralGraph library: its type library, interfaces, classes and resource ids.

#include "com/Dispatch.h"
#include "com/Guid.h"
#include "framework/SpectralPageIds.h"
#include "win32/WinTypes.h"

namespace zovspectralgraph {

inline constexpr GUID LIBID_ZovSpectralGraphLib = com::guid("{4442E26B-735F-41A4-B99B-9E1B7B5C7911}");
inline constexpr IID IID_DZovSpectralGraph = com::guid("{BDEA4384-E0D5-4616-ABAB-A1985453DE65}");
inline constexpr IID IID_DZovSpectralGraphEvents = com::guid("{12569A84-5B7E-4182-9268-FCCD22CFEC7F}");
// The bench and the test client spell this class id out again as kControlClsid, so a change here
// must be repeated there.
inline constexpr CLSID CLSID_ZovSpectralGraph = com::guid("{511363F8-896A-496A-99FF-8DF1AEC19C72}");
inline constexpr CLSID CLSID_ZovSpectralGraphPropPage = com::guid("{EC891C12-EC62-4D6A-B4E8-0738517F73DF}");

// Both program ids are 39 characters long, the most COM allows (here 16 + 1 + 20 + 2), so neither
// can grow.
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
// The captions of GraphMode 0, 1 and 2 are 1006, 1020 and 1021, so a mode cannot be turned into an
// id by adding it to the first.
inline constexpr UINT IDS_ABSOLUTE = 1006;
inline constexpr UINT IDS_DELTA_ABSOLUTE = 1007;
inline constexpr UINT IDS_RELATIVE = 1020;
inline constexpr UINT IDS_RATIO = 1021;
inline constexpr UINT IDS_DELTA_RELATIVE = 1022;
inline constexpr UINT IDS_DELTA_RATIO = 1023;
inline constexpr UINT IDS_WAVELENGTH_PAGE = 1001;
inline constexpr UINT IDS_DATA_PAGE = 1030;
inline constexpr UINT IDS_DELTA_PAGE = 1031;
inline constexpr UINT IDS_FORMAT_ABSOLUTE = 1017;
inline constexpr UINT IDS_FORMAT_RELATIVE = 1018;
inline constexpr UINT IDS_FORMAT_RATIO = 1019;
inline constexpr UINT IDS_PEAK_WAVELENGTH = 1050;
inline constexpr UINT IDS_NO_PEAK = 1051;

// Dialogs and the toolbox bitmap.
inline constexpr UINT IDD_ABOUTBOX_ZOVSPECTRALGRAPH = 1;
// May equal the page caption's string id 200, because dialogs and strings are separate resource
// types with separate numbering.
inline constexpr UINT IDD_PROPPAGE_ZOVSPECTRALGRAPH = 200;
inline constexpr UINT IDB_ZOVSPECTRALGRAPH = 1;

// The pages of the control's own sheet share their ids with the other spectral graph.
using namespace graphfw::spectralpage;

}  // namespace zovspectralgraph
