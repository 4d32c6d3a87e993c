#pragma once
// The remote-command component on the component shell. It aggregates the platform's parser engine and,
// while activated, has its command tree registered with the parser management service, its
// identification published and its database partners bound; the engine calls it back through
// IBTScpiCommandHandler.

#include "CEScpiCommandHandler.h"
#include "CEScpiDeviceHandler.h"
#include "CIecSink.h"
#include "CScpiDeviceHandler.h"
#include "generator/CSmartObjectIdentificationData.h"
#include "generator/componentshell/CComponentShellBase.h"
#include "generator/componentshell/CEFwApplicationEventControl.h"
#include "generator/scpi/ScpiServiceInterfaces.h"

inline constexpr CLSID CLSID_BTPavexScpiParser = com::guid("{8250A3A5-4305-44D6-9B92-B15966CD704E}");

extern CCoClassData sPavexScpiParserClassData;

// The command handler's implementation: the sink takes every command.
class CPavexScpiCommandHandler : public CBScpiCommandHandler {
public:
    HRESULT Execute(ULONG udwCommandID, VARIANT_BOOL bQueryFlag, LONG* sdwSuffixes, ULONG udwParameterCount,
                    BT_SCPI_PARAMETER* pParameters, BSTR bstrDevDepInfo, IBTScpiOutputBuffer* pIOutputBuffer) override {
        return m_sink.Execute(udwCommandID, bQueryFlag, sdwSuffixes, udwParameterCount, pParameters, bstrDevDepInfo,
                              pIOutputBuffer);
    }

protected:
    CIecSink m_sink;
};

class CBTPavexScpiParser final : public CComponentShellBase<CBTPavexScpiParser, &sPavexScpiParserClassData>,
                                 public CEScpiCommandHandler<CPavexScpiCommandHandler>,
                                 public CEFwApplicationEventControl<CBFwApplicationEventControl>,
                                 public CEScpiDeviceHandler<CScpiDeviceHandler> {
public:
    CBTPavexScpiParser();
    ~CBTPavexScpiParser();

    // The shell's interfaces, the command and device handlers, and the engine's registration and help
    // texts.
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override { return ShellAddRef(); }
    ULONG Release() override { return ShellRelease(); }

    // Aggregates the parser engine; a failure raises the platform error.
    HRESULT FinalConstruct();

    // Switch the component on and off, entered without the traced wrapper, so the platform error leaves
    // them to the caller. Every failure but a missing parser service raises it; a missing service is
    // reported once and leaves the component without commands. The other steps of the application's life
    // pass the wrapper and have nothing to do here.
    HRESULT Activate() override;
    HRESULT Deactivate() override;

    bool IsActivated() const { return m_iActivated == 1; }

protected:
    std::vector<IID> ComponentInterfaceIds() override;

private:
    bool initManager();
    void registerParser();
    void bindPartners();
    void publishIdentification();
    void registerIdentification();
    void driveEngine(bool bUp);

    CSmartPtr<IUnknown> m_pEngine;
    // The nine interfaces of the parser management service; empty while it is missing.
    CSmartPtr<IUnknown> m_pServiceInterfaces[9];
    CSmartPtr<IBTScpiParserRegistration> m_pRegistration;
    CSmartPtr<IBTScpiHelpText> m_pHelpText;
    CSmartObjectIdentificationData m_identification;
    GUID m_parserId{};
    bool m_bParserRegistered = false;
    int m_iActivated = 0;
};
