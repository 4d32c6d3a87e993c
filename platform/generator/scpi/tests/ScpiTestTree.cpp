#include "ScpiTestTree.h"

#include <algorithm>
#include <cstring>

namespace scpitest {

std::vector<BYTE> NodeTableBytes(std::initializer_list<NodeRecord> records) {
    std::vector<BYTE> bytes;
    for (const NodeRecord& record : records) {
        BYTE name[16] = {};
        std::memcpy(name, record.name, std::min<std::size_t>(std::strlen(record.name), sizeof name));
        bytes.insert(bytes.end(), name, name + sizeof name);
        for (std::int32_t field : {record.f0, record.f1, record.f2, record.f3, record.f4, record.f5}) {
            const auto value = static_cast<std::uint32_t>(field);
            for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<BYTE>(value >> shift));
        }
    }
    return bytes;
}

const std::vector<BYTE>& TestTreeBytes() {
    constexpr std::int32_t kNumber = 118530, kCharacter = 2, kString = 131072, kBlock = 12288;
    static const std::vector<BYTE> bytes = NodeTableBytes({
        // header nodes: name, query id, setting id, first child, group size, first descriptor, flags
        {"MEASure", -1, -1, 3, 3, 0, 4},        // 0: the roots, a group of three
        {"SOURce", -1, -1, 5, 0, 0, 4},         // 1
        {"DIAGnostic", -1, -1, 11, 0, 0, 4},    // 2
        {"VOLTage", 60, -1, 0, 2, 0, 16},       // 3: MEASure's children
        {"STATus", -1, -1, 12, 0, 0, 20},       // 4
        {"FREQuency", 63, 0, 0, 6, 17, 48},     // 5: SOURce's children
        {"MODE", 64, 1, 0, 0, 18, 48},          // 6
        {"LABel", 65, 2, 0, 0, 19, 48},         // 7
        {"OUTPut", 66, 3, 14, 0, 20, 52},       // 8
        {"CHannel", 69, 6, 0, 0, 21, 56},       // 9
        {"RESet", 70, -1, 0, 0, 0, 192},        // 10
        {"[SERVice]", -1, -1, 15, 1, 0, 4},     // 11: DIAGnostic's child
        {"[STATe]", 61, -1, 0, 2, 0, 16},       // 12: STATus's children
        {"INFO", 62, -1, 0, 0, 0, 24},          // 13
        {"DELay", 67, 4, 0, 1, 22, 48},         // 14: OUTPut's child
        {"EEPRom", -1, -1, 16, 1, 23, 52},      // 15: [SERVice]'s child
        {"[DATA]", 68, 5, 0, 1, 23, 48},        // 16: EEPRom's child
        // descriptors: type bits, default unit, may end here, mnemonic group, next, 1
        {"D_FREQ", kNumber, 26, 1, 33, 0, 1},   // 17: HZ family, UP..DEFault
        {"D_MODE", kCharacter, 0, 1, 38, 0, 1}, // 18: FAST, SLOW
        {"D_LABEL", kString, 0, 1, 0, 0, 1},    // 19
        {"D_BOOL", kNumber, 0, 1, 40, 0, 1},    // 20: ON, OFF
        {"D_CHAN", kNumber, 0, 1, 33, 0, 1},    // 21
        {"D_DELAY", kNumber, 30, 1, 33, 0, 1},  // 22: S family
        {"D_EE", kCharacter, 0, 0, 42, 24, 1},  // 23: GBB, HDD; the list goes on
        {"D_EE_1", kNumber, 0, 1, 33, 25, 1},   // 24
        {"D_EE_2", kBlock, 0, 1, 0, 25, 1},     // 25: the last of the chain
        // units: name, id, family size on the first
        {"HZ", 10, 4, 0, 0, 0, 0},              // 26
        {"KHZ", 11, 0, 0, 0, 0, 0},             // 27
        {"MHZ", 12, 0, 0, 0, 0, 0},             // 28
        {"GHZ", 13, 0, 0, 0, 0, 0},             // 29
        {"S", 19, 3, 0, 0, 0, 0},               // 30
        {"MS", 20, 0, 0, 0, 0, 0},              // 31
        {"US", 21, 0, 0, 0, 0, 0},              // 32
        // mnemonics: name, id, group size on the first
        {"UP", 4, 5, 0, 0, 0, 0},               // 33
        {"DOWN", 5, 0, 0, 0, 0, 0},             // 34
        {"MINimum", 6, 0, 0, 0, 0, 0},          // 35
        {"MAXimum", 7, 0, 0, 0, 0, 0},          // 36
        {"DEFault", 8, 0, 0, 0, 0, 0},          // 37
        {"FAST", 60, 2, 0, 0, 0, 0},            // 38
        {"SLOW", 61, 0, 0, 0, 0, 0},            // 39
        {"ON", 21, 2, 0, 0, 0, 0},              // 40
        {"OFF", 22, 0, 0, 0, 0, 0},             // 41
        {"GBB", 50, 2, 0, 0, 0, 0},             // 42
        {"HDD", 51, 0, 0, 0, 0, 0},             // 43
    });
    return bytes;
}

}  // namespace scpitest
