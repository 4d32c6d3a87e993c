#include "RecordingSpectralGraph.h"

#include <cmath>

#include "TestControls.h"
#include "com/ui/COleControlModule.h"
#include "com/ui/DispatchMap.h"

namespace testing_support {

namespace {

// Every argument by reference, so that each arrives as the variant the caller made.
class CRecordingSpectralGraph : public COleControl {
    DECLARE_DYNCREATE(CRecordingSpectralGraph)
    BEGIN_OLEFACTORY(CRecordingSpectralGraph)
    END_OLEFACTORY(CRecordingSpectralGraph)
public:
    CRecordingSpectralGraph() { OnResetState(); }
    void setWaveLength(VARIANT* values, VARIANT* count) { record(kGraphSetWaveLength, *values, {count}); }
    void invalidateGraph() { graphCalls().push_back({kGraphInvalidate, {}, {}, {}}); }
    void setTarget(VARIANT* values, VARIANT* count, VARIANT* colour) {
        record(kGraphSetTarget, *values, {count, colour});
    }
    void addData(VARIANT* values, VARIANT* count, VARIANT* colour, VARIANT* active) {
        record(kGraphAddData, *values, {count, colour, active});
    }
    void clearAll() { graphCalls().push_back({kGraphClearAll, {}, {}, {}}); }
    DECLARE_DISPATCH_MAP()

private:
    static void record(long id, const VARIANT& values, std::vector<VARIANT*> rest) {
        GraphCall call{id, {values.vt}, {}, {}};
        for (VARIANT* v : rest) {
            call.types.push_back(v->vt);
            call.scalars.push_back(std::lround(variantNumber(*v)));
        }
        if (values.vt == (VT_BYREF | VT_R4) && !call.scalars.empty() && call.scalars[0] > 0)
            call.values.assign(values.pfltVal, values.pfltVal + call.scalars[0]);
        graphCalls().push_back(std::move(call));
    }
};

// The spectral graph's class id.
IMPLEMENT_TEST_CONTROL(CRecordingSpectralGraph, "LUMETRATEST.RecordingSpectralGraph.1", 0x511363F8, 0x896A, 0x496A,
                       0x99, 0xFF, 0x8D, 0xF1, 0xAE, 0xC1, 0x9C, 0x72)

BEGIN_DISPATCH_MAP(CRecordingSpectralGraph, COleControl)
    DISP_FUNCTION_ID(CRecordingSpectralGraph, "setWaveLength", kGraphSetWaveLength, setWaveLength, VT_EMPTY,
                     VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CRecordingSpectralGraph, "Invalidate", kGraphInvalidate, invalidateGraph, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CRecordingSpectralGraph, "setTarget", kGraphSetTarget, setTarget, VT_EMPTY,
                     VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CRecordingSpectralGraph, "addData", kGraphAddData, addData, VT_EMPTY,
                     VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CRecordingSpectralGraph, "clearAll", kGraphClearAll, clearAll, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

class CRecordingSpectralGraphModule : public COleControlModule {
public:
    CRecordingSpectralGraphModule() : COleControlModule("Recording spectral graph") {}
};
CRecordingSpectralGraphModule theRecordingSpectralGraphModule;

}  // namespace

std::vector<GraphCall>& graphCalls() {
    static std::vector<GraphCall> calls;
    return calls;
}

std::vector<GraphCall> lastRedraw() {
    std::vector<GraphCall> calls;
    for (const GraphCall& call : graphCalls()) {
        if (call.id == kGraphClearAll) calls.clear();
        calls.push_back(call);
    }
    return calls;
}

std::vector<long> idsOf(const std::vector<GraphCall>& calls) {
    std::vector<long> ids;
    for (const GraphCall& call : calls) ids.push_back(call.id);
    return ids;
}

}  // namespace testing_support
