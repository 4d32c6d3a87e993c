#pragma once
// A new simulated board, bound to the driver adapter as the product's start binds it, with a 1 MiB DMA
// buffer and the AV RAM given in MiB, and an empty call log.

#include <gtest/gtest.h>

#include "generator/CSmartPtr.h"
#include "generator/DriverServices.h"
#include "generator/PavexCommon.h"
#include "generator/SettingsStore.h"
#include "generator/board/OrlixBoard.h"

inline void BindNewBoard(CSmartPtr<IBTDriverAdapterControl>& pci, const char* pszAvRamMiB = "2048") {
    {
        CBtSettings settings;
        settings.setValue(kHardwareKey + "Board/DmaBufferSize", "1");
        settings.setValue(kHardwareKey + "Board/AvRamSize", pszAvRamMiB);
        settings.sync();
    }
    PavexCommon::Reset();
    OrlixBoard::ResetBoard();
    pci.Attach(CBtDriverAdapter::Create(kPciAdapterName));
    ASSERT_EQ(PavexCommon::DoInitialize(pci), S_OK);
    OrlixBoard::ClearCallLog();
}
