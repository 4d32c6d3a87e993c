#pragma once
// The ids both spectral graph controls give their own property sheet: its pages' dialogs, their controls,
// the mark symbols of the display page, the page kinds and the texts of the axis page's checks. Each
// control's resources carry the same numbers, so the shared pages find their controls in either library.

#include "win32/WinTypes.h"

namespace graphfw::spectralpage {

// The pages of the sheet and the mark symbols of the display page (four images 20 pixels wide; pixels of
// the mask colour are transparent).
inline constexpr UINT IDD_DISPLAY_PAGE = 102;
inline constexpr UINT IDD_AXIS_PAGE = 201;
inline constexpr UINT IDD_COLOR_PAGE = 202;
inline constexpr UINT IDD_TITLE_PAGE = 203;
inline constexpr UINT IDB_MARKS = 202;
inline constexpr int kMarkImageWidth = 20;
inline constexpr COLORREF kMarkMaskColor = 0xC0C0C0;

inline constexpr UINT IDS_EXCHANGE_LIMITS = 1013;
inline constexpr UINT IDS_EQUAL_LIMITS = 1014;

inline constexpr int IDC_SHOW_GRID = 201;
inline constexpr int IDC_SHOW_DELTA = 202;
inline constexpr int IDC_SHOW_COLOR_BAR = 203;
inline constexpr int IDC_TARGET_COLOR = 204;
inline constexpr int IDC_SAMPLE_COLOR = 206;
inline constexpr int IDC_TARGET_MARK = 228;
inline constexpr int IDC_SAMPLE_MARK = 229;
inline constexpr int IDC_SHOW_ALL_DATA = 230;
inline constexpr int IDC_NON_SELECTED_COLOR = 231;
// Only a display page that offers the peak caption has this box.
inline constexpr int IDC_SHOW_PEAK = 232;
inline constexpr int IDC_DATA_FORMAT = 235;

inline constexpr int IDC_AUTO_MIN = 208;
inline constexpr int IDC_AUTO_MAX = 209;
inline constexpr int IDC_AUTO_MAJOR = 210;
inline constexpr int IDC_AUTO_MINOR = 211;
inline constexpr int IDC_MIN = 212;
inline constexpr int IDC_MAX = 213;
inline constexpr int IDC_MAJOR = 214;
inline constexpr int IDC_MINOR = 215;
inline constexpr int IDC_AXIS_COLOR = 216;
inline constexpr int IDC_CAPTION = 217;
inline constexpr int IDC_FONT = 218;
inline constexpr int IDC_LABEL_COLOR = 219;

inline constexpr int IDC_BACK_COLOR = 220;
inline constexpr int IDC_PLOT_AREA_COLOR = 221;
inline constexpr int IDC_PLOT_FRAME_COLOR = 222;
inline constexpr int IDC_GRID_COLOR = 223;

inline constexpr int IDC_SHOW_TITLE = 224;
inline constexpr int IDC_TITLE_TEXT = 225;
inline constexpr int IDC_TITLE_COLOR = 227;

// Kinds of the pages: what each hands back when it is applied.
inline constexpr int kDisplayPage = 0;
inline constexpr int kFirstAxisPage = 1;
inline constexpr int kSecondAxisPage = 2;
inline constexpr int kThirdAxisPage = 3;
inline constexpr int kTitlePage = 4;
inline constexpr int kColorPage = 5;

}  // namespace graphfw::spectralpage
