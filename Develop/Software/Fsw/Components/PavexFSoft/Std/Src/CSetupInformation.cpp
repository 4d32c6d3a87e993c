// The instrument information the setup task writes once per activation: firmware modules and history,
// hardware table, power-on count and hardware options.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "CDbTa.h"
#include "CSetup.h"
#include "generator/KorrinCommon.h"
#include "generator/board/Orlix.h"
#include "generator/database/CDbParNumScalar.h"
#include "generator/database/CDbParStringScalar.h"
#include "win32/Module.h"

namespace {

constexpr const char* kHistoryFile = "Help/PAVEX_FW_Version_History.htm";

constexpr int kVestralVersion[4] = {2, 1, 89, 0};
// Board FPGAs as the firmware table names them, and the versions a simulated instrument shows.
constexpr std::array<const char*, 2> kFpgaNames = {"PIF FPGA VERSION", "GBB FPGA VERSION"};
constexpr int kSimulatedFpga[2][3] = {{1, 3, 5}, {2, 4, 6}};

// Also compared with the size a real board reports, so changing it alters the 2 GB row on hardware
// too.
constexpr std::uint32_t kSimulatedMemoryMb = 2048;
constexpr std::uint32_t kMemoryExtensionMb = 4096;
// Catalogue numbers of the memory extension and of the two options.
constexpr const char* kMemoryExtensionIdentNo = "2110.8006";
constexpr const char* kMemoryExtensionOrderNo = "2110.8006.02";
constexpr const char* kDecoderOrderNo = "2110.8206.02";

// The power-on count lies in the configuration word's top 14 bits.
constexpr int kCountShift = 18;
// The largest value 14 bits can hold, 16383.
constexpr std::uint32_t kCountFull = 0x3FFF;
// One count is 1 << 18, so adding it leaves the lower 18 bits of the word untouched.
constexpr std::uint32_t kOnePowerOn = 1u << kCountShift;

// One line of the hardware table. WriteHardware turns these lines into one list per column, since
// the database holds each column as a parameter of its own.
struct HardwareRow {
    std::string name, identNo, var, serialNo, ci, hwCode;
};

void WriteRows(CDbTaWrite& transaction, const char* pszPath, std::vector<std::string> rows) {
    transaction->Write(pszPath, CParValue(std::move(rows)), 0);
}

// A format with only three conversions ignores d, which is how the FPGA versions get their fixed
// ".00" ending. Text beyond 31 characters would be cut off.
std::string Version(const char* pszFormat, int a, int b, int c, int d = 0) {
    char text[32];
    std::snprintf(text, sizeof text, pszFormat, a, b, c, d);
    return text;
}

}  // namespace

// No separator is put in between, so programFolder() has to end with one.
std::string CSetup::HistoryPath() { return programFolder() + kHistoryFile; }

bool CSetup::ReadHistory(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    // Cleared only once the file is open; after a failed open the caller's text is unchanged.
    text.clear();
    std::array<char, kHistoryPiece> piece;
    // The last, short read sets the stream's fail state but still delivers bytes, so gcount
    // decides and not the stream. A file of 20000 bytes gives 16384, then 3616, then 0, which ends
    // the loop.
    while (text.size() < kMaxHistoryBytes && file.read(piece.data(), piece.size()).gcount() > 0) {
        text.append(piece.data(), static_cast<std::size_t>(file.gcount()));
    }
    // The limit is 64 full pieces exactly, so this cut matters only if one of the two constants
    // changes.
    if (text.size() > kMaxHistoryBytes)
        text.resize(kMaxHistoryBytes);
    return true;
}

void CSetup::WriteInformation(CDbTaWrite& transaction) {
    const bool bSimulation = KorrinCommon::IsSimulation();
    WriteFirmware(transaction, bSimulation);
    // Comes before WriteOptions, which needs the memory size to decide on the extension.
    const std::uint32_t iMemoryMb = WriteHardware(transaction, bSimulation);
    WritePowerOnCount(transaction, bSimulation);
    WriteOptions(transaction, iMemoryMb);
}

void CSetup::WriteFirmware(CDbTaWrite& transaction, bool bSimulation) {
    std::string history;
    // Without a readable history file the parameter is not written at all.
    if (ReadHistory(HistoryPath(), history))
        CDbParStringScalar(transaction, CBtString("Setup:InfoFirmware:HistoryData"), 0).SetVal(history.c_str());

    // Modules and versions are parallel lists: entry i of one belongs to entry i of the other, so
    // both must grow together.
    std::vector<std::string> modules = {"Brantel PAVEX BASE SOFTWARE", "Brantel VESTRAL SOFTWARE"};
    std::vector<std::string> versions = {
        "02.00.00.00",
        Version("%02d.%02d.%02d.%02d", kVestralVersion[0], kVestralVersion[1], kVestralVersion[2], kVestralVersion[3])};
    for (int iFpga = 0; iFpga < 2; ++iFpga) {
        int iMajor = kSimulatedFpga[iFpga][0];
        int iMinor = kSimulatedFpga[iFpga][1];
        int iBuild = kSimulatedFpga[iFpga][2];
        // In simulation the board is not asked and the preset numbers stand. On hardware a result
        // of 0 skips the name as well as the version, which keeps the lists aligned.
        if (!bSimulation && CCGetFPGAVersion(iFpga, &iMajor, &iMinor, &iBuild) == 0)
            continue;
        modules.emplace_back(kFpgaNames[static_cast<std::size_t>(iFpga)]);
        versions.push_back(Version("%02d.%02d.%02d.00", iMajor, iMinor, iBuild));
    }
    WriteRows(transaction, "Setup:InfoFirmware:Module", std::move(modules));
    WriteRows(transaction, "Setup:InfoFirmware:Version", std::move(versions));
}

std::uint32_t CSetup::WriteHardware(CDbTaWrite& transaction, bool bSimulation) {
    CDbParStringScalar(transaction, CBtString("Setup:InfoHardware:DeviceName"), 0)
        .SetVal(KorrinCommon::GetDevice().c_str());

    const std::string stockNo = KorrinCommon::GetStockNo();
    std::vector<HardwareRow> rows;
    // The first nine characters are the ident number, the tenth is skipped and the rest is the
    // variant. A number shaped like "2110.8006.02" gives "2110.8006" and "02"; one of ten
    // characters or fewer has an empty variant.
    rows.push_back({"PAVEX", stockNo.substr(0, 9), stockNo.size() > 10 ? stockNo.substr(10) : std::string(),
                    KorrinCommon::GetSerialNo(), "00.00", "0"});

    const std::uint32_t iMemoryMb = bSimulation ? kSimulatedMemoryMb : CCGetAVGenRAMSize();
    // 2048 and 4096 have rows of their own. Another size is shown as a number, so 1024 becomes
    // "1024MB AVG RAM", and 0 adds no row.
    if (iMemoryMb == kSimulatedMemoryMb) {
        rows.push_back({"2GB AV MEMORY", "-", "-", "-", "-", "-"});
    } else if (iMemoryMb == kMemoryExtensionMb) {
        rows.push_back({"4GB AV MEMORY EXTENSION", kMemoryExtensionIdentNo, "02", "-", "00.00", "0"});
    } else if (iMemoryMb != 0) {
        rows.push_back({std::to_string(iMemoryMb) + "MB AVG RAM", "-", "-", "-", "-", "-"});
    }

    std::vector<std::string> name, identNo, var, serialNo, ci, hwCode;
    // Each row adds one string to all six lists, so they keep equal length. The strings are moved
    // out, and rows must not be used afterwards.
    for (HardwareRow& row : rows) {
        name.push_back(std::move(row.name));
        identNo.push_back(std::move(row.identNo));
        var.push_back(std::move(row.var));
        serialNo.push_back(std::move(row.serialNo));
        ci.push_back(std::move(row.ci));
        hwCode.push_back(std::move(row.hwCode));
    }
    WriteRows(transaction, "Setup:InfoHardware:Name", std::move(name));
    WriteRows(transaction, "Setup:InfoHardware:IdentNo", std::move(identNo));
    WriteRows(transaction, "Setup:InfoHardware:Var", std::move(var));
    WriteRows(transaction, "Setup:InfoHardware:SerialNo", std::move(serialNo));
    WriteRows(transaction, "Setup:InfoHardware:Ci", std::move(ci));
    WriteRows(transaction, "Setup:InfoHardware:HwCode", std::move(hwCode));
    return iMemoryMb;
}

void CSetup::WritePowerOnCount(CDbTaWrite& transaction, bool bSimulation) {
    CDbParNumScalar<long> count(transaction, CBtString("Setup:InfoHardware:PowerOnCount"), 0);
    if (bSimulation) {
        // A simulated count from 0 to 99; the configuration word is neither read nor changed.
        count.SetVal(std::rand() % 100);
        return;
    }
    std::uint32_t uWord = 0;
    // The word could not be read, so neither the word nor the shown count is written.
    if (GetBBConfigEpromBlock300(&uWord) == 0)
        return;
    // A full count stays as it is rather than wrap to 0.
    if ((uWord >> kCountShift) != kCountFull) {
        // For example 0x00040005 holds count 1 and becomes 0x00080005, count 2, with the lower
        // bits still 5.
        uWord += kOnePowerOn;
        SetBBConfigEpromBlock300(uWord);
    }
    count.SetVal(static_cast<long>(uWord >> kCountShift));
}

void CSetup::WriteOptions(CDbTaWrite& transaction, std::uint32_t iMemoryMb) {
    std::vector<std::string> type, designation, orderNo;
    // CSetup::Initialize declares this option, in simulation or when the analyzer library reports
    // a decoder.
    if (KorrinCommon::OptionInstalled(kDecoderOption)) {
        type.emplace_back("PAVEX-B30");
        designation.emplace_back("HD/SD DECODER");
        orderNo.emplace_back(kDecoderOrderNo);
    }
    // Only the 4096 MB size is an option. The 2048 MB of a simulated instrument appears in the
    // hardware table alone.
    if (iMemoryMb == kMemoryExtensionMb) {
        type.emplace_back("PAVEX-B10");
        designation.emplace_back("4GB AV MEMORY EXTENSION");
        orderNo.emplace_back(kMemoryExtensionOrderNo);
    }
    // Written even when no option was found, so the table is then given empty lists.
    WriteRows(transaction, "Setup:HardwareOptions:Type", std::move(type));
    WriteRows(transaction, "Setup:HardwareOptions:Designation", std::move(designation));
    WriteRows(transaction, "Setup:HardwareOptions:OrderNo", std::move(orderNo));
}
