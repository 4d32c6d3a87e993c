/*
 * Supplies the common part of the automation interface as one macro, to be expanded inside a
 * control's dispatch map with that control as theClass. A property entry writes straight into the
 * named member and then calls the notification; a function entry calls the named method with
 * arguments unpacked by its VTS list. CWavelengthGraphControl provides the m_ members,
 * OnPropertyChanged, the grid and difference methods, copyToClipboard and invalidateGraph;
 * theClass must bring or inherit the others, among them OnGraphModeChanged. Clients may bind to
 * the numbers, so an id must keep its meaning.
 */
#pragma once
// The dispatch entries both spectral graph controls carry, in their order: the properties and methods with
// dispatch ids 1 to 66. Each control's map starts with them and adds its own after them.

#include "com/Dispatch.h"
#include "com/ui/DispatchMap.h"

namespace graphfw::spectraldispatch {

// Dispatch ids of the methods; the properties' ids are in the entries.
inline constexpr DISPID dispidShowProperty = 46;
// Reaches the same m_hasGrid as the HasGrid property with id 1, by another path: the method
// reduces its argument to 0 or 1 and repaints, while a property write stores the 16-bit value as
// it comes and also sets the modified flag through OnPropertyChanged.
inline constexpr DISPID dispidEnableGrid = 47;
// The method counterpart of the HasRefDiff property with id 4; both change m_hasRefDiff, which
// drawSpectra tests before drawing the difference bars.
inline constexpr DISPID dispidEnableRefDiff = 48;
// The next two ids, 50 and 51, belong to the TargetMark and SampleMark properties, which is why
// the methods go on at 52. Methods and properties share one number range, so a new id must be free
// in both.
inline constexpr DISPID dispidCopyToClipboard = 49;
// VTS_PR4 passes a bare pointer to float and VTS_I4 a 32-bit count. The pointer carries no length,
// so the count is the handler's only word on how many values there are. The handler's parameters
// must match the VTS list exactly, because the framework lays out the arguments from that list and
// not from the C++ signature.
inline constexpr DISPID dispidSetWaveLength = 52;
// Clients see the name "Invalidate", but the entry calls invalidateGraph. The window class' own
// Invalidate takes a BOOL, and its default argument would not be supplied in a call made through
// the map, where VTS_NONE promises a handler without parameters.
inline constexpr DISPID dispidInvalidate = 53;
// Takes values, count and colour, with no active flag, unlike addData: drawSpectra draws the
// target whenever it has values and never asks whether it is active.
inline constexpr DISPID dispidSetTarget = 54;
// The parameters follow the order of CSpectralData::Set: values, count, colour, active flag.
// VTS_BOOL arrives in the handler as a 32-bit BOOL, not as the 16-bit value a client passes, so
// the last parameter must be declared BOOL and not short.
inline constexpr DISPID dispidAddData = 55;
// Calls for a handler of the form void clearAll(), by VT_EMPTY and VTS_NONE.
// CWavelengthGraphControl declares none, so theClass has to have it.
inline constexpr DISPID dispidClearAll = 56;
// Returns the member as a plain 16-bit number, not as an automation Boolean: 1 after
// enableGrid(TRUE), but -1 if a client wrote -1 to HasGrid. Callers should test for nonzero and
// not compare with 1.
inline constexpr DISPID dispidGetHasGrid = 57;
// Raw like getHasGrid, and loading does not change that: HasRefDiff is exchanged with PX_Short,
// which keeps the number, and not with PX_ShortBool, which would make it 0 or 1. Ids 59 to 63
// after it are properties.
inline constexpr DISPID dispidGetHasRefDiff = 58;
// VTS_BSTR reaches the handler as an LPCTSTR, so setGroupName must take that type and not a BSTR.
// Ids 65 and 66 are the last shared properties, so an entry a control adds for itself needs an id
// above 66.
inline constexpr DISPID dispidSetGroupName = 64;

}  // namespace graphfw::spectraldispatch

// clang-format off
#define SPECTRAL_GRAPH_DISPATCH_ENTRIES(theClass) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "HasGrid", 1, m_hasGrid, OnPropertyChanged, VT_I2) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "HasGraphTitle", 2, m_hasGraphTitle, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "HasColorBar", 3, m_hasColorBar, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "HasRefDiff", 4, m_hasRefDiff, OnPropertyChanged, VT_I2) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "FirstItemMin", 5, m_firstItemMin, OnPropertyChanged, VT_R4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "FirstItemMax", 6, m_firstItemMax, OnPropertyChanged, VT_R4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "FirstItemMajorUnit", 7, m_firstItemMajorUnit, OnPropertyChanged, VT_R4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "FirstItemMinorUnit", 8, m_firstItemMinorUnit, OnPropertyChanged, VT_R4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AutoFstMin", 9, m_autoFstMin, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AutoFstMax", 10, m_autoFstMax, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AutoFstMajorUnit", 11, m_autoFstMajorUnit, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AutoFstMinorUnit", 12, m_autoFstMinorUnit, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "FstLabelColor", 13, m_fstLabelColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "FstAxisColor", 14, m_fstAxisColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "FstLabel", 15, m_fstLabel, OnPropertyChanged, VT_BSTR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "ScdItemMin", 16, m_scdItemMin, OnPropertyChanged, VT_R4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "ScdItemMax", 17, m_scdItemMax, OnPropertyChanged, VT_R4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "ScdItemMajorUnit", 18, m_scdItemMajorUnit, OnPropertyChanged, VT_R4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "ScdItemMinorUnit", 19, m_scdItemMinorUnit, OnPropertyChanged, VT_R4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AutoScdMin", 20, m_autoScdMin, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AutoScdMax", 21, m_autoScdMax, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AutoScdMajorUnit", 22, m_autoScdMajorUnit, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AutoScdMinorUnit", 23, m_autoScdMinorUnit, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "ScdLabelColor", 24, m_scdLabelColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "ScdAxisColor", 25, m_scdAxisColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "ScdLabel", 26, m_scdLabel, OnPropertyChanged, VT_BSTR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "TrdItemMin", 27, m_trdItemMin, OnPropertyChanged, VT_R4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "TrdItemMax", 28, m_trdItemMax, OnPropertyChanged, VT_R4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "TrdItemMajorUnit", 29, m_trdItemMajorUnit, OnPropertyChanged, VT_R4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "TrdItemMinorUnit", 30, m_trdItemMinorUnit, OnPropertyChanged, VT_R4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AutoTrdMin", 31, m_autoTrdMin, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AutoTrdMax", 32, m_autoTrdMax, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AutoTrdMajorUnit", 33, m_autoTrdMajorUnit, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AutoTrdMinorUnit", 34, m_autoTrdMinorUnit, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "TrdLabelColor", 35, m_trdLabelColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "TrdAxisColor", 36, m_trdAxisColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "TrdLabel", 37, m_trdLabel, OnPropertyChanged, VT_BSTR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "GraphTitle", 38, m_graphTitle, OnPropertyChanged, VT_BSTR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "GraphTitleColor", 39, m_graphTitleColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "BkColor", 40, m_bkColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "PlotAreaColor", 41, m_plotAreaColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "PlotAreaFrmColor", 42, m_plotAreaFrmColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "GridColor", 43, m_gridColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "TargetColor", 44, m_targetColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "SampleColor", 45, m_sampleColor, OnPropertyChanged, VT_COLOR) \
    DISP_FUNCTION_ID(theClass, "showProperty", graphfw::spectraldispatch::dispidShowProperty, showProperty, VT_EMPTY, VTS_NONE) \
    DISP_FUNCTION_ID(theClass, "enableGrid", graphfw::spectraldispatch::dispidEnableGrid, enableGrid, VT_EMPTY, VTS_BOOL) \
    DISP_FUNCTION_ID(theClass, "enableRefDiff", graphfw::spectraldispatch::dispidEnableRefDiff, enableRefDiff, VT_EMPTY, VTS_BOOL) \
    DISP_FUNCTION_ID(theClass, "copyToClipboard", graphfw::spectraldispatch::dispidCopyToClipboard, copyToClipboard, VT_EMPTY, VTS_NONE) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "TargetMark", 50, m_targetMark, OnPropertyChanged, VT_I4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "SampleMark", 51, m_sampleMark, OnPropertyChanged, VT_I4) \
    DISP_FUNCTION_ID(theClass, "setWaveLength", graphfw::spectraldispatch::dispidSetWaveLength, setWaveLength, VT_EMPTY, VTS_PR4 VTS_I4) \
    DISP_FUNCTION_ID(theClass, "Invalidate", graphfw::spectraldispatch::dispidInvalidate, invalidateGraph, VT_EMPTY, VTS_NONE) \
    DISP_FUNCTION_ID(theClass, "setTarget", graphfw::spectraldispatch::dispidSetTarget, setTarget, VT_EMPTY, VTS_PR4 VTS_I4 VTS_COLOR) \
    DISP_FUNCTION_ID(theClass, "addData", graphfw::spectraldispatch::dispidAddData, addData, VT_EMPTY, VTS_PR4 VTS_I4 VTS_COLOR VTS_BOOL) \
    DISP_FUNCTION_ID(theClass, "clearAll", graphfw::spectraldispatch::dispidClearAll, clearAll, VT_EMPTY, VTS_NONE) \
    DISP_FUNCTION_ID(theClass, "getHasGrid", graphfw::spectraldispatch::dispidGetHasGrid, getHasGrid, VT_I2, VTS_NONE) \
    DISP_FUNCTION_ID(theClass, "getHasRefDiff", graphfw::spectraldispatch::dispidGetHasRefDiff, getHasRefDiff, VT_I2, VTS_NONE) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "AllData", 59, m_allData, OnPropertyChanged, VT_BOOL) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "TitleFontSize", 60, m_titleFontSize, OnPropertyChanged, VT_I4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "FstLabelFontSize", 61, m_fstLabelFontSize, OnPropertyChanged, VT_I4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "ScdLabelFontSize", 62, m_scdLabelFontSize, OnPropertyChanged, VT_I4) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "TrdLabelFontSize", 63, m_trdLabelFontSize, OnPropertyChanged, VT_I4) \
    DISP_FUNCTION_ID(theClass, "setGroupName", graphfw::spectraldispatch::dispidSetGroupName, setGroupName, VT_EMPTY, VTS_BSTR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "NonActSampleColor", 65, m_nonActSampleColor, OnPropertyChanged, VT_COLOR) \
    DISP_PROPERTY_NOTIFY_ID(theClass, "GraphMode", 66, m_graphMode, OnGraphModeChanged, VT_I2)
// clang-format on
