#pragma once
// The identity of the Imagora library: its type library, interfaces, classes, resource ids and dispatch
// ids.

#include "com/Dispatch.h"
#include "com/Guid.h"
#include "win32/WinTypes.h"

namespace imagora {

inline constexpr GUID LIBID_IMAGORALib = com::guid("{493AB8CF-7E47-4BBD-BE79-587FCC13FC84}");
inline constexpr IID IID_DImagora = com::guid("{96324F0E-BF02-4E6F-9ACF-1CD57D1B4F27}");
inline constexpr IID IID_DImagoraEvents = com::guid("{3CF72437-D3AE-4351-8655-419A4688EDA0}");
inline constexpr CLSID CLSID_Imagora = com::guid("{68F8C0D3-7B19-4A9F-A058-797F0E67E2CE}");
inline constexpr CLSID CLSID_ImagoraPropPage = com::guid("{81202510-FDE2-4BEC-8423-EF8FE15AAFA9}");

inline constexpr const char* kControlProgId = "HALVIKPICVIEW.HalvikPicViewCtrl.1";
inline constexpr const char* kPropPageProgId = "HALVIKPICVIEW.HalviPicViewPropPage.1";
inline constexpr const char* kTypeLibName = "IMAGORALib";
inline constexpr const char* kHelpFile = "Imagora.hlp";
inline constexpr WORD kVersionMajor = 1;
inline constexpr WORD kVersionMinor = 0;
// SETCLIENTSITEFIRST | ACTIVATEWHENVISIBLE | INSIDEOUT | CANTLINKINSIDE | RECOMPOSEONRESIZE
inline constexpr DWORD kMiscStatus = 0x20191;

// Strings.
inline constexpr UINT IDS_IMAGORA = 1;
inline constexpr UINT IDS_IMAGORA_PPG = 2;
inline constexpr UINT IDS_IMAGORA_PPG_CAPTION = 200;
inline constexpr UINT IDS_MARK_SHEET_TITLE = 1001;

// Dialogs and bitmaps.
inline constexpr UINT IDD_ABOUTBOX_IMAGORA = 1;
inline constexpr UINT IDD_PROPPAGE_IMAGORA = 200;
inline constexpr UINT IDD_MARK_PAGE = 102;
inline constexpr UINT IDB_IMAGORA = 1;
inline constexpr UINT IDB_MARKS = 202;
// The mark images: circle, diagonal cross, circle with a cross, each this wide, on the mask colour.
inline constexpr int kMarkImageWidth = 10;
inline constexpr COLORREF kMarkMaskColor = 0x00C0C0C0;

// Controls of the mark page.
inline constexpr int IDC_MARKER = 204;
inline constexpr int IDC_MARK_SIZE = 206;
inline constexpr int IDC_MARK_SIZE_SPIN = 208;

// The mark sizes the page accepts, in points.
inline constexpr LONG kMinMarkSize = 2;
inline constexpr LONG kMaxMarkSize = 20;

// Dispatch ids.
inline constexpr DISPID dispidMarkSize = 1;
inline constexpr DISPID dispidMarkColor = 2;
inline constexpr DISPID dispidMarkId = 3;
inline constexpr DISPID dispidCopyToClipboard = 4;
inline constexpr DISPID dispidSetPath = 5;
inline constexpr DISPID dispidSetMesPosition = 6;
inline constexpr DISPID dispidSetMarkSize = 7;
inline constexpr DISPID dispidClearMark = 8;
inline constexpr DISPID dispidOpenFile = 9;
inline constexpr DISPID dispidClearFile = 10;
inline constexpr DISPID dispidShowProperty = 11;
inline constexpr DISPID dispidSetMarkId = 12;
inline constexpr DISPID eventidChangeMesPos = 13;
inline constexpr DISPID dispidSetMarkColor = 14;
inline constexpr DISPID dispidSetBmpFile = 15;

}  // namespace imagora
