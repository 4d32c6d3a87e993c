// A document that holds a group named like the text of a fixed list, as `lumetra --script` meets it: the group
// is read back as a list of its own and selected by its name, and the samples of no target stay apart.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CBaseData.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "ProgramOutput.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace group_names_script_test_file {

using GroupNamesScript = document_test::DocumentTest;

TEST_F(GroupNamesScript, AStoredGroupNamedNoTargetIsReadAndSelectedAsItsOwnList) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    CListManager& lists = document->GetListManager();
    list_test::AddToList(lists, &document->GetSerializeData(), "No target", {"g1", "g2"});
    list_test::AddEntry(lists, &document->GetSerializeData(), CBaseData::kSample, "free");
    const std::string path = (Home() / "groups.lmd").string();
    ASSERT_TRUE(document->DoSave(path.c_str(), TRUE));
    document->OnCloseDocument();

    const std::string script = (Home() / "script.txt").string();
    std::ofstream(script) << "OpenFile \"" << path << "\" => -1\n"
                          << "SelectSampleList \"No target\" => -1\nGetListCount $group => -1\n"
                          << "SelectSampleList \"TREE_ABS\" => -1\nGetListCount $free => -1\n";
    std::string output;
    const int status = testing_support::RunProgram("LUMETRA_HOME=" + Home().path().string() +
                                                       " QT_QPA_PLATFORM=offscreen '" LUMETRA_PROGRAM "' --script " + script,
                                                   output);

    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("$group = 2\n"), std::string::npos) << output;
    EXPECT_NE(output.find("$free = 1\n"), std::string::npos) << output;
}

}  // namespace group_names_script_test_file
