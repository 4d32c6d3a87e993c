#pragma once
// The hardware side of the AV generator. The application stores what to play here (play settings,
// video and audio of the file, the generator configuration, pixel levels, audio level, motion) and
// selects a play mode; the worker does the board work in order and reports result, command status,
// loading progress and current frame back, each with a flag that stays set until the application takes
// it. The object also owns the output interfaces, whose configurations go to the board with a start.
//
// One critical section guards every member; it is never held across a board call or a load.

#include <cstdint>

#include "AvAudioRecord.h"
#include "AvVideoRecord.h"
#include "BoardConfigs.h"
#include "CAVGeneratorWorker.h"
#include "CInterfaceSettingsIo.h"
#include "GeneratorValueRecords.h"
#include "MotionRecord.h"
#include "SectionLock.h"

class CAVGeneratorIo {
public:
    static constexpr std::uint64_t kDefaultAvRamSize = 2147483648ULL;  // 2 GiB until the board tells
    static constexpr std::int32_t kNoProgress = -1;
    // Command status.
    enum : std::int32_t { kStopped = 0, kPaused = 1, kRunning = 2, kLoading = 3 };

    struct Status {
        std::int32_t value;
        bool changed;
    };

    CAVGeneratorIo();
    ~CAVGeneratorIo();
    CAVGeneratorIo(const CAVGeneratorIo&) = delete;
    CAVGeneratorIo& operator=(const CAVGeneratorIo&) = delete;

    // Reads the AV RAM size from the board (unless in simulation) and starts the interfaces and the worker.
    void Start(LONG iValue, bool bSimulation);
    // Ends the worker and the interfaces; the status returns to stopped without a load.
    void Stop();
    // Marks everything changed so that the next start loads and configures all of it; enables the outputs.
    void Activate();
    void Deactivate();

    // Skips every start queued so far and stops a running load at its next piece.
    void AbortLoad();
    // 0 stop; 1 start (bFlag: continue after a pause); 2 pause (bFlag: show the requested frame still).
    void SetPlayMode(int iMode, bool bFlag);

    void SetPlaySettings(const PlayFileRecord* pSettings);
    void GetPlaySettings(PlayFileRecord* pSettings);
    void SetVideo(const AvVideoRecord* pSettings);
    void SetAudio(const AvAudioRecord* pSettings);
    void TakeVideo(AvVideoRecord* pSettings);
    void TakeAudio(AvAudioRecord* pSettings);
    bool IsVideoChanged();
    bool IsAudioChanged();
    void MarkVideoChanged(bool bFlag);
    void MarkAudioChanged(bool bFlag);
    void SetGeneratorConfig(const GeneratorConfig* pConfiguration);
    void GetGeneratorConfig(GeneratorConfig* pConfiguration);
    void SetPixelAdjust(const PixelAdjustRecord* pSettings);
    void SetAudioLevel(const AudioLevelRecord* pSettings);
    void SetMotion(const MotionRecord* pSettings);
    void GetPixelAdjust(PixelAdjustRecord* pSettings);
    void GetAudioLevel(AudioLevelRecord* pSettings);
    void GetMotion(MotionRecord* pSettings);

    void SetResult(std::int32_t iResult);
    void SetCommandStatus(std::int32_t iStatus);
    void SetProgress(std::int32_t iProgress);
    void SetCurrentFrame(std::int32_t iFrame);
    Status TakeResult();
    Status TakeCommandStatus();
    // While a load is in progress, the loader's percentage.
    Status TakeProgress();
    Status TakeCurrentFrame();

    std::uint64_t GetAvRamSize();
    CInterfaceSettingsIo& GetInterfaces() { return m_interfaces; }
    CAVGeneratorWorker& GetWorker() { return m_worker; }

private:
    // With m_lock held.
    void takeBoardRamSize();
    static Status Take(Status& stored);
    static void Store(Status& stored, std::int32_t iValue);

    CSection m_lock;
    Status m_result{0, false};
    Status m_commandStatus{kStopped, false};
    Status m_progress{kNoProgress, false};
    Status m_currentFrame{1, false};
    PlayFileRecord m_playSettings;
    AvVideoRecord m_video;
    AvAudioRecord m_audio;
    GeneratorConfig m_generatorConfig;
    PixelAdjustRecord m_pixelAdjust;
    AudioLevelRecord m_audioLevel;
    MotionRecord m_motion;
    std::uint64_t m_uAvRamSize = kDefaultAvRamSize;
    bool m_bAskBoardForRamSize = false;
    CInterfaceSettingsIo m_interfaces;
    CAVGeneratorWorker m_worker;
};
