#pragma once
// The worker of the AV generator's hardware access: does all board work of the generator in the order
// it was posted (stop, configure, load and start, pause, still frame, continue, pixel levels, audio
// attenuation, motion). The flag handed to Configure is the simulation flag: then no board function is
// called, and every status and result is still produced.
//
// The abort flag makes the worker skip queued starts and stops a running load between two pieces; the
// owner raises it, and command 3, posted behind everything queued, lowers it again.

#include <atomic>
#include <cstdint>
#include <memory>

#include "CAudioSinusgenerator.h"
#include "CWorkerThread.h"
#include "DmaDdrRamLoader.h"

class CAVGeneratorIo;

class CAVGeneratorWorker : public CWorkerThread {
public:
    // The commands the owner posts.
    enum : LONG {
        kStopTimer = 1,
        kStartTimer = 2,
        kEndAbort = 3,
        kStop = 4,
        kPause = 5,
        kStillFrame = 6,
        kStart = 7,
        kContinue = 8,
        kApplyPixelAdjust = 9,
        kApplyAudioLevel = 10,
        kApplyMotion = 11,
    };
    static constexpr std::int32_t kInitialForceReload = 2;

    explicit CAVGeneratorWorker(CAVGeneratorIo* pOwner);
    ~CAVGeneratorWorker() override { Stop(); }

    void OnCommand(const WorkerCommand& record) override;

    void RequestAbort() { m_bAbort = true; }
    const std::atomic<bool>& AbortFlag() const { return m_bAbort; }
    std::int32_t LoaderProgress() const { return m_pLoader->Progress(); }
    void ResetLoaderProgress() { m_pLoader->ResetProgress(); }
    // Puts another loader in place of the board's one; only while the worker does not run.
    void SetLoader(std::unique_ptr<DmaDdrRamLoader> pLoader) { m_pLoader = std::move(pLoader); }
    std::int32_t GetForceReload() const { return m_iForceReload; }

private:
    bool Simulation() const { return GetFlag(); }
    void CountDown();
    void StartGenerator(bool bForce);
    void ApplyPixelAdjust();
    void ApplyAudioLevel();
    void ApplyMotion();

    CAVGeneratorIo* m_pOwner;
    std::int32_t m_iForceReload = kInitialForceReload;  // worker thread only
    std::atomic<bool> m_bAbort{false};
    std::unique_ptr<DmaDdrRamLoader> m_pLoader;
    CAudioSinusgenerator m_sine;
};
