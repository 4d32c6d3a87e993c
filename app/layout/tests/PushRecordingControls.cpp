/*
 * Provides four small ActiveX controls that stand in for real graph controls and keep a log of
 * automation calls for tests to read. Calls arrive through the dispatch maps, where a control's
 * own map is searched before the one of the common base CPushRecorder. Record turns the arguments
 * into a PushedCall and appends it to one list shared by all recorders. IMPLEMENT_RECORDER gives
 * each control its class id, its interface ids and its starting size, so a further recorder needs
 * one use of the macro and a dispatch map.
 */
#include "PushRecordingControls.h"

#include "TestControls.h"
#include "com/ui/CPropExchange.h"

namespace layout_test {

// Shared by all recorders, which keeps calls to different controls in the order they were made. An
// entry names the method but not the control that received it. Record only appends, so a test that
// counts calls has to start from an empty list.
std::vector<PushedCall> CPushRecorder::s_calls;

namespace {

// Each recorder has a dispatch interface id of its own. These differ from the class ids, which
// share the leading bytes and end in the byte given to IMPLEMENT_RECORDER: the point recorder's
// interface ends in 13, its class in 11.
constexpr IID IID_DPointRecorder = com::guid("{7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B13}");
constexpr IID IID_DCurveRecorder = com::guid("{7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B14}");
constexpr IID IID_DTrendRecorder = com::guid("{7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B17}");
constexpr IID IID_DLineRecorder = com::guid("{7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B19}");
// The macro hands this one id to each recorder, so all four name the same event interface.
constexpr IID IID_DRecorderEvents = com::guid("{7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B15}");

class CPushRecorderModule : public COleControlModule {
public:
    CPushRecorderModule() : COleControlModule("Push recorders") {}
};
// Built with the other namespace-scope objects at program start. As a COleControlModule it is the
// module object that MFC controls expect, and none of the code below calls it by name.
CPushRecorderModule thePushRecorderModule;

}  // namespace

// The class's creation, registration and interface: last is the final byte of its class id.
#define IMPLEMENT_RECORDER(cls, progId, iid, last)                                                              \
    IMPLEMENT_TEST_CONTROL(cls, progId, 0x7A41C2E0, 0x5B3D, 0x4E8F, 0x9C, 0x21, 0x0D, 0x6E, 0x5F, 0x4A, 0x3B, last) \
    cls::cls() {                                                                                                \
        InitializeIIDs(&iid, &IID_DRecorderEvents);                                                             \
        SetInitialSize(40, 30);                                                                                 \
    }

// Stores one call. types, values and texts get one entry per argument and share their index;
// arrays gets an entry only for a pointer to floats, so its index counts those arguments alone.
void CPushRecorder::Record(const char* name, std::initializer_list<VARIANT*> args) {
    PushedCall call{name, {}, {}, {}, {}};
    // Length assumed for float arrays when no argument gives one.
    std::size_t count = 3;
    // The length may stand behind the array in the argument list, so it is looked for in a pass of
    // its own. The last non-negative VT_I4 wins and applies to each array of the call: with an
    // array and 31, 31 floats are read; with an array and -1, it stays at 3. The caller's array
    // must hold that many.
    for (const VARIANT* v : args) {
        if (v->vt == VT_I4 && v->lVal >= 0) count = static_cast<std::size_t>(v->lVal);
    }
    for (const VARIANT* v : args) {
        call.types.push_back(v->vt);
        double value = testing_support::variantNumber(*v);
        // For a float pointer the value tells only whether it was given, 1 or 0, and the numbers
        // go to arrays. A null pointer still adds an empty array, so the later arrays of the call
        // keep their positions.
        if (v->vt == (VT_BYREF | VT_R4)) {
            value = v->pfltVal != nullptr ? 1 : 0;
            call.arrays.emplace_back();
            // Copies the floats, because the caller's buffer need not outlive the call while the
            // log is read later.
            if (v->pfltVal != nullptr) call.arrays.back().assign(v->pfltVal, v->pfltVal + count);
        }
        call.values.push_back(value);
        call.texts.push_back(testing_support::variantText(*v));
    }
    s_calls.push_back(std::move(call));
}

// Saves and loads the version and m_setting, nothing else. The version goes first because the
// stored data begins with it; 0x00010000 is major version 1 in the high word and minor version 0
// in the low word.
void CPushRecorder::DoPropExchange(CPropExchange* pPX) {
    ExchangeVersion(pPX, 0x00010000);
    // FALSE is what m_setting gets when the stored properties have no "Setting".
    PX_Bool(pPX, "Setting", m_setting, FALSE);
}

// The calls common to all recorders, reached when the map of the derived control has no match.
// They use ids 1 to 10, and the derived maps start at 100, 200, 300 and 400, so no id here is
// hidden by a derived one. Arguments are declared as VARIANT pointers, which lets Record see the
// type the caller really sent.
BEGIN_DISPATCH_MAP(CPushRecorder, COleControl)
    DISP_FUNCTION_ID(CPushRecorder, "clearAll", 1, clearAll, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CPushRecorder, "Invalidate", 2, Invalidate, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CPushRecorder, "setItemNames", 3, setItemNames, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPushRecorder, "setWarningLevel", 4, setWarningLevel, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPushRecorder, "enablePassFail", 5, enablePassFail, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPushRecorder, "setPropertyCaption", 6, setPropertyCaption, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPushRecorder, "setGraphTitle", 7, setGraphTitle, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPushRecorder, "setTemplateNo", 8, setTemplateNo, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPushRecorder, "settingGraphMode", 9, settingGraphMode, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CPushRecorder, "setGroupName", 10, setGroupName, VT_EMPTY, VTS_PVARIANT)
END_DISPATCH_MAP()

IMPLEMENT_RECORDER(CPointRecorder, "LUMETRATEST.PointRecorder.1", IID_DPointRecorder, 0x11)

BEGIN_DISPATCH_MAP(CPointRecorder, CPushRecorder)
    DISP_FUNCTION_ID(CPointRecorder, "setTarget", 100, setTarget, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setMstTarget", 101, setMstTarget, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "addData", 102, addData, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "addTolerance", 103, addTolerance, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "clearTolerance", 104, clearTolerance, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CPointRecorder, "setObserver", 105, setObserver, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setGraphMode", 106, setGraphMode, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setDecimalDigit", 107, setDecimalDigit, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setFstDefaultVal", 108, setFstDefaultVal, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setScdTrdDefaultVal", 109, setScdTrdDefaultVal, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setLabMode", 110, setLabMode, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setDeltaE", 111, setDeltaE, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setMstDeltaE", 112, setMstDeltaE, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setDeltaE94", 113, setDeltaE94, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setMstDeltaE94", 114, setMstDeltaE94, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setCMC", 115, setCMC, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setMstCMC", 116, setMstCMC, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setDeltaE00", 117, setDeltaE00, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setBoxTolerance", 118, setBoxTolerance, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setMstBoxTolerance", 119, setMstBoxTolerance, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setDeltaC", 120, setDeltaC, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setMstDeltaC", 121, setMstDeltaC, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setDeltaH", 122, setDeltaH, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setMstDeltaH", 123, setMstDeltaH, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setFreeEllipse", 124, setFreeEllipse, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setMstFreeEllipse", 125, setMstFreeEllipse, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "clearFile", 150, clearFile, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CPointRecorder, "clearMark", 151, clearMark, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CPointRecorder, "setPath", 152, setPath, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setMesPosition", 153, setMesPosition, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setMarkColor", 154, setMarkColor, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setColor", 155, setColor, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setLabel", 156, setLabel, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setNumericalMode", 170, setNumericalMode, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setDataString", 171, setDataString, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setLabelColors", 172, setLabelColors, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CPointRecorder, "setItemString", 173, setItemString, VT_EMPTY, VTS_PVARIANT)
END_DISPATCH_MAP()

IMPLEMENT_RECORDER(CCurveRecorder, "LUMETRATEST.CurveRecorder.1", IID_DCurveRecorder, 0x12)

BEGIN_DISPATCH_MAP(CCurveRecorder, CPushRecorder)
    DISP_FUNCTION_ID(CCurveRecorder, "setTarget", 200, setTarget, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CCurveRecorder, "addData", 201, addData, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CCurveRecorder, "setWaveLength", 202, setWaveLength, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CCurveRecorder, "enableRefDiff", 203, enableRefDiff, VT_EMPTY, VTS_PVARIANT)
END_DISPATCH_MAP()

IMPLEMENT_RECORDER(CTrendRecorder, "LUMETRATEST.TrendRecorder.1", IID_DTrendRecorder, 0x16)

BOOL CTrendRecorder::s_graphMode = TRUE;
// Static like s_graphMode, so both can be set before a control exists and hold for all trend
// recorders. They keep their last value from test to test; a test that depends on them has to set
// them first.
BOOL CTrendRecorder::s_normDist = FALSE;

// The last two entries are the only ones among these maps that return something. VT_BOOL makes MFC
// turn the handler's BOOL into a VARIANT_BOOL, so the caller receives -1 for true. In each entry
// the number of VTS_PVARIANT marks has to match the handler's parameters, because the arguments
// are passed on according to that list.
BEGIN_DISPATCH_MAP(CTrendRecorder, CPushRecorder)
    DISP_FUNCTION_ID(CTrendRecorder, "setTarget", 300, setTarget, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CTrendRecorder, "addData", 301, addData, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CTrendRecorder, "setPassFailColor", 302, setPassFailColor, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CTrendRecorder, "setUpperLimit", 303, setUpperLimit, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CTrendRecorder, "setLowerLimit", 304, setLowerLimit, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CTrendRecorder, "setDataLabel", 305, setDataLabel, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CTrendRecorder, "setDecimalDigit", 306, setDecimalDigit, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CTrendRecorder, "enableStatisticalOnly", 307, enableStatisticalOnly, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CTrendRecorder, "setGraphMode", 308, setGraphMode, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CTrendRecorder, "enableNormDist", 309, enableNormDist, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CTrendRecorder, "getGraphMode", 310, getGraphMode, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(CTrendRecorder, "getNormDistMode", 311, getNormDistMode, VT_BOOL, VTS_NONE)
END_DISPATCH_MAP()

IMPLEMENT_RECORDER(CLineRecorder, "LUMETRATEST.LineRecorder.1", IID_DLineRecorder, 0x18)

BEGIN_DISPATCH_MAP(CLineRecorder, CPushRecorder)
    DISP_FUNCTION_ID(CLineRecorder, "addColumn", 400, addColumn, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CLineRecorder, "addData", 401, addData, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CLineRecorder, "setAlarmZone", 402, setAlarmZone, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CLineRecorder, "setDescribeMode", 403, setDescribeMode, VT_EMPTY, VTS_PVARIANT)
    DISP_FUNCTION_ID(CLineRecorder, "setDataLabel", 404, setDataLabel, VT_EMPTY, VTS_PVARIANT)
END_DISPATCH_MAP()

}  // namespace layout_test
