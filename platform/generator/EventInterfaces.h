#pragma once
// The interfaces through which the platform and other components reach a generator component besides its
// shell and the database's notification sinks: PCI interrupts, the logical-instrument events and
// PavexFSoft's command interface. Methods stand in slot order.

#include "com/Bstr.h"
#include "com/Unknown.h"

struct IBTTransactionControl;
struct TaNotificationData;

struct IBTPciInterruptCallback : IUnknown {
    virtual HRESULT ServiceInterrupt(ULONG iInterruptSource, ULONG iInterruptData) = 0;

protected:
    ~IBTPciInterruptCallback() = default;
};

// A server of the logical-instrument events.
struct BT_SERVER_ID {
    GUID guidId;
    LONG iIndex;
};

// The 42 methods of IBTLogicalInstrumentEventControl in slot order, by argument form: X0 none, XS a BSTR
// context name, XP a pointer to a server id, X2 two 32-bit values. Each user expands the list with its
// own four macros, so the order is written once.
#define BT_LOGICAL_INSTRUMENT_EVENT_METHODS(X0, XS, XP, X2)                                                     \
    X0(Resume) X0(ResumeSingleShot) X0(Suspend) X0(Finish) X0(SetClientData) X0(SaveClientData)                \
    X0(StartAsServer) X0(StartAsClient) X0(Show) X0(Hide) X0(Activate) X0(ActivateNoFocus) X0(Deactivate)      \
    X0(Focus) X0(Defocus) X0(ShowWithFocus) X0(ShowNoFocus) X0(Sleep) X0(GoToLocal) X0(GoToRemote)             \
    X0(GoToRemoteWithView) X0(ViewOperation) X0(DisableOperation) X0(Annotate) X0(UndoAnnotation)              \
    XS(StoreServerContext) XS(RestoreServerContext) XP(ReleaseOnDemandServer) XP(ReleasedServerAvailableAgain) \
    XP(UseServerShared) XP(UseServerExclusive) X2(AdjustSelectItem) X0(StartSave) X0(FinishSave)              \
    X0(StartUpdate) X0(FinishUpdate) X0(StartColdBoot) X0(FinishColdBoot) X0(Init1) X0(Init2)                \
    X0(ReleaseInit2) X0(ReleaseInit1)

#define BT_LIEC_DECLARE_0(name) virtual HRESULT name() = 0;
#define BT_LIEC_DECLARE_S(name) virtual HRESULT name(BSTR bsContextName) = 0;
#define BT_LIEC_DECLARE_P(name) virtual HRESULT name(BT_SERVER_ID* pidServerId) = 0;
#define BT_LIEC_DECLARE_2(name) virtual HRESULT name(LONG iFirst, LONG iSecond) = 0;

struct IBTLogicalInstrumentEventControl : IUnknown {
    BT_LOGICAL_INSTRUMENT_EVENT_METHODS(BT_LIEC_DECLARE_0, BT_LIEC_DECLARE_S, BT_LIEC_DECLARE_P,
                                        BT_LIEC_DECLARE_2)

protected:
    ~IBTLogicalInstrumentEventControl() = default;
};

// PavexFSoft's command interface, published under the name "IBTFSoftCommand".
struct IBTFSoftCommand : IUnknown {
    virtual HRESULT SetServerMapper(LONG iServerMapper) = 0;
    virtual HRESULT Activate(IBTTransactionControl* pReadControl, IBTTransactionControl* pWriteControl,
                             LONG iApplicationKey) = 0;
    virtual HRESULT Deactivate(LONG iApplicationKey) = 0;
    // pData may be null.
    virtual HRESULT Execute(TaNotificationData* pData, LONG iApplicationKey) = 0;
    virtual HRESULT UpdateStarted() = 0;
    virtual HRESULT UpdateFinished() = 0;
    virtual HRESULT UpdateDisplay(LONG* pBitmap, LONG iCount) = 0;
    virtual HRESULT Shutdown() = 0;

protected:
    ~IBTFSoftCommand() = default;
};

inline constexpr IID IID_IBTPciInterruptCallback = com::guid("{0A128EC8-8D17-415B-B331-8462A7CAA7B4}");
inline constexpr IID IID_IBTLogicalInstrumentEventControl = com::guid("{493971B3-6B84-11D5-B32B-00C04F306F7E}");
inline constexpr IID IID_IBTFSoftCommand = com::guid("{DC2144F5-5F45-4ADA-BAD0-AD1EF616AA91}");
