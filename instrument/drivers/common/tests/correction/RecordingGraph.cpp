/*
 * Takes the place of the spectral graph as an OLE control and records what it is told instead of
 * drawing. The dispatch map routes ids 52 to 56 to methods that append a GraphCall to the single
 * list behind graphCalls(). Tests read that list directly or through lastRedraw(), which cuts it
 * at the latest clearAll. The list lives as long as the process, so each test has to clear it
 * before its dialog runs.
 */
#include "RecordingGraph.h"

#include "com/ui/COleControl.h"
#include "com/ui/COleControlModule.h"
#include "com/ui/DispatchMap.h"

namespace {

// VARIANT_TRUE is -1 and becomes 1 here. A variant of another type yields -12345, so an argument
// passed with the wrong type shows up in a comparison.
long scalarOf(const VARIANT& v) {
    switch (v.vt) {
    case VT_I4: return v.lVal;
    case VT_BOOL: return v.boolVal != 0 ? 1 : 0;
    default: return -12345;
    }
}

class CRecordingGraph : public COleControl {
    DECLARE_DYNCREATE(CRecordingGraph)
    BEGIN_OLEFACTORY(CRecordingGraph)
    END_OLEFACTORY(CRecordingGraph)
public:
    CRecordingGraph() { OnResetState(); }
    void setWaveLength(VARIANT* values, VARIANT* count) { record(52, *values, {count}); }
    void invalidateGraph() { graphCalls().push_back({53, {}, {}}); }
    void setTarget(VARIANT* values, VARIANT* count, VARIANT* colour) { record(54, *values, {count, colour}); }
    void addData(VARIANT* values, VARIANT* count, VARIANT* colour, VARIANT* active) {
        record(55, *values, {count, colour, active});
    }
    void clearAll() { graphCalls().push_back({56, {}, {}}); }
    DECLARE_DISPATCH_MAP()

private:
    // The count must come first in rest, since it says how many floats to read behind the bare
    // pointer: 301 copies 301 values. A different array type or a count of zero or less leaves
    // values empty. Copying keeps the record independent of the caller's array.
    static void record(long id, const VARIANT& values, std::vector<VARIANT*> rest) {
        GraphCall call{id, {}, {}};
        for (VARIANT* v : rest)
            call.scalars.push_back(scalarOf(*v));
        if (values.vt == (VT_BYREF | VT_R4) && !call.scalars.empty() && call.scalars[0] > 0)
            call.values.assign(values.pfltVal, values.pfltVal + call.scalars[0]);
        graphCalls().push_back(std::move(call));
    }
};

IMPLEMENT_DYNCREATE(CRecordingGraph, COleControl)
// The spectral graph's class id.
IMPLEMENT_OLECREATE_EX(CRecordingGraph, "LUMETRATEST.RecordingGraph.1", 0x511363F8, 0x896A, 0x496A, 0x99, 0xFF, 0x8D,
                       0xF1, 0xAE, 0xC1, 0x9C, 0x72)

BOOL CRecordingGraph::CRecordingGraphFactory::UpdateRegistry(BOOL bRegister) {
    return bRegister ? AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), 0, 1, afxRegApartmentThreading,
                                                  0x20091, GUID_NULL, 1, 0)
                     : AfxOleUnregisterClass(m_clsid, GetProgID());
}

// By reference, so that the arrays arrive as the dialog passed them.
BEGIN_DISPATCH_MAP(CRecordingGraph, COleControl)
    DISP_FUNCTION_ID(CRecordingGraph, "setWaveLength", 52, setWaveLength, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CRecordingGraph, "Invalidate", 53, invalidateGraph, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CRecordingGraph, "setTarget", 54, setTarget, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CRecordingGraph, "addData", 55, addData, VT_EMPTY,
                     VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CRecordingGraph, "clearAll", 56, clearAll, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

class CRecordingGraphModule : public COleControlModule {
public:
    CRecordingGraphModule() : COleControlModule("Recording graph") {}
};
CRecordingGraphModule theRecordingGraphModule;

}  // namespace

std::vector<GraphCall>& graphCalls() {
    // Local static, so the list exists from its first use, whatever the order of static
    // initialisation.
    static std::vector<GraphCall> calls;
    return calls;
}

std::vector<GraphCall> lastRedraw() {
    std::vector<GraphCall> calls;
    for (const GraphCall& call : graphCalls()) {
        // Drops the calls collected so far, then keeps the clear itself as first element: 56, 52,
        // 53, 56, 52 gives 56, 52. With no clear recorded, all calls are returned.
        if (call.id == 56)
            calls.clear();
        calls.push_back(call);
    }
    return calls;
}

std::vector<long> idsOf(const std::vector<GraphCall>& calls) {
    std::vector<long> ids;
    for (const GraphCall& call : calls)
        ids.push_back(call.id);
    return ids;
}
