// A test program of the document's library alone (its data tests, the document's fuzzing seeds) enters the
// document's classes before its tests, as lumetra enters them with the rest of the application's, and then
// creates by name, of the application's classes, exactly the document's, each of which lumetra creates too.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentClasses.h"
#include "ProgramOutput.h"
#include "mfc/CObject.h"

namespace document_classes_test_file {

const bool documentClassesEntered = (RegisterDocumentClasses(), true);

TEST(DocumentClasses, TheDataProgramCreatesTheDocumentsClassesByNameAsLumetraDoes) {
    ASSERT_TRUE(documentClassesEntered);
    std::vector<std::string> expected;
    for (const CRuntimeClass* runtimeClass : DocumentClasses()) expected.emplace_back(runtimeClass->m_lpszClassName);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(EnteredLumetraClassNames(), expected);

    std::istringstream output(testing_support::ProgramOutput(std::string("'") + LUMETRA_PROGRAM + "' --classes"));
    std::vector<std::string> lumetras;
    for (std::string line; std::getline(output, line);) lumetras.push_back(line);
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(lumetras.begin(), lumetras.end(), name), lumetras.end());
    }
}

}  // namespace document_classes_test_file
