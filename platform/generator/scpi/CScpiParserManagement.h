#pragma once
// The SCPI parser management service of one instrument, "ScpiParserManagement": the parsers registered
// with it (IBTObjectRegistration, records whose object answers IBTScpiParserRegistration), the error queue
// and status registers, the identification, and the execution of program messages for the client
// contexts. Units run one at a time, under one lock: a command handler is never called twice at once.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "generator/CBObjectRegistration.h"
#include "generator/CEObjectRegistration.h"
#include "generator/CSmartPtr.h"
#include "generator/scpi/CScpiCommandTree.h"
#include "generator/scpi/CScpiDeviceStatus.h"
#include "generator/scpi/CScpiOutputBuffer.h"
#include "generator/scpi/ScpiServiceInterfaces.h"

class CScpiParserManagement final : public IBTScpiParserManagement,
                                    public IBTScpiErrorQueue,
                                    public IBTScpiIdentification,
                                    public CEObjectRegistration<CBObjectRegistration>,
                                    public com::RefCounted {
public:
    // One reference for the caller.
    static CScpiParserManagement* Create();

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    COM_REFCOUNT_METHODS()

    HRESULT CreateClientContext(IBTScpiClientContext** ppContext) override;
    HRESULT GotoRemote() override;
    HRESULT GotoLocal() override;
    HRESULT ReportError(LONG lCode, BSTR bsDevDepInfo) override;
    HRESULT SetIdentification(BSTR bsIdentification) override;

    HRESULT DoRegisterObject(const ObjectIdentificationData* pData) override;
    HRESULT DoUnregisterObject(REFGUID guidId, LONG iFlags) override;

    // Executes one program message (without its terminator) and appends its response, if any, with the
    // terminating line feed. bMessageAvailable: the client has responses waiting unread (the start of
    // response). A response that would take more than responseRoom bytes deadlocks the client: -430 is
    // queued, response (its unread responses too) is cleared, and the rest of the message runs with its
    // responses discarded.
    void ExecuteMessage(std::string_view message, bool bMessageAvailable, std::size_t responseRoom,
                        std::string& response);

    CScpiDeviceStatus& GetStatus() { return m_status; }

    // For an instrument whose device handler resets none of its settings: *RST is then refused with this
    // reason, as an execution error, instead of being reported done. Empty: *RST goes to the handler.
    void SetResetRefusal(std::string reason);

    // Some commands set off work that goes on after them: a change of the current application, whose
    // outputs are read a second or two later. The instrument tells here whether such work is going on; the
    // service then holds each further unit until it has ended, at most kMaxSettlingWait, so that a command
    // sees what the commands before it did and *OPC? answers once they are complete. Called on the thread
    // that executes messages; an empty check removes it.
    using SettlingCheck = std::function<bool()>;
    void SetSettlingCheck(SettlingCheck check);
    static constexpr std::chrono::seconds kMaxSettlingWait{20};

    // Bytes of identification kept at most.
    static constexpr std::size_t kMaxIdentification = 1024;

private:
    struct Parser {
        GUID guidId;
        CSmartPtr<IBTScpiParserRegistration> pRegistration;
        CSmartPtr<IBTScpiDeviceHandler> pDeviceHandler;
    };
    using ParserList = std::vector<Parser>;

    CScpiParserManagement();
    ~CScpiParserManagement() override;

    std::shared_ptr<const ParserList> parsers() const;
    std::shared_ptr<const std::string> identification();
    std::shared_ptr<const std::string> resetRefusal();
    static IBTScpiDeviceHandler* deviceHandler(const ParserList& parsers);
    HRESULT changeRemoteState(HRESULT (IBTScpiDeviceHandler::*change)());
    int executeUnit(const ScpiProgramUnit& unit, const ParserList& parsers, bool bMessageAvailable,
                    std::string& unitResponse);
    int executeTreeUnit(const ScpiProgramUnit& unit, const ParserList& parsers, std::string& unitResponse);
    void waitWhileSettling();

    CObjectData m_objectData;
    CScpiDeviceStatus m_status;
    std::shared_ptr<const CScpiCommandTree> m_pBuiltInTree;

    mutable std::mutex m_parserLock;
    std::shared_ptr<const ParserList> m_pParsers;

    std::mutex m_identificationLock;  // guards the two texts that describe the instrument
    std::shared_ptr<const std::string> m_pIdentification;
    std::shared_ptr<const std::string> m_pResetRefusal;

    std::mutex m_settlingLock;
    std::shared_ptr<const SettlingCheck> m_pSettlingCheck;

    // Held while a message executes.
    std::mutex m_executionLock;
    CSmartPtr<CScpiOutputBuffer> m_pOutput;
};
