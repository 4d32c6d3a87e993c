/*
 * Registers one service object at the root under a list of IIDs and takes those registrations
 * back. Install and removal both build the list with the same helper, so an IID added there is
 * covered by both.
 */
#include "generator/scpi/ScpiServiceInstall.h"

#include <vector>

#include "generator/InterfaceRegistry.h"

namespace {

std::vector<IID> serviceIids() {
    std::vector<IID> iids{IID_IBTScpiParserManagement, IID_IBTScpiErrorQueue, IID_IBTScpiIdentification};
    iids.insert(iids.end(), std::begin(kScpiServiceReservedIids), std::end(kScpiServiceReservedIids));
    return iids;
}

}  // namespace

HRESULT BtInstallScpiParserManagement(IUnknown* pRoot, CScpiParserManagement** ppService) {
    if (ppService != nullptr) *ppService = nullptr;
    CSmartPtr<CScpiParserManagement> service;
    service.Attach(CScpiParserManagement::Create());
    const std::vector<IID> iids = serviceIids();
    for (std::size_t i = 0; i < iids.size(); ++i) {
        const HRESULT registered = BtRegisterInterface(pRoot, static_cast<IBTScpiParserManagement*>(service),
                                                       iids[i], kScpiParserManagementName);
        if (FAILED(registered)) {
            // If the fourth IID fails (i is 3), entries 0 to 2 are unregistered; the caller's
            // pointer is still null from the start.
            for (std::size_t k = 0; k < i; ++k) BtUnregisterInterface(pRoot, iids[k]);
            return registered;
        }
    }
    if (ppService != nullptr) *ppService = service.Detach();
    return S_OK;
}

HRESULT BtRemoveScpiParserManagement(IUnknown* pRoot) {
    // Becomes S_OK once one IID was really removed; a failure returns at once, before the later
    // IIDs are tried.
    HRESULT result = S_FALSE;
    for (const IID& iid : serviceIids()) {
        const HRESULT removed = BtUnregisterInterface(pRoot, iid);
        if (FAILED(removed)) return removed;
        if (removed == S_OK) result = S_OK;
    }
    return result;
}
