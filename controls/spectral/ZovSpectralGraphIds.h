/*
 * Holds the constants by which the library is known to COM, to containers and to its own
 * resources. The control's registration, dispatch map and about box draw on them, so a changed
 * value alters what is registered or what clients bind to.
 */
#pragma once
// The identity of the ZovSpectralGraph library: its type library, interfaces, classes and resource ids.

#include "com/Dispatch.h"
#include "com/Guid.h"
#include "win32/WinTypes.h"

namespace zovspectralgraph {

inline constexpr GUID LIBID_ZovSpectralGraphLib = com::guid("{4442E26B-735F-41A4-B99B-9E1B7B5C7911}");
inline constexpr IID IID_DZovSpectralGraph = com::guid("{BDEA4384-E0D5-4616-ABAB-A1985453DE65}");
inline constexpr IID IID_DZovSpectralGraphEvents = com::guid("{12569A84-5B7E-4182-9268-FCCD22CFEC7F}");
// The control's IMPLEMENT_OLECREATE_EX spells out this same id in pieces, so both must change
// together.
inline constexpr CLSID CLSID_ZovSpectralGraph = com::guid("{511363F8-896A-496A-99FF-8DF1AEC19C72}");
inline constexpr CLSID CLSID_ZovSpectralGraphPropPage = com::guid("{EC891C12-EC62-4D6A-B4E8-0738517F73DF}");

inline constexpr const char* kControlProgId = "ZOVSPECTRALGRAPH.ZovSpectralGraphCtrl.1";
inline constexpr const char* kPropPageProgId = "ZOVSPECTRALGRA.ZovSpectralGraPropPage.1";
inline constexpr const char* kTypeLibName = "ZovSpectralGraphLib";
inline constexpr const char* kHelpFile = "ZovSpectralGraph.hlp";
// Both version parts go into the registration and into the version stamped on persisted
// properties.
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

// Dialogs and the toolbox bitmap.
inline constexpr UINT IDD_ABOUTBOX_ZOVSPECTRALGRAPH = 1;
inline constexpr UINT IDD_PROPPAGE_ZOVSPECTRALGRAPH = 200;
// Sharing the number 1 with a dialog is no clash, since Windows looks resources up by type as well
// as id.
inline constexpr UINT IDB_ZOVSPECTRALGRAPH = 1;

// Dispatch ids.
inline constexpr DISPID dispidBkColor = 40;
inline constexpr DISPID dispidCopyToClipboard = 49;

}  // namespace zovspectralgraph
