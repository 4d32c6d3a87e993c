// Tests of a probe program, run by DataFolderGuardTest.cpp, that write where a test without a data folder of
// its own writes: into the default data folders of the application and of the generator.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempHome.h"
#include "win32/Module.h"

namespace {

void writeInto(const std::string& folder, const char* name) { std::ofstream(folder + name) << "written by a probe\n"; }

}  // namespace

// Defined first: it runs before WritesNothing.
TEST(Probe, WritesIntoTheDefaultFolders) {
    writeInto(lumetraHome(), "HKEY_LOCAL_MACHINE.reg");
    writeInto(pavexHome(), "ErrorLog.txt");
}

TEST(Probe, WritesNothing) {}

TEST(Probe, WritesIntoAFolderOfItsOwn) {
    const testing_support::TempHome home;
    writeInto(lumetraHome(), "HKEY_LOCAL_MACHINE.reg");
    writeInto(pavexHome(), "ErrorLog.txt");
}

// Its suite's tear-down comes after the end of its only test.
class ProbeAtEnd : public ::testing::Test {
protected:
    static void TearDownTestSuite() { writeInto(lumetraHome(), "Profile.ini"); }
};

TEST_F(ProbeAtEnd, WritesWhenItsSuiteEnds) {}
