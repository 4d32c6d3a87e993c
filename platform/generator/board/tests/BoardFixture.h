#pragma once
// A fresh board in a private PAVEX_HOME, bound as the product binds it: PavexCommon started with the
// adapter "Pci". Time stands still on a manual clock until the test moves it.

#include <gtest/gtest.h>

#include "TempHome.h"
#include "generator/CSmartPtr.h"
#include "generator/DriverServices.h"
#include "generator/PavexCommon.h"
#include "generator/SettingsStore.h"
#include "generator/board/Orlix.h"
#include "generator/board/OrlixBoard.h"
#include "win32/Clock.h"

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        PavexCommon::Reset();
        OrlixBoard::ResetBoard();
        m_pci.Attach(CBtDriverAdapter::Create(kPciAdapterName));
        ASSERT_EQ(PavexCommon::DoInitialize(m_pci), S_OK);
    }
    void TearDown() override {
        PavexCommon::Reset();
        OrlixBoard::ResetBoard();
    }

    // Stores board settings and powers the board on again so that it reads them.
    static void RestartWith(const std::vector<std::pair<QString, QString>>& values) {
        {
            CBtSettings settings;
            for (const auto& [name, value] : values) settings.setValue(kHardwareKey + "Board/" + name, value);
            settings.sync();
        }
        OrlixBoard::ResetBoard();
    }

    testing_support::TempHome m_home{"pavex-board"};
    win32::ManualClock m_clock{1000};
    win32::ScopedClock m_scopedClock{m_clock};
    CSmartPtr<IBTDriverAdapterControl> m_pci;
};
