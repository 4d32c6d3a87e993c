#pragma once
// The identity of the Label library: its type library, interfaces, classes, resource ids and dispatch ids.

#include "com/Dispatch.h"
#include "com/Guid.h"
#include "win32/WinTypes.h"

namespace label {

inline constexpr GUID LIBID_LabelLib = com::guid("{A749DF8F-A4AF-43E9-8644-BA55AC2342B5}");
inline constexpr IID IID_DLabel = com::guid("{69C4B725-493A-4449-86EA-8231E77C6CB4}");
inline constexpr IID IID_DLabelEvents = com::guid("{44F0E285-5978-4BD3-91B1-060C77492393}");
inline constexpr CLSID CLSID_Label = com::guid("{97757260-78F4-4B77-A141-B54517D10A55}");
inline constexpr CLSID CLSID_LabelPropPage = com::guid("{F314CABC-4F22-4F3C-9D62-BEA4EF46886B}");

inline constexpr const char* kControlProgId = "LABEL.LabelCtrl.1";
inline constexpr const char* kPropPageProgId = "LABEL.LabelPropPage.1";
inline constexpr const char* kTypeLibName = "LabelLib";
inline constexpr const char* kHelpFile = "Label.hlp";
inline constexpr WORD kVersionMajor = 1;
inline constexpr WORD kVersionMinor = 1;
// SETCLIENTSITEFIRST | ACTIVATEWHENVISIBLE | INSIDEOUT | CANTLINKINSIDE | RECOMPOSEONRESIZE
inline constexpr DWORD kMiscStatus = 0x20191;

// Strings.
inline constexpr UINT IDS_LABEL = 1;
inline constexpr UINT IDS_LABEL_PPG = 2;
inline constexpr UINT IDS_LABEL_PPG_CAPTION = 200;
inline constexpr UINT IDS_SHEET_CAPTION = 1000;
inline constexpr UINT IDS_DEFAULT_ITEM_NAME = 1001;
inline constexpr UINT IDS_DEFAULT_DELIMITER = 1002;
inline constexpr UINT IDS_STRING_LABEL = 1003;
inline constexpr UINT IDS_DATA_LABEL = 1004;
inline constexpr UINT IDS_ALIGN_CENTER = 1100;   // then Left and Right: the index is the TextAlign value

// Dialogs and the toolbox bitmap.
inline constexpr UINT IDD_ABOUTBOX_LABEL = 1;
inline constexpr UINT IDD_PROPPAGE_LABEL = 200;
inline constexpr UINT IDD_LABEL_OBJ_PAGE = 102;
inline constexpr UINT IDB_LABEL = 1;

// Controls of the property page.
inline constexpr int IDC_TEXT = 201;
inline constexpr int IDC_FONT = 202;
inline constexpr int IDC_TEXT_COLOR = 203;
inline constexpr int IDC_BACK_COLOR = 204;
inline constexpr int IDC_FRAME_COLOR = 205;
inline constexpr int IDC_TRANSPARENT = 208;
inline constexpr int IDC_NO_FRAME = 209;
inline constexpr int IDC_FRAME_WIDTH = 210;
inline constexpr int IDC_FRAME_WIDTH_SPIN = 212;
inline constexpr int IDC_HIDE_NAME = 213;
inline constexpr int IDC_ALIGNMENT = 214;

// The frame width the page accepts, in points.
inline constexpr LONG kMinFrameWidth = 1;
inline constexpr LONG kMaxFrameWidth = 10;

// Dispatch ids of the methods; the properties' ids are in the dispatch map.
inline constexpr DISPID dispidSetDataString = 7;
inline constexpr DISPID dispidSetItemString = 10;
inline constexpr DISPID dispidSetDelimiString = 11;
inline constexpr DISPID dispidShowProperty = 12;
inline constexpr DISPID dispidSetLabelColors = 13;
inline constexpr DISPID dispidSetNumericalMode = 17;

}  // namespace label
