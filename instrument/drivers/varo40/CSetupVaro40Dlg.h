#pragma once
// The "Instrument Settings" dialog (17020): edits the strategy's settings in place.

#include "win32/WinTypes.h"

class CWnd;
class SetupCapability;
class SetupStatus;
class ZeltVaro40;

namespace zeltvaro40 {

class CSetupVaro40Dlg {
public:
    explicit CSetupVaro40Dlg(CWnd* parent = nullptr);

    void setSetupCapability(const SetupCapability* capability) { m_capability = capability; }
    void setSetupStatus(SetupStatus* status) { m_status = status; }
    void setSensor(ZeltVaro40* sensor) { m_sensor = sensor; }

    // IDOK or IDCANCEL.
    INT_PTR DoModal();
    // Copies the edited settings into the caller's object.
    void getSetupStatus(SetupStatus& status) const;

private:
    CWnd* m_parent;
    const SetupCapability* m_capability = nullptr;
    SetupStatus* m_status = nullptr;
    ZeltVaro40* m_sensor = nullptr;
};

}  // namespace zeltvaro40
