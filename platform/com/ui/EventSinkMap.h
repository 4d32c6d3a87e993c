#pragma once
// Event sink maps: how a window that hosts ActiveX controls (a dialog, a page) handles their events. Each
// entry names the control by its id, the event by its member id, and a member function whose parameters
// follow the VTS_ string; the event's arguments are coerced to them as dispatch maps coerce theirs.
//
//     BEGIN_EVENTSINK_MAP(CPictureDlg, CDialog)
//         ON_EVENT(CPictureDlg, 1103, 13, OnChangeMesPos, VTS_R4 VTS_R4)
//     END_EVENTSINK_MAP()
//
// A class's map is searched before its base class's map; the first entry for the control and event wins.

#include "com/ui/AfxDispatch.h"
#include "com/ui/DispatchMap.h"

struct AFX_EVENTSINKMAP_ENTRY {
    UINT nCtlID;         // 0 ends the map
    DISPID dispid;
    const char* lpszParams;
    AfxDispGet pfnHandler;
};

struct AFX_EVENTSINKMAP {
    const AFX_EVENTSINKMAP* (*pfnGetBaseMap)();
    const AFX_EVENTSINKMAP_ENTRY* lpEntries;
};

#define DECLARE_EVENTSINK_MAP()                           \
public:                                                   \
    static const AFX_EVENTSINKMAP* GetThisEventSinkMap(); \
    const AFX_EVENTSINKMAP* GetEventSinkMap() const override;

#define BEGIN_EVENTSINK_MAP(theClass, baseClass)                                                \
    const AFX_EVENTSINKMAP* theClass::GetEventSinkMap() const { return GetThisEventSinkMap(); } \
    const AFX_EVENTSINKMAP* theClass::GetThisEventSinkMap() {                                   \
        using TheSinkBase = baseClass;                                                          \
        static const AFX_EVENTSINKMAP_ENTRY _eventsinkEntries[] = {

#define ON_EVENT(theClass, id, dispid, pfnHandler, vtsParams) \
    {static_cast<UINT>(id), dispid, vtsParams, &afxdisp::callMethod<&theClass::pfnHandler>},

#define END_EVENTSINK_MAP()                                                                              \
    {0, DISPID_UNKNOWN, nullptr, nullptr}};                                                              \
    static const AFX_EVENTSINKMAP eventsinkMap = {&TheSinkBase::GetThisEventSinkMap, &_eventsinkEntries[0]}; \
    return &eventsinkMap;                                                                                \
    }

// Hands an event of control nCtlID to the container's handler. DISP_E_MEMBERNOTFOUND when the container
// has none; an exception raised by the handler ends as DISP_E_EXCEPTION and goes no further.
HRESULT AfxDispatchControlEvent(CCmdTarget* container, UINT nCtlID, DISPID dispid, DISPPARAMS* params);
