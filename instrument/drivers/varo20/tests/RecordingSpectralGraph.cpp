/*
 * An OLE control takes the place of the spectral display's graph and appends what it is told to
 * one list for the whole process, which tests read back. Calls come in through the dispatch map;
 * those with arguments go through record, which turns the VARIANTs into plain numbers, and
 * clearAll adds an entry that holds an id alone. The list is shared by every instance of the
 * control and is not emptied here, so a test that compares the whole list must clear it first.
 */
#include "RecordingSpectralGraph.h"

#include "com/ui/COleControl.h"
#include "com/ui/COleControlModule.h"
#include "com/ui/DispatchMap.h"

namespace varo20test {

namespace {

// Only values held directly in the VARIANT are read. VARIANT_TRUE is -1, so booleans are brought
// to 1 or 0; any other type gives -12345, which makes a wrongly typed argument stand out in a
// comparison.
long scalarOf(const VARIANT& v) {
    switch (v.vt) {
    case VT_I4: return v.lVal;
    case VT_UI4: return static_cast<long>(v.ulVal);
    case VT_BOOL: return v.boolVal != 0 ? 1 : 0;
    default: return -12345;
    }
}

class CRecordingSpectralGraph : public COleControl {
    DECLARE_DYNCREATE(CRecordingSpectralGraph)
    BEGIN_OLEFACTORY(CRecordingSpectralGraph)
    END_OLEFACTORY(CRecordingSpectralGraph)
public:
    CRecordingSpectralGraph() { OnResetState(); }
    void setWaveLength(VARIANT* values, VARIANT* count) { record(52, *values, {count}); }
    void setTarget(VARIANT* values, VARIANT* count, VARIANT* colour) { record(54, *values, {count, colour}); }
    void addData(VARIANT* values, VARIANT* count, VARIANT* colour, VARIANT* active) {
        record(55, *values, {count, colour, active});
    }
    void clearAll() { spectralGraphCalls().push_back({56, {}, {}}); }
    DECLARE_DISPATCH_MAP()

private:
    // The scalars are converted before the array because the first of them is the array's length.
    static void record(long id, const VARIANT& values, std::vector<VARIANT*> rest) {
        SpectralGraphCall call{id, {}, {}};
        for (VARIANT* v : rest)
            call.scalars.push_back(scalarOf(*v));
        // The pointer carries no length of its own, so floats are copied only for the expected
        // type and a positive count. A count of 3 copies three values; 0, or the -12345 of an
        // unreadable count, leaves the list empty.
        if (values.vt == (VT_BYREF | VT_R4) && !call.scalars.empty() && call.scalars[0] > 0)
            call.values.assign(values.pfltVal, values.pfltVal + call.scalars[0]);
        spectralGraphCalls().push_back(std::move(call));
    }
};

IMPLEMENT_DYNCREATE(CRecordingSpectralGraph, COleControl)
// {F6AA0860-D840-44CC-A107-C159C0F6FCB5}, the class id of the spectral display's graph.
IMPLEMENT_OLECREATE_EX(CRecordingSpectralGraph, "LUMETRATEST.RecordingSpectralGraph.1", 0xF6AA0860, 0xD840, 0x44CC,
                       0xA1, 0x07, 0xC1, 0x59, 0xC0, 0xF6, 0xFC, 0xB5)

BOOL CRecordingSpectralGraph::CRecordingSpectralGraphFactory::UpdateRegistry(BOOL bRegister) {
    return bRegister ? AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), 0, 1, afxRegApartmentThreading,
                                                  0x20091, GUID_NULL, 1, 0)
                     : AfxOleUnregisterClass(m_clsid, GetProgID());
}

// By reference, so that the arrays arrive as the dialog passed them.
BEGIN_DISPATCH_MAP(CRecordingSpectralGraph, COleControl)
    DISP_FUNCTION_ID(CRecordingSpectralGraph, "setWaveLength", 52, setWaveLength, VT_EMPTY, VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CRecordingSpectralGraph, "setTarget", 54, setTarget, VT_EMPTY,
                     VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CRecordingSpectralGraph, "addData", 55, addData, VT_EMPTY,
                     VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT)
    DISP_FUNCTION_ID(CRecordingSpectralGraph, "clearAll", 56, clearAll, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

class CRecordingSpectralGraphModule : public COleControlModule {
public:
    CRecordingSpectralGraphModule() : COleControlModule("Recording spectral graph") {}
};
CRecordingSpectralGraphModule theRecordingSpectralGraphModule;

}  // namespace

// Built on first use and returned by reference, so that tests can clear it as well as read it.
std::vector<SpectralGraphCall>& spectralGraphCalls() {
    static std::vector<SpectralGraphCall> calls;
    return calls;
}

std::vector<long> idsOf(const std::vector<SpectralGraphCall>& calls) {
    std::vector<long> ids;
    for (const SpectralGraphCall& call : calls)
        ids.push_back(call.id);
    return ids;
}

}  // namespace varo20test
