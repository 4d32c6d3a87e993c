#pragma once
// What the connection tests share: a private registry home, a registry writer, and a small instrument that
// answers the commands the tests send.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "TempHome.h"
#include "instrumentkit/InstrumentModel.h"
#include "instrumentkit/InstrumentSimulator.h"
#include "portavel/PortavelExceptions.h"
#include "win32/Registry.h"

namespace porttest {

// A fresh data folder for the life of the object, so the registry starts empty.
using TemporaryHome = testing_support::TempHome;

inline void writeMachineString(const char* key, const char* name, const std::string& value) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueEx(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>(value.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(handle);
}

inline void writeMachineDword(const char* key, const char* name, DWORD value) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueEx(handle, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
              ERROR_SUCCESS);
    RegCloseKey(handle);
}

// A block with every byte that a text-minded line would mangle: LF, CR, XON, XOFF, NUL, 0xFF.
inline std::string awkwardBlock() {
    std::string block = {'\x0A', '\x0D', '\x11', '\x13', '\x00', '\xFF'};
    for (int i = 0; i < 256; ++i)
        block += static_cast<char>(i);
    return block;
}

// A reply line of 70000 bytes, over the connection's limit of 64 KiB.
inline std::string overlongLine() {
    return std::string(70000, 'A');
}

// Answers: "IDDR" -> "OK00,Varo-T,123"; "TWO" -> two lines at once; "LINE+BLK" -> a line followed by
// awkwardBlock(); "BLK" -> awkwardBlock() alone; "LONG" -> overlongLine() without a line end, a line that
// never ends; "LONGLINE" -> overlongLine() with its line end; "LONGLINE+BLK" -> that line followed by
// awkwardBlock(); "ECHO,x" -> "OK00,x"; anything else "ER99".
inline std::string answer(const std::string& command) {
    using instrumentkit::InstrumentSimulator;
    if (command == "IDDR")
        return InstrumentSimulator::line("OK00,Varo-T,123");
    if (command == "TWO")
        return InstrumentSimulator::line("OK00") + InstrumentSimulator::line("OK01");
    if (command == "LINE+BLK")
        return InstrumentSimulator::line("OK00") + awkwardBlock();
    if (command == "BLK")
        return awkwardBlock();
    if (command == "LONG")
        return overlongLine();
    if (command == "LONGLINE")
        return InstrumentSimulator::line(overlongLine());
    if (command == "LONGLINE+BLK")
        return InstrumentSimulator::line(overlongLine()) + awkwardBlock();
    if (command.rfind("ECHO,", 0) == 0)
        return InstrumentSimulator::line("OK00," + command.substr(5));
    return InstrumentSimulator::line("ER99");
}

// What a connection says of an exchange whose command went out while a refused overlong line had not
// ended.
inline constexpr const char* kRefusedLineOpen = "refused as longer than 65536 bytes, had not ended";

// The text of the connection's exception that the step throws; empty when it throws none.
template <class Step>
std::string failureOf(Step&& step) {
    try {
        step();
    } catch (const PortavelException& e) {
        return e.what();
    }
    return {};
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace porttest
