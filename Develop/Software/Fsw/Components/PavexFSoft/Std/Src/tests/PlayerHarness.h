#pragma once
// The AV player as the component drives it, on the manual clock: its own database's notifications go to
// OnNotification, those of the current application to OnForeignNotification(2099). The task's timer, the
// analyzer's ticks and the partner's player are held back; the tests run them one step at a time.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "BoundBoard.h"
#include "CBroadcastPlayer.h"
#include "CPlayControlPartner.h"
#include "DrainingAnalyzer.h"
#include "GeneratorDatabase.h"
#include "Settling.h"
#include "TempHome.h"
#include "WorkerSync.h"
#include "generator/KorrinCommon.h"
#include "generator/Linkage.h"
#include "generator/ObjectData.h"
#include "generator/PavexCommon.h"
#include "generator/SettingsStore.h"
#include "generator/board/OrlixBoard.h"
#include "generator/media/MediaFolder.h"
#include "win32/Clock.h"

namespace playertest {

using Values = std::vector<std::pair<std::string, CParValue>>;

inline std::string DataFile(const char* pszName) {
    const char* source = std::getenv("LUMETRA_TEST_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/../../../../../../../data/pavex/database/" + pszName;
}

inline CSmartPtr<IBTDatabaseGroupNavigation> LoadPlayerDatabase() {
    std::string error;
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    navigation.Attach(CParameterDatabase::Load(DataFile("AVPlayer.json"), error));
    EXPECT_NE(navigation, nullptr) << error;
    return navigation;
}

using PlayerAnalyzer = DrainingAnalyzer;

class TestPlayer : public CBroadcastPlayer {
public:
    PlayerAnalyzer& Analyzer() { return static_cast<PlayerAnalyzer&>(*GetAnalyzer()); }

protected:
    std::unique_ptr<CAnalyzer> CreateAnalyzer() override { return std::make_unique<PlayerAnalyzer>(); }
};

class PlayerHarness : public ::testing::Test {
protected:
    // Simulation as the platform has it, or the simulated board driven as real hardware; the player's
    // database holds the stored values before the player starts.
    void Start(bool bSimulation, const char* pszApplication = "AV PLAYER", const Values& stored = {}) {
        {
            CBtSettings settings;
            settings.setValue(kHardwareKey + "Simulation", bSimulation);
            settings.sync();
        }
        KorrinCommon::Reset();
        if (bSimulation) {
            PavexCommon::Reset();
            OrlixBoard::ResetBoard();
        } else {
            BindNewBoard(m_pci, "64");
        }
        m_media = BtMediaFolder();
        std::filesystem::create_directories(m_media / "streams");
        std::filesystem::create_directories(m_media / "edid");

        m_player = LoadPlayerDatabase();
        ASSERT_NE(m_player, nullptr);
        if (!stored.empty()) Write(stored);
        m_applications = CreateApplicationsDatabase("");
        ASSERT_NE(m_applications, nullptr);
        std::string error;
        // One partner for the whole test: its database's name can live only once.
        if (m_partner.Navigation() == nullptr) {
            ASSERT_TRUE(m_partner.Open(DataFile("ReadTAPlay.json"), error)) << error;
        }
        m_linkage.Attach(CBtLinkage::Create());
        m_linkage->SetPartner(CPlayControlPartner::kObjectGuid, m_partner.Navigation());
        m_objectData.SetReferences(m_linkage, nullptr, nullptr, 0, nullptr);

        m_pTask = new TestPlayer;
        m_pTask->AddRef();
        m_pTask->SetTimeout(INFINITE);
        m_pTask->SetObjectDataReference(&m_reference);
        m_bForward = true;
        m_toTask.Attach(new ForwardingSink([this](TaNotificationData* pData) {
            if (!m_bForward) return;
            const CountHandled counted(m_handled);
            m_pTask->OnNotification(pData);
        }));
        m_toTaskForeign.Attach(new ForwardingSink([this](TaNotificationData* pData) {
            if (m_bForward) m_pTask->OnForeignNotification(pData, CBroadcastPlayer::kCurrentApplicationKey);
        }));
        Database()->Advise(m_toTask, 2030);
        m_applications->GetDatabase()->Advise(m_toTaskForeign, 2099);

        m_pTask->Initialize(0);
        SwitchTo(pszApplication);
        m_pTask->ActivateTask(Database()->ReadControl(), Database()->WriteControl());
        Settle();
    }
    void TearDown() override {
        // Notifications still queued reach no task; the component stops its dispatch before it ends its tasks.
        m_bForward = false;
        if (m_player != nullptr) {
            Flush();
            Database()->Unadvise(2030);
        }
        if (m_pTask != nullptr) {
            m_pTask->DeactivateTask();
            m_pTask->Uninitialize();
        }
        if (m_applications != nullptr) m_applications->GetDatabase()->Unadvise(2099);
        if (m_pTask != nullptr) m_pTask->Release();
        m_pTask = nullptr;
        m_toTask = nullptr;
        m_toTaskForeign = nullptr;
        m_player = nullptr;
        m_applications = nullptr;
        m_objectData.ReleaseReferences();
        PavexCommon::Reset();
        KorrinCommon::Reset();
        OrlixBoard::ResetBoard();
    }

    CParameterDatabase* Database() { return m_player->GetDatabase(); }
    void Write(const Values& values) { Commit(Database()->WriteControl(), values); }
    void SwitchTo(const char* pszApplication) { SwitchApplication(m_applications, pszApplication); }
    // Returns when every notification committed so far has run: a write the player does not follow is
    // committed behind them.
    void Flush() { Commit(Database()->WriteControl(), {{"InterfaceSettings:Yc:ColorSystem", CParValue(0L)}}); }
    // The player at rest (Settling.h): every notification so far handled, what the handling and the test's
    // calls posted to the analyzer and the outputs served, and nothing more written in answer. A play
    // command the handling of a notification posts reaches the partner before the test looks at it or
    // writes it.
    void Settle() {
        const auto drain = [this] {
            m_pTask->Analyzer().Drain();
            Drain(m_pTask->GetInterfaces().GetWorker());
        };
        EXPECT_TRUE(RunUntilQuiet(drain, drain, [this] { Flush(); }, m_handled));
    }
    // One period of the task, as its thread would run it.
    void Tick() {
        m_pTask->OnTimer();
        Settle();
    }
    void Play(const char* pszFile) {
        Write({{"AVPlayer:AbsoluteFileName", CParValue(std::string(pszFile))}, {"Command", CParValue(1L)}});
        Settle();
    }
    CParValue Value(const std::string& path) { return ReadValue(m_player, path); }
    long Number(const std::string& path) { return std::get<long>(Value(path)); }
    std::string Text(const std::string& path) { return std::get<std::string>(Value(path)); }
    std::vector<std::string> List(const std::string& path) { return std::get<std::vector<std::string>>(Value(path)); }
    void WritePartner(const Values& values) { Commit(m_partner.Navigation()->GetDatabase()->WriteControl(), values); }
    CParValue PartnerValue(const std::string& path) { return ReadValue(m_partner.Navigation(), path); }

    win32::ManualClock m_clock{1000};
    win32::ScopedClock m_useClock{m_clock};
    testing_support::TempHome m_home{"pavex-avplayer"};
    CSmartPtr<IBTDriverAdapterControl> m_pci;
    std::filesystem::path m_media;
    CPlayControlPartner m_partner;
    CSmartPtr<CBtLinkage> m_linkage;
    CObjectData m_objectData;
    CObjectDataReferenceBase m_reference{&m_objectData};
    CSmartPtr<IBTDatabaseGroupNavigation> m_player;
    CSmartPtr<IBTDatabaseGroupNavigation> m_applications;
    CSmartPtr<ForwardingSink> m_toTask;
    CSmartPtr<ForwardingSink> m_toTaskForeign;
    TestPlayer* m_pTask = nullptr;
    std::atomic<bool> m_bForward{false};
    std::atomic<int> m_handled{0};
};

}  // namespace playertest
