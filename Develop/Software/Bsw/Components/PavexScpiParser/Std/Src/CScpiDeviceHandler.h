#pragma once
// The instrument-level operations of IEEE 488.2 and of the remote interface. Only the remote-state
// operations change parameters (through the first database partner's write transactions); the others
// answer and leave debug lines.

#include "generator/ObjectData.h"
#include "generator/scpi/ScpiInterfaces.h"

class CScpiDeviceHandler : public IBTScpiDeviceHandler, public CObjectDataReference {
public:
    // S_FALSE without the first partner, nothing written.
    HRESULT GotoLocal() override;
    HRESULT GotoRemote() override;
    // S_OK without the first partner, nothing written.
    HRESULT LocalLockout(VARIANT_BOOL bLock) override;
    HRESULT DeviceClear() override;
    HRESULT Trigger() override;
    HRESULT Reset() override;
    HRESULT SystemPreset() override;
    // Nothing to calibrate: the result is 0.
    HRESULT Calibrate(LONG* piResult) override;
    // The out-arguments of these two are left as the caller set them.
    HRESULT Selftest(VARIANT_BOOL* pvtbSuccess) override;
    HRESULT GetFirmwareLevel(BSTR* pbsFirmwareLevel) override;
    // "0": no options installed.
    HRESULT GetDeviceOptions(BSTR* pbsDeviceOptions) override;
};
