// Entries calculated through the document's calculator as they are added, relinked and unlinked.

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "CalculateColorControl.h"
#include "ListItemIterator.h"
#include "ListManagerTestSupport.h"
#include "TempHome.h"
#include "win32/Locale.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace list_manager_calculation_test_file {

using namespace list_test;

namespace {

// A calculator under C / 2 degrees for object colours; its user illuminants live in a fresh folder and
// the thread's locale, which it switches to the user's, is given back.
class ListCalculationTest : public ListManagerTest {
protected:
    void SetUp() override {
        ListManagerTest::SetUp();
        m_home.emplace("lumetra-lists");
        m_calculator = std::make_unique<CalculateColorControl>();
        m_calculator->updateColorSpaceList(BANK_REFLECTANCE, 2);
        ListItemIterator observer;
        observer.AddItem(2, "2");
        ListItemIterator illuminant;
        illuminant.AddItem(2, "C");
        m_calculator->setObserverAndIlluminant(&observer, &illuminant);
        manager.SetCalculateColorControl(m_calculator.get());
        manager.SetItems({{11101, "L*", 0, 0}, {-11101, "dL*", 0, 0}});
    }
    void TearDown() override {
        m_calculator.reset();
        setThreadLocale(LC_ALL, "C");
        m_home.reset();
        ListManagerTest::TearDown();
    }

    double Value(const char* sample, int code) {
        ItemComposite* entry = EntryNamed(manager.GetAllSampleList(), sample);
        entry->First();
        return entry->CurrentItem()->GetItemValue(code);
    }

private:
    std::unique_ptr<CalculateColorControl> m_calculator;
    std::optional<testing_support::TempHome> m_home;
};

}  // namespace

TEST_F(ListCalculationTest, SamplesFollowTheirTargetUntilItIsDeleted) {
    // L* = 116 (Y / 100)^(1/3) - 16 of flat 50 % and 40 % reflectances (Python: 76.06926101415557,
    // 69.46953076845696), so dL* = 6.599730245698609.
    Add(CBaseData::kTarget, "T", 1, 2, 40.0);
    ASSERT_TRUE(manager.CreateList("G"));
    manager.SetCurrentList("G", 2);
    CString name = "T";
    manager.SetCurrentTarget(1, name);
    Add(CBaseData::kSample, "s", 1, 2, 50.0);
    EXPECT_NEAR(Value("s", 11101), 76.06926101415557, 1e-4);
    EXPECT_NEAR(Value("s", -11101), 6.599730245698609, 1e-4);

    manager.DeleteEntries({manager.GetAllTargetList()->front()}, "TREE_ALLTARGET");
    EXPECT_NEAR(Value("s", 11101), 76.06926101415557, 1e-4);
    EXPECT_EQ(Value("s", -11101), static_cast<double>(FLT_MAX));  // no target, no difference
}

}  // namespace list_manager_calculation_test_file
