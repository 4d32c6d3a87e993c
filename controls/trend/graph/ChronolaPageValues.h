#pragma once
// What the pages of the control's own sheet hold, as the control reads them back when a page is applied.
// Colours are RGB values. A sheet that is open points the control at the values of each of its pages.

#include "framework/AxisPageCheck.h"
#include "gdi/Fonts.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

namespace chronola {

struct DisplayPageValues {
    BOOL hasGrid = TRUE;
    BOOL hasStatistics = FALSE;
    BOOL hasTarget = TRUE;
    BOOL hasUpperLimit = FALSE;
    BOOL hasLowerLimit = FALSE;
    COLORREF sampleColor = 0;
    COLORREF targetColor = 0;
    int markSize = 3;
    int plotType = 0;
    BOOL showAllData = TRUE;
};

struct ValueAxisPageValues {
    graphfw::AxisPageScale scale{FALSE, FALSE, FALSE, FALSE, 0.0f, 1.0f, 0.5f, 0.1f};
    CString caption;
    BOOL sigmaRange = FALSE;
    int divisions = 10;
    COLORREF axisColor = 0;
    COLORREF captionColor = 0;
    LOGFONT font{};
    int fontSize = 100;  // tenths of a point
    BOOL fontChanged = FALSE;
};

struct CategoryAxisPageValues {
    CString caption;
    COLORREF axisColor = 0;
    COLORREF captionColor = 0;
    LOGFONT font{};
    int fontSize = 100;
    BOOL fontChanged = FALSE;
};

struct TitlePageValues {
    BOOL hasTitle = FALSE;
    CString text;
    COLORREF titleColor = 0;
    LOGFONT font{};
    int fontSize = 100;
    BOOL fontChanged = FALSE;
};

struct ColorPageValues {
    COLORREF backColor = 0;
    COLORREF plotAreaColor = 0;
    COLORREF plotFrameColor = 0;
    COLORREF gridColor = 0;
    BOOL transparentBack = FALSE;
    BOOL transparentPlotArea = FALSE;
};

struct StatisticsPageValues {
    COLORREF textColor = 0;
    COLORREF backColor = 0;
    LOGFONT font{};
    int fontSize = 100;
    BOOL fontChanged = FALSE;
};

// The pages of the open sheet; null for a page that is not open.
struct OpenPages {
    DisplayPageValues* display = nullptr;
    ValueAxisPageValues* valueAxis = nullptr;
    CategoryAxisPageValues* categoryAxis = nullptr;
    TitlePageValues* title = nullptr;
    ColorPageValues* colors = nullptr;
    StatisticsPageValues* statistics = nullptr;
};

}  // namespace chronola
