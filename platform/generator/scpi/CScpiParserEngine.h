#pragma once
// The SCPI parser engine (class CLSID_BtScpiParserEngine): the platform object a component aggregates to
// take part in remote control. The component registers its command tree, its command handler and its help
// texts here and files the engine's IBTScpiParserRegistration with the management service; the service
// then executes every unit whose header lies in the tree through ExecuteUnit, which calls the handler.
//
// The engine answers IBTComponentManagement on its own IUnknown (the component drives its life cycle with
// the platform's default hooks); Disconnect drops the registration, as the component deactivates.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "com/Aggregation.h"
#include "generator/CBComponentManagement.h"
#include "generator/CEComponentManagement.h"
#include "generator/scpi/CScpiCommandTree.h"
#include "generator/scpi/ScpiServiceInterfaces.h"

class CScpiParserEngine final : public CEComponentManagement<CBComponentManagement>,
                                public IBTScpiParserRegistration,
                                public IBTScpiHelpText,
                                public com::Aggregatable {
public:
    // Made by the class factory (com::createAggregatable); pOuter: the aggregating component or null.
    explicit CScpiParserEngine(IUnknown* pOuter);
    ~CScpiParserEngine() override;

    COM_DELEGATING_UNKNOWN_METHODS()

    HRESULT RegisterCommandTree(LONG iReserved, BSTR bsName, ULONG uTableSize, const BYTE* pNodeTable,
                                IBTScpiCommandHandler* pHandler) override;
    HRESULT UnregisterCommandTree() override;
    HRESULT GetParserName(BSTR* pbsName) override;
    HRESULT ExecuteUnit(const ScpiProgramUnit* pUnit, IBTScpiOutputBuffer* pOutput, LONG* plScpiError) override;

    HRESULT GetHeaderCount(ULONG* puCount) override;
    HRESULT GetHeaderLine(ULONG uIndex, BSTR* pbsLine) override;
    HRESULT GetSyntaxLine(ULONG uIndex, BSTR* pbsLine) override;
    HRESULT SetHelpTexts(ULONG uHeaderCount, BSTR* pHeaderLines, ULONG uSyntaxCount, BSTR* pSyntaxLines) override;

    HRESULT DoDisconnect() override;

    // Bounds of the help tables a component may hand over.
    static constexpr ULONG kMaxHelpLines = 65536;

private:
    // One registration; replaced as a whole, so that a unit being executed keeps the one it started with.
    struct Registration {
        std::string name;
        std::shared_ptr<const CScpiCommandTree> tree;
        IBTScpiCommandHandler* pHandler = nullptr;
        bool bCounted = false;  // false when the handler is the aggregating object itself
        ~Registration();
    };

    IUnknown* findOwnInterface(REFIID riid) override;
    std::shared_ptr<const Registration> current() const;
    static HRESULT copyLine(const std::vector<std::u16string>& lines, ULONG uIndex, BSTR* pbsLine);

    CObjectData m_objectData;
    mutable std::mutex m_lock;
    std::shared_ptr<const Registration> m_pRegistration;
    std::vector<std::u16string> m_headerLines;
    std::vector<std::u16string> m_syntaxLines;
};
