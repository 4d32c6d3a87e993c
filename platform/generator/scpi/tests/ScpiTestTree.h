#pragma once
// A small command tree in the node-table format, with a node of every flag the service knows, and the
// helper that writes node records as the table's bytes.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "win32/WinTypes.h"

namespace scpitest {

struct NodeRecord {
    const char* name;
    std::int32_t f0, f1, f2, f3, f4, f5;
};

// 40 bytes a record: the name zero-padded to 16 bytes, then the six fields little-endian.
std::vector<BYTE> NodeTableBytes(std::initializer_list<NodeRecord> records);

// The test tree (records and their meaning in ScpiTestTree.cpp):
//   MEASure:VOLTage?                      q 60           flags 16
//   MEASure:STATus[:STATe]?               q 61           flags 20 / 16
//   MEASure:STATus:INFO{n}?               q 62           flags 24
//   SOURce:FREQuency[?] <num> [HZ]        q 63, s 0      flags 48
//   SOURce:MODE[?] FAST|SLOW              q 64, s 1      flags 48
//   SOURce:LABel[?] <string>              q 65, s 2      flags 48
//   SOURce:OUTPut[?] <bool>               q 66, s 3      flags 52 (a command with children)
//   SOURce:OUTPut:DELay[?] <num> [S]      q 67, s 4      flags 48
//   SOURce:CHannel{n}[?] <num>            q 69, s 6      flags 56
//   SOURce:RESet                          id 70          flags 192
//   DIAGnostic[:SERVice]:EEPRom[:DATA][?] GBB|HDD,<num>[,<block>]   q 68, s 5   flags 52 / 48
const std::vector<BYTE>& TestTreeBytes();

}  // namespace scpitest
