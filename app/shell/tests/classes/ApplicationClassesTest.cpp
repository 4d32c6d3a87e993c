// Compiled into every test program of the application: the program enters the application's classes before
// its tests run, as lumetra does, and then creates by name exactly the application's classes lumetra
// creates.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ApplicationClasses.h"
#include "ProgramOutput.h"
#include "mfc/CObject.h"

namespace application_classes_test_file {

const bool applicationClassesEntered = (RegisterApplicationClasses(), true);

std::vector<std::string> listedNames() {
    std::vector<std::string> names;
    for (const CRuntimeClass* runtimeClass : ApplicationClasses()) names.emplace_back(runtimeClass->m_lpszClassName);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ApplicationClasses, ThisProgramCreatesByNameWhatLumetraCreates) {
    ASSERT_TRUE(applicationClassesEntered);
    std::istringstream output(testing_support::ProgramOutput(std::string("'") + LUMETRA_PROGRAM + "' --classes"));
    std::vector<std::string> lumetras;
    for (std::string line; std::getline(output, line);) lumetras.push_back(line);

    EXPECT_EQ(lumetras, listedNames());
    EXPECT_EQ(EnteredApplicationClassNames(), listedNames());
    EXPECT_NE(CRuntimeClass::FromName("CDrawPoly"), nullptr);
}

}  // namespace application_classes_test_file
