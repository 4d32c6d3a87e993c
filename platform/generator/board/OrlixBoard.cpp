/*
 * Gives tests and the host their view of the simulated board, beside the driver functions that
 * work on the same object. Whatever touches the board takes the lock first and reaches the board
 * through LockedBoard while holding it. State, log and RAM bytes are handed out as copies, so
 * callers can examine them after the lock is released. The sinks' EDIDs are constants and need no
 * lock. None of these functions requires the driver to be bound.
 */
#include "OrlixBoard.h"

#include <set>

#include "CBoardCall.h"
#include "EdidBlocks.h"

namespace OrlixBoard {

namespace {

using orlix_detail::LockBoard;
using orlix_detail::LockedBoard;

// The names have to match the strings the driver functions give to CBoardCall. A new driver
// function must be added here too, or InjectFault refuses it. CCFreeBuffer is absent because it
// makes no CBoardCall and so has no point at which to fail.
const std::set<std::string>& driverFunctions() {
    static const std::set<std::string> names = {
        "CCSetAVMode", "CCAVGenStop", "CCAVGenConf", "CCAVGenStart", "CCAVGenPause", "CCAVGenWindowPlay",
        "CCAVGenSetResolutionClipping", "CCAVGenSetPixelAmplification", "CCAVGenSetAudioAllChannelsAmplification",
        "CCAVGenMotionConf", "CCGetAVGenRAMSize", "GetNPBufferPointerCC", "InitCC", "CCAVGenWriteSeek", "WriteCC",
        "SetStopCC", "CCSetHdmiConf", "CCSetAnalogConf", "CCScart_Output_Setting", "CCEnableHdcp",
        "CCSetCompositeMacrovision", "CCSetCompositeNtscPedestal", "CCSetRGBSync", "CCRefreshEdidData", "CCGetHpd",
        "CCGetVgaPlugDetect", "CCGetEdidDataString", "CCGetEdidDataDump", "CCGetVgaEdidDataString",
        "CCGetVgaEdidDataDump", "CCGetFPGAVersion", "GetBBConfigEpromBlock300", "SetBBConfigEpromBlock300"};
    return names;
}

}  // namespace

bool IsBound() { return orlix_detail::Bound(); }

void ResetBoard() {
    auto lock = LockBoard();
    orlix_detail::ReplaceBoard();
}

State GetState() {
    auto lock = LockBoard();
    return LockedBoard().Snapshot();
}

std::vector<Call> GetCallLog() {
    auto lock = LockBoard();
    const auto& log = LockedBoard().log;
    // The vector is built before the lock is released, so a driver call can't change the log
    // during the copy.
    return {log.begin(), log.end()};
}

std::vector<std::string> GetCallTexts(const std::string& function) {
    auto lock = LockBoard();
    std::vector<std::string> texts;
    for (const Call& call : LockedBoard().log) {
        if (function.empty() || call.function == function) texts.push_back(call.Text());
    }
    return texts;
}

void ClearCallLog() {
    auto lock = LockBoard();
    LockedBoard().log.clear();
}

bool ReadRam(std::uint64_t uAddress, std::uint64_t uLength, std::vector<std::uint8_t>& bytes) {
    auto lock = LockBoard();
    return LockedBoard().ram.Read(uAddress, uLength, bytes);
}

std::uint64_t RamSizeBytes() {
    auto lock = LockBoard();
    return LockedBoard().ram.Size();
}

std::size_t RamPagesInUse() {
    auto lock = LockBoard();
    return LockedBoard().ram.PagesInUse();
}

void SetSinkPlugged(Sink sink, bool bPlugged) {
    auto lock = LockBoard();
    LockedBoard().Plugged(sink) = bPlugged;
}

bool IsSinkPlugged(Sink sink) {
    auto lock = LockBoard();
    return LockedBoard().Plugged(sink);
}

// Answers for an unplugged sink too, unlike the driver's EDID functions.
std::array<std::uint8_t, 128> GetSinkEdid(Sink sink) {
    return MonitorEdid(sink);
}

std::string GetSinkEdidText(Sink sink) {
    return EdidText(GetSinkEdid(sink));
}

bool InjectFault(const std::string& function, int iCount) {
    if (driverFunctions().count(function) == 0 || iCount == 0) return false;
    auto lock = LockBoard();
    // The count replaces an earlier one rather than adding to it: 3 followed by 1 leaves one
    // failure.
    LockedBoard().faults[function] = iCount;
    return true;
}

void ClearFaults() {
    auto lock = LockBoard();
    LockedBoard().faults.clear();
}

}  // namespace OrlixBoard
