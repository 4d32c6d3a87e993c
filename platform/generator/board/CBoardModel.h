#pragma once
// One simulated board: what it was built with and everything its driver functions change. Internal to
// the board library; the driver functions reach it only through CBoardCall, under the board's lock.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "BoardSettings.h"
#include "CAvPlayModel.h"
#include "CAvRam.h"
#include "CBoardEeprom.h"
#include "CDmaEngine.h"
#include "OrlixBoard.h"

struct CBoardModel {
    CBoardModel();

    BoardSettings settings;
    CAvRam ram;
    CDmaEngine dma;
    CAvPlayModel play;
    CBoardEeprom eeprom;
    // The configuration blocks and switches; its play fields are filled only for a snapshot.
    OrlixBoard::State config;
    bool bHdmiPlugged = true;
    bool bVgaPlugged = true;
    // The latest calls only: a host polls the plug lines every second for as long as it runs.
    static constexpr std::size_t kLogLimit = 10000;
    std::deque<OrlixBoard::Call> log;
    std::map<std::string, int> faults;  // function -> calls still to fail (negative: all)

    bool& Plugged(OrlixBoard::Sink sink) { return sink == OrlixBoard::Sink::Hdmi ? bHdmiPlugged : bVgaPlugged; }

    OrlixBoard::State Snapshot() const;
};
