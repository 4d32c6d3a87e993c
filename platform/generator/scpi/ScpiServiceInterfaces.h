#pragma once
// The SCPI parser service: the engine a component aggregates to register its command tree
// (IBTScpiParserRegistration, IBTScpiHelpText), and the management service "ScpiParserManagement" at the
// root's interface registry, with its error queue, the instrument identification and the client contexts
// through which front ends pass program messages. Methods stand in slot order.

#include "com/Bstr.h"
#include "com/Unknown.h"
#include "generator/scpi/ScpiInterfaces.h"

struct ScpiProgramUnit;
struct IBTScpiClientContext;

struct IBTScpiParserRegistration : IUnknown {
    // Takes the command tree: uTableSize bytes of 40-byte node records (ScpiNodeTable.h), copied, and the
    // handler the recognised commands go to. iReserved: 0. E_INVALIDARG for a table that is not a whole
    // number of records or whose links or group sizes do not hold; a registration made before stays.
    // The handler is kept while registered; when it is the aggregating object itself it is not counted.
    virtual HRESULT RegisterCommandTree(LONG iReserved, BSTR bsName, ULONG uTableSize, const BYTE* pNodeTable,
                                        IBTScpiCommandHandler* pHandler) = 0;
    // Drops the tree, the handler and the help texts; S_FALSE when nothing was registered.
    virtual HRESULT UnregisterCommandTree() = 0;
    virtual HRESULT GetParserName(BSTR* pbsName) = 0;
    // Executes one program message unit of the service against the tree: S_OK when the header is in the
    // tree (*plScpiError: 0 when the handler was called, else the error found before calling it),
    // S_FALSE when it is not (*plScpiError -113).
    virtual HRESULT ExecuteUnit(const ScpiProgramUnit* pUnit, IBTScpiOutputBuffer* pOutput, LONG* plScpiError) = 0;

protected:
    ~IBTScpiParserRegistration() = default;
};

struct IBTScpiHelpText : IUnknown {
    virtual HRESULT GetHeaderCount(ULONG* puCount) = 0;
    // E_INVALIDARG for an index out of range.
    virtual HRESULT GetHeaderLine(ULONG uIndex, BSTR* pbsLine) = 0;
    virtual HRESULT GetSyntaxLine(ULONG uIndex, BSTR* pbsLine) = 0;
    // Keeps copies of both tables (header lines, syntax lines indexed by command id).
    virtual HRESULT SetHelpTexts(ULONG uHeaderCount, BSTR* pHeaderLines, ULONG uSyntaxCount, BSTR* pSyntaxLines) = 0;

protected:
    ~IBTScpiHelpText() = default;
};

// The service itself; it also answers IBTObjectRegistration, where parsers register their
// IBTScpiParserRegistration.
struct IBTScpiParserManagement : IUnknown {
    // A new client context (one reference for the caller): one input stream of program messages and its
    // responses, sharing the instrument's error queue and status with every other context.
    virtual HRESULT CreateClientContext(IBTScpiClientContext** ppContext) = 0;
    // A front end's client has taken control of the instrument, or the last one has gone: passed to the
    // registered device handler, never while a message executes. S_FALSE when no handler is registered.
    virtual HRESULT GotoRemote() = 0;
    virtual HRESULT GotoLocal() = 0;

protected:
    ~IBTScpiParserManagement() = default;
};

struct IBTScpiErrorQueue : IUnknown {
    // Queues the error or event with its standard text and, after ';', bsDevDepInfo; 0 is ignored.
    virtual HRESULT ReportError(LONG lCode, BSTR bsDevDepInfo) = 0;

protected:
    ~IBTScpiErrorQueue() = default;
};

struct IBTScpiIdentification : IUnknown {
    // The answer of *IDN?.
    virtual HRESULT SetIdentification(BSTR bsIdentification) = 0;

protected:
    ~IBTScpiIdentification() = default;
};

struct IBTScpiClientContext : IUnknown {
    // Takes bytes of program messages; the messages still waiting from Queue run first, then each message
    // complete with its line feed is executed at once.
    virtual HRESULT Input(ULONG uLength, const BYTE* pData) = 0;
    // Bytes of responses waiting to be read.
    virtual HRESULT GetResponseLength(ULONG* puLength) = 0;
    // Takes up to uMax waiting bytes.
    virtual HRESULT ReadResponse(ULONG uMax, BYTE* pBuffer, ULONG* puRead) = 0;
    // For a front end that serves several clients in turns: takes bytes of program messages and keeps each
    // complete message waiting instead of executing it. *puWaiting (may be null): the messages now waiting.
    virtual HRESULT Queue(ULONG uLength, const BYTE* pData, ULONG* puWaiting) = 0;
    // Executes the first waiting message as a whole (a message dropped as too long reports its error here,
    // in its place); S_FALSE when none waits. *puWaiting (may be null): the messages still waiting.
    virtual HRESULT ExecuteNext(ULONG* puWaiting) = 0;

protected:
    ~IBTScpiClientContext() = default;
};

inline constexpr CLSID CLSID_BtScpiParserEngine = com::guid("{1FD9AE31-149C-11D6-AB0E-00B0D06442AD}");

inline constexpr IID IID_IBTScpiParserRegistration = com::guid("{2DA13FE3-09BA-11D6-AAF8-00B0D06442AD}");
inline constexpr IID IID_IBTScpiHelpText = com::guid("{FDA538F3-09A3-11D6-AAF8-00B0D06442AD}");
inline constexpr IID IID_IBTScpiParserManagement = com::guid("{5FB5C3B3-13CA-11D6-AB0B-00B0D06442AD}");
inline constexpr IID IID_IBTScpiErrorQueue = com::guid("{D9E14073-09A5-11D6-AAF8-00B0D06442AD}");
inline constexpr IID IID_IBTScpiIdentification = com::guid("{69811B31-39E2-40D0-AB0D-E11F8079F7C3}");
inline constexpr IID IID_IBTScpiClientContext = com::guid("{8C83C8E5-3022-49F6-B02A-04B0E4D6CE06}");

// Further interfaces of the management service that components fetch and hold; they carry no methods
// beyond IUnknown here.
inline constexpr IID kScpiServiceReservedIids[] = {
    com::guid("{2223E157-09A4-11D6-AAF8-00B0D06442AD}"), com::guid("{E42F4538-4B91-11D6-AB4F-00B0D06442AD}"),
    com::guid("{E42F453A-4B91-11D6-AB4F-00B0D06442AD}"), com::guid("{84D95E23-09B9-11D6-AAF8-00B0D06442AD}"),
    com::guid("{D3EBABA3-BA4C-11D6-ABD1-00B0D06442AD}"), com::guid("{482BCF9A-DF16-4854-8ABA-33F30FB0ED74}"),
    com::guid("{32AFDC44-4D24-4AF2-A26E-67BB5AE594CB}"),
};

// The name the service is registered under at the root.
inline constexpr const char* kScpiParserManagementName = "ScpiParserManagement";
