#pragma once
// The generator control component. Connect finds the platform services it needs (the interface
// registration, the optional info manager with its view, the driver adapter "Pci"), creates the three
// application tasks, starts the product's services on the adapter and publishes IBTFSoftCommand under
// that name; Disconnect undoes it in reverse. The logical instrument's update events become the command
// interface's update phases once the system has started.

#include "CPavexCommand.h"
#include "ModuleLock.h"
#include "generator/ServiceInterfaces.h"
#include "generator/componentshell/CComponentShellBase.h"
#include "generator/componentshell/CELogicalInstrumentEventControl.h"

inline constexpr CLSID CLSID_BTPavexFSoft = com::guid("{634A2F33-91CB-46F3-97E8-7187A06DE873}");
inline constexpr GUID CATID_PavexFSoft = com::guid("{F207D0F3-AC14-11D5-9AA6-00C04F306F62}");
inline constexpr GUID LIBID_PavexFSoft = com::guid("{8A397813-AF9C-40FC-8E41-0A3365EE36C9}");
// The parent the component registers with while it operates.
inline constexpr IID IID_PavexFSoftParent = com::guid("{39A56C61-7B4A-11D5-B33A-00C04F306F7E}");
inline constexpr const char* kPavexFSoftProgId = "BrantelSoftwarePlatform.BTPavexFSoft.1";
inline constexpr const char* kPavexFSoftVersionIndependentProgId = "BrantelSoftwarePlatform.BTPavexFSoft";

extern CCoClassData sPavexFSoftClassData;

class CBTPavexFSoft final : public CComponentShellBase<CBTPavexFSoft, &sPavexFSoftClassData>,
                            public CEFSoftCommand<CPavexCommand>,
                            public CELogicalInstrumentEventControl<CBLogicalInstrumentEventControl> {
public:
    BT_COMPONENT_SHELL_IUNKNOWN({IID_IBTFSoftCommand, static_cast<IBTFSoftCommand*>(this)},
                                {IID_IBTLogicalInstrumentEventControl,
                                 static_cast<IBTLogicalInstrumentEventControl*>(this)})

    CBTPavexFSoft() = default;
    ~CBTPavexFSoft() override;

    HRESULT FinalConstruct();

    HRESULT DoInitializeOperation() override;
    HRESULT DoReleaseOperation() override;
    HRESULT DoConnect() override;
    HRESULT DoDisconnect() override;

    void DoStartUpdate() override;
    void DoFinishUpdate() override;

    bool IsSystemStarted() const { return m_bSystemStarted; }

private:
    // The parent offering IID_PavexFSoftParent, or null.
    CSmartPtr<IUnknown> searchParent();
    void findInfoView(IBTInterfaceRegistration& registration);
    CSmartPtr<IBTDriverAdapterControl> findPciAdapter(IBTInterfaceRegistration& registration);

    pavexfsoft::CModuleLock m_moduleLock;
    CSmartPtr<IBTInfoManagement> m_pInfoManager;
    CSmartPtr<IBTInfoAccess> m_pInfoAccess;
    CSmartPtr<IUnknown> m_pView;
    CSmartPtr<IBTInfoViewConfiguration> m_pViewConfig;
    bool m_bSystemStarted = false;
};
