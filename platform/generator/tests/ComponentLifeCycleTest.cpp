/*
 * Drives CComponentLifeCycle with test components that write each hook call into one shared list,
 * so that the order across components can be compared as a whole. Start takes every component
 * through one step before the next step begins, and Stop runs the opposite steps with the
 * components in reverse. The failure tests make one hook answer badly and check that exactly the
 * steps that succeeded are undone. Components have to be added before Start.
 */
#include <gtest/gtest.h>

#include "LogFixture.h"
#include "TestComponents.h"
#include "generator/CBtRootObject.h"
#include "generator/ComponentLifeCycle.h"
#include "generator/Linkage.h"

namespace generatortest {
namespace {

class ComponentLifeCycleTest : public LogFixture {
protected:
    CSmartPtr<TestComponent> component(const char* name) {
        CSmartPtr<TestComponent> made;
        // Attach takes over the reference that Create returns, without adding another.
        made.Attach(TestComponent::Create(name, &m_calls));
        return made;
    }

    // The components write here through a pointer. As a fixture member the list outlives the smart
    // pointers local to a test, so hooks called late still have somewhere to write.
    std::vector<std::string> m_calls;
};

TEST_F(ComponentLifeCycleTest, StartAndStopRunTheStepsInTheirOrderOverAllComponents) {
    CSmartPtr<CBtRootObject> root;
    root.Attach(CBtRootObject::Create());
    auto a = component("A");
    auto b = component("B");
    CComponentLifeCycle cycle;
    CComponentLifeCycle::References references;
    references.pRoot = static_cast<IBTInterfaceRegistration*>(root);
    ASSERT_EQ(cycle.Add(static_cast<IBTComponentManagement*>(a), references), S_OK);
    ASSERT_EQ(cycle.Add(static_cast<IBTComponentManagement*>(b), references), S_OK);

    ASSERT_EQ(cycle.Start(), S_OK);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"A.PutReferences", "B.PutReferences", "A.FinishConstruct",
                                                 "B.FinishConstruct", "A.InitializeOperation",
                                                 "B.InitializeOperation", "A.Connect", "B.Connect"}));
    // The root reached the components with their references.
    CSmartPtr<IUnknown> held;
    EXPECT_EQ(b->GetRoot(&held), S_OK);
    // The root is cast through the same interface as when it was put into the references, because
    // an object with several COM bases can have several IUnknown addresses and the comparison is
    // by address.
    EXPECT_EQ(held.GetInterfacePtr(), static_cast<IUnknown*>(static_cast<IBTInterfaceRegistration*>(root)));
    held.Release();

    // Emptied so that the next comparison sees the calls of Stop alone.
    m_calls.clear();
    EXPECT_EQ(cycle.Stop(), S_OK);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"B.Disconnect", "A.Disconnect", "B.ReleaseOperation",
                                                 "A.ReleaseOperation", "B.StartDestruct", "A.StartDestruct",
                                                 "B.ReleaseReferences", "A.ReleaseReferences"}));
    EXPECT_EQ(b->GetRoot(&held), S_OK);
    // GetRoot still succeeds after ReleaseReferences but yields null, which shows that the
    // component let go of the root.
    EXPECT_FALSE(held);
}

TEST_F(ComponentLifeCycleTest, AFailingConnectIsFollowedByTheReverseOfEveryStepThatSucceeded) {
    auto a = component("A");
    auto b = component("B");
    // The call is written to the list even when it fails, so B.Connect appears below although B
    // counts as not connected.
    b->m_failAt = "Connect";
    b->m_failWith = E_POINTER;
    CComponentLifeCycle cycle;
    cycle.Add(static_cast<IBTComponentManagement*>(a), {});
    cycle.Add(static_cast<IBTComponentManagement*>(b), {});

    // Start returns the code of the hook that failed; the undoing that follows does not replace
    // it.
    EXPECT_EQ(cycle.Start(), E_POINTER);
    EXPECT_FALSE(cycle.IsStarted());
    EXPECT_EQ(m_calls, (std::vector<std::string>{
                           "A.PutReferences", "B.PutReferences", "A.FinishConstruct", "B.FinishConstruct",
                           "A.InitializeOperation", "B.InitializeOperation", "A.Connect", "B.Connect",
                           // B never connected, so only A disconnects; the earlier steps are undone for both.
                           "A.Disconnect", "B.ReleaseOperation", "A.ReleaseOperation", "B.StartDestruct",
                           "A.StartDestruct", "B.ReleaseReferences", "A.ReleaseReferences"}));
    // The wrapper reported B's failure with its call.
    const auto lines = errorLines();
    // Only the failure itself is reported. The seven undo calls succeed and add no line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("hr=0x80004003 source=CEComponentManagement"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("calls=B.Connect"), std::string::npos) << lines[0];

    m_calls.clear();
    // The failed Start has already undone everything, so Stop finds nothing to do: it answers
    // S_FALSE and calls no hook a second time.
    EXPECT_EQ(cycle.Stop(), S_FALSE);
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(ComponentLifeCycleTest, AHookThatAnswersSFalseFailsItsStep) {
    auto a = component("A");
    a->m_failAt = "FinishConstruct";
    // S_FALSE passes the usual FAILED check, so this row shows that a step demands S_OK itself.
    // Start turns it into E_FAIL, since handing on S_FALSE would read as success.
    a->m_failWith = S_FALSE;
    CComponentLifeCycle cycle;
    cycle.Add(static_cast<IBTComponentManagement*>(a), {});
    EXPECT_EQ(cycle.Start(), E_FAIL);
    // FinishConstruct did not succeed, so its opposite, StartDestruct, is left out and only
    // PutReferences is undone.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"A.PutReferences", "A.FinishConstruct", "A.ReleaseReferences"}));
}

TEST_F(ComponentLifeCycleTest, AnObjectWithoutComponentManagementIsRefused) {
    CSmartPtr<CBtLinkage> linkage;
    linkage.Attach(CBtLinkage::Create());
    CComponentLifeCycle cycle;
    // The linkage is a valid COM object but does not offer component management, so Add refuses it
    // at once instead of leaving the failure to Start.
    EXPECT_EQ(cycle.Add(static_cast<IBTLinkage*>(linkage), {}), E_NOINTERFACE);
    EXPECT_EQ(cycle.GetCount(), 0);
}

}  // namespace
}  // namespace generatortest
