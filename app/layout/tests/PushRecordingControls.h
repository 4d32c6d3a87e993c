#pragma once
// Recording controls shaped like the controls the data-pushing objects drive: every call is written down
// with its arguments as they arrive, arrays by their contents. The point recorder declares the six-argument
// "setTarget", "setMstTarget" and "addData" of the colour plots (single floats or three-float arrays
// alike), the colour-difference calls and those of the picture, label and pseudo-colour objects; the
// curve recorder declares the spectral shapes of "setTarget", "addData" and "setWaveLength". Parameters
// are declared as variants by reference, so each argument reaches the record with the type the caller
// gave it.

#include <string>
#include <vector>

#include "com/ui/COleControl.h"
#include "com/ui/COleControlModule.h"

namespace layout_test {

inline constexpr CLSID CLSID_PointRecorder = com::guid("{7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B11}");
inline constexpr CLSID CLSID_CurveRecorder = com::guid("{7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B12}");
inline constexpr CLSID CLSID_TrendRecorder = com::guid("{7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B16}");
inline constexpr CLSID CLSID_LineRecorder = com::guid("{7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B18}");

struct PushedCall {
    std::string name;
    std::vector<VARTYPE> types;
    // Numbers as they are; an array as 1 when it points somewhere and 0 for a null pointer.
    std::vector<double> values;
    std::vector<std::string> texts;
    // Each array argument's contents: as many floats as the call's count argument, else three.
    std::vector<std::vector<float>> arrays;
};

// What both shapes answer.
class CPushRecorder : public COleControl {
public:
    static void Record(const char* name, std::initializer_list<VARIANT*> args);
    // One stored setting, so that the control's saved state is not empty.
    void DoPropExchange(CPropExchange* pPX) override;
    // Every call of every recorder, in order.
    static std::vector<PushedCall> s_calls;

    void clearAll() { Record("clearAll", {}); }
    void Invalidate() { Record("Invalidate", {}); }
    void setItemNames(VARIANT* a0, VARIANT* a1, VARIANT* a2) { Record("setItemNames", {a0, a1, a2}); }
    void setWarningLevel(VARIANT* a0) { Record("setWarningLevel", {a0}); }
    void enablePassFail(VARIANT* a0) { Record("enablePassFail", {a0}); }
    void setPropertyCaption(VARIANT* a0) { Record("setPropertyCaption", {a0}); }
    void setGraphTitle(VARIANT* a0) { Record("setGraphTitle", {a0}); }
    void setTemplateNo(VARIANT* a0) { Record("setTemplateNo", {a0}); }
    void settingGraphMode() { Record("settingGraphMode", {}); }
    void setGroupName(VARIANT* a0) { Record("setGroupName", {a0}); }

    BOOL m_setting = FALSE;

    DECLARE_DISPATCH_MAP()
};

class CPointRecorder : public CPushRecorder {
    DECLARE_DYNCREATE(CPointRecorder)
    BEGIN_OLEFACTORY(CPointRecorder)
    END_OLEFACTORY(CPointRecorder)
public:
    CPointRecorder();

    void setTarget(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3, VARIANT* a4, VARIANT* a5) { Record("setTarget", {a0, a1, a2, a3, a4, a5}); }
    void setMstTarget(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3, VARIANT* a4, VARIANT* a5) { Record("setMstTarget", {a0, a1, a2, a3, a4, a5}); }
    void addData(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3, VARIANT* a4, VARIANT* a5) { Record("addData", {a0, a1, a2, a3, a4, a5}); }
    void addTolerance(VARIANT* a0, VARIANT* a1, VARIANT* a2) { Record("addTolerance", {a0, a1, a2}); }
    void clearTolerance() { Record("clearTolerance", {}); }
    void setObserver(VARIANT* a0) { Record("setObserver", {a0}); }
    void setGraphMode(VARIANT* a0) { Record("setGraphMode", {a0}); }
    void setDecimalDigit(VARIANT* a0, VARIANT* a1) { Record("setDecimalDigit", {a0, a1}); }
    void setFstDefaultVal(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3) { Record("setFstDefaultVal", {a0, a1, a2, a3}); }
    void setScdTrdDefaultVal(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3, VARIANT* a4) { Record("setScdTrdDefaultVal", {a0, a1, a2, a3, a4}); }
    void setLabMode(VARIANT* a0) { Record("setLabMode", {a0}); }
    void setDeltaE(VARIANT* a0) { Record("setDeltaE", {a0}); }
    void setMstDeltaE(VARIANT* a0) { Record("setMstDeltaE", {a0}); }
    void setDeltaE94(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3) { Record("setDeltaE94", {a0, a1, a2, a3}); }
    void setMstDeltaE94(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3) { Record("setMstDeltaE94", {a0, a1, a2, a3}); }
    void setCMC(VARIANT* a0, VARIANT* a1, VARIANT* a2) { Record("setCMC", {a0, a1, a2}); }
    void setMstCMC(VARIANT* a0, VARIANT* a1, VARIANT* a2) { Record("setMstCMC", {a0, a1, a2}); }
    void setDeltaE00(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3, VARIANT* a4, VARIANT* a5, VARIANT* a6) { Record("setDeltaE00", {a0, a1, a2, a3, a4, a5, a6}); }
    void setBoxTolerance(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3, VARIANT* a4, VARIANT* a5) { Record("setBoxTolerance", {a0, a1, a2, a3, a4, a5}); }
    void setMstBoxTolerance(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3, VARIANT* a4, VARIANT* a5) { Record("setMstBoxTolerance", {a0, a1, a2, a3, a4, a5}); }
    void setDeltaC(VARIANT* a0, VARIANT* a1) { Record("setDeltaC", {a0, a1}); }
    void setMstDeltaC(VARIANT* a0, VARIANT* a1) { Record("setMstDeltaC", {a0, a1}); }
    void setDeltaH(VARIANT* a0, VARIANT* a1) { Record("setDeltaH", {a0, a1}); }
    void setMstDeltaH(VARIANT* a0, VARIANT* a1) { Record("setMstDeltaH", {a0, a1}); }
    void setFreeEllipse(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3, VARIANT* a4) { Record("setFreeEllipse", {a0, a1, a2, a3, a4}); }
    void clearFile() { Record("clearFile", {}); }
    void clearMark() { Record("clearMark", {}); }
    void setPath(VARIANT* a0) { Record("setPath", {a0}); }
    void setMesPosition(VARIANT* a0, VARIANT* a1) { Record("setMesPosition", {a0, a1}); }
    void setMarkColor(VARIANT* a0) { Record("setMarkColor", {a0}); }
    void setColor(VARIANT* a0) { Record("setColor", {a0}); }
    void setLabel(VARIANT* a0) { Record("setLabel", {a0}); }
    void setNumericalMode(VARIANT* a0) { Record("setNumericalMode", {a0}); }
    void setDataString(VARIANT* a0) { Record("setDataString", {a0}); }
    void setLabelColors(VARIANT* a0, VARIANT* a1) { Record("setLabelColors", {a0, a1}); }
    void setItemString(VARIANT* a0) { Record("setItemString", {a0}); }
    void setMstFreeEllipse(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3, VARIANT* a4) { Record("setMstFreeEllipse", {a0, a1, a2, a3, a4}); }

    DECLARE_DISPATCH_MAP()
};

class CCurveRecorder : public CPushRecorder {
    DECLARE_DYNCREATE(CCurveRecorder)
    BEGIN_OLEFACTORY(CCurveRecorder)
    END_OLEFACTORY(CCurveRecorder)
public:
    CCurveRecorder();

    void setTarget(VARIANT* a0, VARIANT* a1, VARIANT* a2) { Record("setTarget", {a0, a1, a2}); }
    void addData(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3) { Record("addData", {a0, a1, a2, a3}); }
    void setWaveLength(VARIANT* a0, VARIANT* a1) { Record("setWaveLength", {a0, a1}); }
    void enableRefDiff(VARIANT* a0) { Record("enableRefDiff", {a0}); }

    DECLARE_DISPATCH_MAP()
};

// The single-value shapes of a trend control.
class CTrendRecorder : public CPushRecorder {
    DECLARE_DYNCREATE(CTrendRecorder)
    BEGIN_OLEFACTORY(CTrendRecorder)
    END_OLEFACTORY(CTrendRecorder)
public:
    CTrendRecorder();

    void setTarget(VARIANT* a0, VARIANT* a1, VARIANT* a2) { Record("setTarget", {a0, a1, a2}); }
    void addData(VARIANT* a0, VARIANT* a1, VARIANT* a2) { Record("addData", {a0, a1, a2}); }
    void setPassFailColor(VARIANT* a0, VARIANT* a1) { Record("setPassFailColor", {a0, a1}); }
    void setUpperLimit(VARIANT* a0) { Record("setUpperLimit", {a0}); }
    void setLowerLimit(VARIANT* a0) { Record("setLowerLimit", {a0}); }
    void setDataLabel(VARIANT* a0) { Record("setDataLabel", {a0}); }
    void setDecimalDigit(VARIANT* a0) { Record("setDecimalDigit", {a0}); }
    void enableStatisticalOnly(VARIANT* a0) { Record("enableStatisticalOnly", {a0}); }
    void setGraphMode(VARIANT* a0) { Record("setGraphMode", {a0}); }
    void enableNormDist(VARIANT* a0) { Record("enableNormDist", {a0}); }
    BOOL getGraphMode() { return s_graphMode; }
    BOOL getNormDistMode() { return s_normDist; }

    // What the getters of every trend recorder answer.
    static BOOL s_graphMode;
    static BOOL s_normDist;

    DECLARE_DISPATCH_MAP()
};

// The column and series shapes of a line-graph control.
class CLineRecorder : public CPushRecorder {
    DECLARE_DYNCREATE(CLineRecorder)
    BEGIN_OLEFACTORY(CLineRecorder)
    END_OLEFACTORY(CLineRecorder)
public:
    CLineRecorder();

    void addColumn(VARIANT* a0) { Record("addColumn", {a0}); }
    void addData(VARIANT* a0, VARIANT* a1, VARIANT* a2, VARIANT* a3, VARIANT* a4) { Record("addData", {a0, a1, a2, a3, a4}); }
    void setAlarmZone(VARIANT* a0, VARIANT* a1, VARIANT* a2) { Record("setAlarmZone", {a0, a1, a2}); }
    void setDescribeMode(VARIANT* a0) { Record("setDescribeMode", {a0}); }
    void setDataLabel(VARIANT* a0) { Record("setDataLabel", {a0}); }

    DECLARE_DISPATCH_MAP()
};

}  // namespace layout_test
