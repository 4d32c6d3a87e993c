#pragma once
// The analyzer front end between the AV player and the transport-stream analyzer library: it keeps the
// service tree of what is played, drives the library's AV decoder and passes play commands to the
// play-control partner. Library and partner work runs on the analyzer's worker thread; the player's threads
// only copy records in and out under the locks.

#include <cstdint>
#include <string>

#include "AnalyzerDecoding.h"
#include "CAnalyzerWorker.h"
#include "CXpAnalyzerLibrary.h"
#include "DecoderInformation.h"
#include "DecoderRecords.h"
#include "SectionLock.h"
#include "ServiceTree.h"
#include "generator/CSmartPtr.h"
#include "generator/database/DatabaseInterfaces.h"

// The player's last play command for the partner.
struct AnalyzerPlayControl {
    static constexpr std::size_t kMaxFileName = 259;

    std::string fileName;
    std::int32_t mode = 0;  // 0 stop, 1 play, 2 pause
    std::int32_t standard = 0;
    std::int32_t packetLengthCode = 0;
    std::int32_t serial = 1;
};

class CAnalyzer {
public:
    static constexpr std::int32_t kNoChannel = -1;
    static constexpr std::int32_t kFileWithDescription = 1;
    static constexpr std::uint32_t kStatusHoldTicks = 200;

    CAnalyzer();
    virtual ~CAnalyzer();
    CAnalyzer(const CAnalyzer&) = delete;
    CAnalyzer& operator=(const CAnalyzer&) = delete;

    void Initialize(std::int32_t parameter, bool simulation);
    void StartWorker();
    void StopWorker();
    void Shutdown();

    void SetPartnerNavigation(IBTDatabaseGroupNavigation* pNavigation);
    void ReleasePartnerNavigation();

    // Outside 0..3 the analyzer has no channel.
    void SetChannel(std::int32_t channel);
    std::int32_t GetChannel();

    std::uint32_t GetTreeCount();
    void GetServiceTree(ServiceTree& copy);
    bool IsLiveAnalysis();

    void GetDecoderStatus(DecoderStatus* pStatus);
    void GetInfoCount(std::uint32_t* pModifiedCounter);
    void GetDecoderInfo(DecoderInformation* pInfo);
    void GetDecoderSettings(DecoderSettings* pSettings);
    void PutDecoderSettings(const DecoderSettings* pSettings);
    // 0 when an apply was posted, 1 when nothing needed one or there is no channel.
    int SetDecoderSettings(const DecoderSettings& settings);
    void StopDecoder();
    bool IsDecoderIdle(bool* pState);
    bool IsDecoderAvailable();
    void GetTimingMode(TimingMode* pMode);
    void SetTimingMode(const TimingMode& mode);
    // True when nothing was posted.
    bool ApplyDecoderSettings();

    // Mode 1: a file whose description block (of the file reader's fixed size) builds the tree; any other
    // mode: the live stream. *pAtsc tells whether the file's standard is ATSC.
    void SetFileInfo(std::int32_t mode, const char* pszName, const std::uint8_t* pDescription, std::int32_t* pAtsc);
    void StopAnalysis();
    void SetPlayControl(const AnalyzerPlayControl& record);

    std::uint32_t GetTickCount() const { return m_worker.TickCount(); }

protected:
    friend class CAnalyzerWorker;

    // Worker messages: WM_USER + 54 with a heap block {kind, argument}.
    bool Post(std::int32_t kind, std::int32_t argument);
    CXpAnalyzerLibrary& Library() { return m_library; }
    // Called on the worker thread after each message (kind 0: one that a later equal one replaced).
    virtual void OnServed(std::int32_t /*kind*/) {}
    // The 1000 ms poll; tests that drive the ticks themselves replace them.
    virtual void StartTicking() { m_worker.StartTimer(); }
    virtual void StopTicking() { m_worker.StopTimer(); }

private:
    // Worker-thread handlers.
    void Serve(std::int32_t kind, std::int32_t argument);
    void OnStart();
    void OnTick();
    void UpdateServiceTree();
    void UpdateDecoderStatus();
    void UpdateDecoderInformation();
    void OnApply();
    void OnPlayControl();

    void IncrementTreeCount();

    std::int32_t m_iChannel = 0;

    CSection m_treeLock;  // the tree, its count, name and live flag
    ServiceTree m_tree;
    bool m_bLiveAnalysis = false;
    std::uint32_t m_iTreeCount = 0;
    std::string m_treeName;

    CSection m_decoderLock;  // the decoder records and the available flag
    DecoderCommand m_command;
    DecoderSettings m_settings;
    TimingMode m_timingMode;
    DecoderInformation m_information;
    DecoderStatus m_status;
    bool m_bAvailable = false;
    CSimulatedDecoderState m_simulatedState;

    CSection m_partnerLock;  // the partner and the play-control record
    AnalyzerPlayControl m_playControl;
    CSmartPtr<IBTDatabaseGroupNavigation> m_pPartner;

    CAnalyzerWorker m_worker;
    CXpAnalyzerLibrary m_library;
};
