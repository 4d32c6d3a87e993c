// What a document may hold is what it reads back: a list takes at most the maximum number of data (4000
// entries with the sideways view, 5000 without), targets and samples each, and a file the program saved at
// that size opens whole, in this process and in the program itself; a file holding more opens whole too and
// says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ApplicationValues.h"
#include "CBaseData.h"
#include "CLumetraApp.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "ProgramOutput.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace document_capacity_test_file {

namespace {

using document_test::DocumentTest;

constexpr UINT kOverTheMaximum = 11081;

class DocumentCapacity : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        m_maximum = GetMaxNumberOfData();
    }
    void TearDown() override {
        SetMaxNumberOfData(m_maximum);
        DocumentTest::TearDown();
    }

    // A new document with that many targets and samples, each made as a measurement makes it, saved.
    std::string SavedDocument(const std::string& name, int targets, int samples) {
        CLumetraDoc* document = NewDocument();
        EXPECT_NE(document, nullptr);
        if (document == nullptr) return {};
        CListManager& lists = document->GetListManager();
        for (int i = 1; i <= targets; ++i)
            list_test::AddEntry(lists, &document->GetSerializeData(), CBaseData::kTarget, ("T" + std::to_string(i)).c_str());
        for (int i = 1; i <= samples; ++i)
            list_test::AddEntry(lists, &document->GetSerializeData(), CBaseData::kSample, ("S" + std::to_string(i)).c_str());
        const std::string path = (Home() / name).string();
        EXPECT_TRUE(document->DoSave(path.c_str(), TRUE));
        document->OnCloseDocument();
        return path;
    }
    CLumetraDoc* Open(const std::string& path) {
        return dynamic_cast<CLumetraDoc*>(app->OpenDocumentFile(path.c_str()));
    }
    static std::size_t Count(const CListManager::EntryList* list) { return list != nullptr ? list->size() : 0; }

private:
    int m_maximum = 0;
};

}  // namespace

// The sideways view's maximum of 4000 is reached by the samples alone, with a target beside them; the
// maximum of 5000 likewise. A second save of what was read loses nothing either.
TEST_F(DocumentCapacity, ADocumentFilledToTheMaximumOpensWhole) {
    struct Case {
        int maximum;
        int targets;
        int samples;
    };
    const Case cases[] = {
        {4000, 1, 4000},
        {5000, 1, 5000},
        {3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        SetMaxNumberOfData(c.maximum);
        const std::string path = SavedDocument("full.lmd", c.targets, c.samples);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "as saved" : "saved again");
            person.shown.clear();
            CLumetraDoc* document = Open(path);
            ASSERT_NE(document, nullptr);
            EXPECT_EQ(Count(document->GetAllTargetList()), static_cast<std::size_t>(c.targets));
            EXPECT_EQ(Count(document->GetAllSampleList()), static_cast<std::size_t>(c.samples));
            const std::vector<std::string> samples = list_test::Names(document->GetAllSampleList());
            EXPECT_EQ(samples.empty() ? "" : samples.back(), "S" + std::to_string(c.samples));
            EXPECT_TRUE(person.shown.empty()) << person.shown.front();
            ASSERT_TRUE(document->DoSave(path.c_str(), TRUE));
            document->OnCloseDocument();
        }
    }
}

// A file made where the maximum was larger (the sideways view switched on since): every entry is read and
// the person is told that the list is over the maximum; a save keeps them all.
TEST_F(DocumentCapacity, AFileOverTheMaximumOpensWholeAndSaysSo) {
    SetMaxNumberOfData(5);
    const std::string path = SavedDocument("over.lmd", 2, 5);
    SetMaxNumberOfData(4);

    CLumetraDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(person.shown, std::vector<UINT>{kOverTheMaximum});
    EXPECT_EQ(list_test::Names(document->GetAllSampleList()),
              (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5"}));
    EXPECT_EQ(list_test::Names(document->GetAllTargetList()), (std::vector<std::string>{"T1", "T2"}));
    ASSERT_TRUE(document->DoSave(path.c_str(), TRUE));
    document->OnCloseDocument();

    SetMaxNumberOfData(5);
    person.shown.clear();
    document = Open(path);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(person.shown.empty());
    EXPECT_EQ(Count(document->GetAllSampleList()), 5u);
}

// The program started with the sideways view opens the document of one target and 4000 samples without a
// word and counts them all, and so does it after saving it again itself.
TEST_F(DocumentCapacity, TheProgramWithTheSidewaysViewOpensAFullDocumentWhole) {
    SetMaxNumberOfData(4000);
    const std::string path = SavedDocument("sideways.lmd", 1, 4000);
    const std::string again = (Home() / "again.lmd").string();
    app->SetRegistryKey("Lumetra");
    app->WriteProfileInt(CLumetraApp::kSection, "ViewSideways", 1);
    app->WriteProfileInt(CLumetraApp::kSection, "ConnectFlag", 0);
    const std::string script = (Home() / "open.txt").string();
    std::ofstream(script) << "OpenFile \"" << path << "\" => -1\n"
                          << "SelectSampleList \"TREE_ALLSAMPLE\" => -1\nGetListCount $samples => -1\n"
                          << "SelectTargetList => -1\nGetListCount $targets => -1\n"
                          << "SaveFileAs \"" << again << "\" => -1\nCloseFile => -1\n"
                          << "OpenFile \"" << again << "\" => -1\n"
                          << "SelectSampleList \"TREE_ALLSAMPLE\" => -1\nGetListCount $again => -1\n";
    std::string output;
    const int status = testing_support::RunProgram("LUMETRA_HOME=" + Home().path().string() +
                                                       " QT_QPA_PLATFORM=offscreen '" LUMETRA_PROGRAM "' --script " + script,
                                                   output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("$samples = 4000\n"), std::string::npos) << output;
    EXPECT_NE(output.find("$targets = 1\n"), std::string::npos) << output;
    EXPECT_NE(output.find("$again = 4000\n"), std::string::npos) << output;
}

}  // namespace document_capacity_test_file
