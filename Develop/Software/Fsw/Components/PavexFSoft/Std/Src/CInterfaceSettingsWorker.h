#pragma once
// The worker of the output interfaces: applies the settings its owner posts, in order, and polls the
// HDMI hot-plug and VGA plug-detect lines on every tick, reading a sink's EDID when it comes or goes.
// The flag handed to Configure is the simulation flag: then no board function is called, a sink counts
// as present and its EDID as empty.

#include <atomic>
#include <cstdint>

#include "CWorkerThread.h"

class CInterfaceSettingsIo;

class CInterfaceSettingsWorker : public CWorkerThread {
public:
    // Connection states of a sink.
    enum : std::int32_t { kIdle = 0, kStarting = 1, kNoSink = 2, kSinkPresent = 3 };

    // The commands the owner posts.
    enum : LONG {
        kStopPolling = 1,
        kStartPolling = 2,
        kSendConfigs = 3,
        kSendScart = 4,
        kSendHdcp = 5,
        kSendComposite = 6,
        kSendRgbSync = 7,
        kRefreshHdmiEdid = 8,
        kRefreshVgaEdid = 9,
    };

    explicit CInterfaceSettingsWorker(CInterfaceSettingsIo* pOwner) : m_pOwner(pOwner) {}
    ~CInterfaceSettingsWorker() override { Stop(); }

    void OnTick() override;
    void OnCommand(const WorkerCommand& record) override;

    std::int32_t GetHdmiState() const { return m_iHdmiState; }
    std::int32_t GetVgaState() const { return m_iVgaState; }

private:
    struct Sink;

    bool Simulation() const { return GetFlag(); }
    void Poll(const Sink& sink);
    void ReadEdid(const Sink& sink);

    CInterfaceSettingsIo* m_pOwner;
    std::atomic<std::int32_t> m_iHdmiState{kIdle};
    std::atomic<std::int32_t> m_iVgaState{kIdle};
};
