/*
 * Walks a container's chain of sink maps, derived class first, until an entry matches the control
 * and event, then has AfxDispatchCall run that entry's handler on the event's arguments.
 */
#include "com/ui/EventSinkMap.h"

HRESULT AfxDispatchControlEvent(CCmdTarget* container, UINT nCtlID, DISPID dispid, DISPPARAMS* params) {
    if (container == nullptr) return E_POINTER;
    for (const AFX_EVENTSINKMAP* map = container->GetEventSinkMap(); map != nullptr; map = map->pfnGetBaseMap()) {
        for (const AFX_EVENTSINKMAP_ENTRY* entry = map->lpEntries; entry->nCtlID != 0; ++entry) {
            if (entry->nCtlID != nCtlID || entry->dispid != dispid) continue;
            EXCEPINFO info;
            const HRESULT hr = AfxDispatchCall(container, entry->pfnHandler, entry->lpszParams, VT_EMPTY, params, nullptr,
                                               &info, nullptr);
            // Only the HRESULT goes back, so whatever the handler's failure left in info is freed
            // here.
            clearExcepInfo(&info);
            return hr;
        }
    }
    return DISP_E_MEMBERNOTFOUND;
}
