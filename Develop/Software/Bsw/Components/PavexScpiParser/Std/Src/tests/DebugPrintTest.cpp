/*
 * Checks that DebugPrint appends lines to debug.log only while PAVEX_DEBUG_OUTPUT is set, reading
 * the file back after each state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "DebugPrint.h"
#include "TempHome.h"
#include "win32/Module.h"

namespace {

std::string debugLog() {
    std::ifstream file(pavexHome() + "debug.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(DebugPrint, WritesOnlyWhenSwitchedOnAndCutsLongTexts) {
    testing_support::TempHome home("pavex-debug-print");
    unsetenv("PAVEX_DEBUG_OUTPUT");
    DebugPrint("silent %d", 1);
    EXPECT_EQ(debugLog(), "");
    setenv("PAVEX_DEBUG_OUTPUT", "1", 1);
    DebugPrint("Execute %u", 54u);
    DebugPrint("%s", std::string(2000, 'x').c_str());
    unsetenv("PAVEX_DEBUG_OUTPUT");
    // Of the 2000 characters 1023 remain, and the line feed follows the cut.
    EXPECT_EQ(debugLog(), "Execute 54\n" + std::string(1023, 'x') + "\n");
}

}  // namespace
