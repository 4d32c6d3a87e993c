#pragma once
// The setup task on its shipped database, as the component drives it: linked with a partner under the
// partner's object id, activated with the database's controls, its own notifications handed to
// OnNotification. Its thread's time-out is held back (INFINITE); tests call OnTimer themselves. Every test
// runs on the manual clock with a private PAVEX_HOME and the platform's simulation flag as it chooses.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "BoundBoard.h"
#include "CSetup.h"
#include "GeneratorDatabase.h"
#include "TempHome.h"
#include "generator/KorrinCommon.h"
#include "generator/Linkage.h"
#include "generator/ObjectData.h"
#include "generator/PavexCommon.h"
#include "generator/SettingsStore.h"
#include "generator/Tsrelocommon.h"
#include "generator/board/OrlixBoard.h"
#include "win32/Clock.h"
#include "win32/IpHelper.h"
#include "win32/Module.h"

inline CSmartPtr<IBTDatabaseGroupNavigation> LoadSetupDatabase() {
    std::string error;
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    navigation.Attach(CParameterDatabase::Load(SETUP_DESCRIPTION, error));
    EXPECT_NE(navigation, nullptr) << error;
    return navigation;
}

inline std::vector<std::string> Rows(const CParValue& value) {
    const auto* rows = std::get_if<std::vector<std::string>>(&value);
    return rows != nullptr ? *rows : std::vector<std::string>{"<not an array>"};
}

inline std::string Text(const CParValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : "<not a text>";
}

class SetupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setProgramFamily(ProgramFamily::Pavex);
        setNetworkAdapterSource([] { return std::vector<NetworkAdapter>{}; });
    }
    void TearDown() override {
        StopTask();
        setNetworkAdapterSource({});
        setProgramFamily(ProgramFamily::Lumetra);
        PavexCommon::Reset();
        Tsrelocommon::Reset();
        KorrinCommon::Reset();
        OrlixBoard::ResetBoard();
    }

    // The platform in or out of simulation; out of it, a simulated board of that much AV RAM is bound.
    void UsePlatform(bool bSimulation, const char* pszAvRamMiB = "2048",
                     const std::vector<std::pair<QString, QVariant>>& settings = {}) {
        {
            CBtSettings store;
            store.setValue(kHardwareKey + "Simulation", bSimulation);
            for (const auto& [key, value] : settings)
                store.setValue(kHardwareKey + key, value);
            store.sync();
        }
        KorrinCommon::Reset();
        if (!bSimulation)
            BindNewBoard(m_pci, pszAvRamMiB);
    }

    // Creates, initialises and activates the task; without a partner, Activate is left to the test.
    void StartTask(bool bLinkPartner = true, bool bActivate = true) {
        m_database = LoadSetupDatabase();
        ASSERT_NE(m_database, nullptr);
        m_linkage.Attach(CBtLinkage::Create());
        if (bLinkPartner)
            m_linkage->SetPartner(CSetup::kPartnerGuid, m_database);
        m_objectData.SetReferences(m_linkage, nullptr, nullptr, 0, nullptr);
        m_pTask = new CSetup;
        m_pTask->AddRef();
        m_pTask->SetObjectDataReference(&m_objectReference);
        m_pTask->SetTimeout(INFINITE);
        m_bForward = true;
        m_toTask.Attach(new ForwardingSink([this](TaNotificationData* pData) {
            if (m_bForward)
                m_pTask->OnNotification(pData);
        }));
        Database()->Advise(m_toTask, CSetup::kTaskKey);
        m_pTask->Initialize(0);
        if (bActivate)
            Activate();
    }
    void Activate() { m_pTask->ActivateTask(Database()->ReadControl(), Database()->WriteControl()); }
    void StopTask() {
        if (m_pTask == nullptr)
            return;
        m_bForward = false;
        Flush();
        Database()->Unadvise(CSetup::kTaskKey);
        m_pTask->DeactivateTask();
        m_pTask->Uninitialize();
        m_pTask->Release();
        m_pTask = nullptr;
        m_toTask = nullptr;
        m_objectData.ReleaseReferences();
        m_linkage = nullptr;  // it holds the database as the partner
        m_database = nullptr;
    }

    CParameterDatabase* Database() { return m_database->GetDatabase(); }
    CParValue Value(const std::string& path) { return ReadValue(m_database, path); }
    void Write(const std::vector<std::pair<std::string, CParValue>>& values) {
        Commit(Database()->WriteControl(), values);
    }
    // Returns when every notification committed so far has reached the task.
    void Flush() { Write({{"Setup:InfoHardware:DeviceName", Value("Setup:InfoHardware:DeviceName")}}); }

    testing_support::TempHome m_home{"pavex-setup"};
    win32::ManualClock m_clock{5000};
    win32::ScopedClock m_useClock{m_clock};
    CSmartPtr<IBTDriverAdapterControl> m_pci;
    CSmartPtr<IBTDatabaseGroupNavigation> m_database;
    CSmartPtr<IBTLinkage> m_linkage;
    CObjectData m_objectData;
    CObjectDataReferenceBase m_objectReference{&m_objectData};
    CSmartPtr<ForwardingSink> m_toTask;
    std::atomic<bool> m_bForward{false};
    CSetup* m_pTask = nullptr;
};
