// The engine as a component aggregates it and registers its tree, and the management service at the
// root.

#include "ScpiServiceFixture.h"
#include "com/ClassRegistry.h"
#include "generator/InterfaceRegistry.h"
#include "generator/scpi/ScpiServiceInstall.h"

namespace scpitest {
namespace {

class ScpiRegistrationTest : public ScpiServiceFixture {
protected:
    CSmartPtr<IBTScpiParserRegistration> registration() {
        CSmartPtr<IBTScpiParserRegistration> registration;
        EXPECT_EQ(registration.QueryFrom(static_cast<IBTScpiCommandHandler*>(m_component), IID_IBTScpiParserRegistration),
                  S_OK);
        return registration;
    }
};

TEST_F(ScpiRegistrationTest, TablesWhoseSizeLinksOrGroupSizesDoNotHoldAreRefused) {
    struct Case {
        const char* name;
        std::vector<BYTE> table;
        std::size_t cut;  // bytes left off the end
    };
    // Fields: query id, setting id, first child, group size, first descriptor, flags (header nodes);
    // type bits, default unit, may end, mnemonic group, next, 1 (descriptors); id, group size (words).
    const Case cases[] = {
        {"no records", NodeTableBytes({{"ROOT", 60, -1, 0, 1, 0, 16}}), 40},
        {"a size that is not 40 x count", NodeTableBytes({{"ROOT", 60, -1, 0, 1, 0, 16}}), 1},
        {"roots counted beyond the table", NodeTableBytes({{"ROOT", 60, -1, 0, 2, 0, 16}}), 0},
        {"a group size that takes in the next group",
         NodeTableBytes({{"A", -1, -1, 2, 3, 0, 4}, {"B", 60, -1, 0, 0, 0, 16}, {"C", 61, -1, 0, 1, 0, 16}}), 0},
        {"a child group outside the table", NodeTableBytes({{"A", -1, -1, 5, 1, 0, 4}}), 0},
        {"a negative child link", NodeTableBytes({{"A", -1, -1, -1, 1, 0, 4}}), 0},
        {"children that are the roots again",
         NodeTableBytes({{"A", -1, -1, 1, 2, 0, 4}, {"B", 60, -1, 0, 0, 0, 16}}), 0},
        {"a descriptor outside the table", NodeTableBytes({{"A", 60, 0, 0, 1, 7, 48}}), 0},
        {"a descriptor that is a header node",
         NodeTableBytes({{"A", 60, 0, 0, 2, 1, 48}, {"B", 61, -1, 0, 0, 0, 16}}), 0},
        {"a descriptor chain in a circle",
         NodeTableBytes({{"A", 60, 0, 0, 1, 1, 48}, {"D1", 2, 0, 1, 0, 2, 1}, {"D2", 2, 0, 1, 0, 1, 1}}), 0},
        {"a default unit outside the table", NodeTableBytes({{"A", 60, 0, 0, 1, 1, 48}, {"D", 118530, 9, 1, 0, 0, 1}}), 0},
        {"a mnemonic group counted beyond the table",
         NodeTableBytes({{"A", 60, 0, 0, 1, 1, 48}, {"D", 2, 0, 1, 2, 0, 1}, {"ON", 21, 2, 0, 0, 0, 0}}), 0},
        {"a mnemonic group that takes in the next group",
         NodeTableBytes({{"A", 60, 0, 0, 1, 1, 48}, {"D", 2, 0, 1, 2, 0, 1}, {"ON", 21, 2, 0, 0, 0, 0},
                         {"OFF", 22, 1, 0, 0, 0, 0}}),
         0},
    };
    CSmartPtr<IBTScpiParserRegistration> engine = registration();
    const std::vector<BYTE> smallest = NodeTableBytes({{"ROOT", 60, -1, 0, 1, 0, 16}});
    const CBtString name("SMALLEST");
    ASSERT_EQ(engine->RegisterCommandTree(0, name, static_cast<ULONG>(smallest.size()), smallest.data(), m_component),
              S_OK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine->RegisterCommandTree(0, name, static_cast<ULONG>(c.table.size() - c.cut), c.table.data(),
                                              m_component),
                  E_INVALIDARG);
    }
    // The tree registered before stays.
    EXPECT_EQ(send("ROOT?\n"), "60\n");
    EXPECT_EQ(errors(), std::vector<int>{});
    CBtString kept;
    engine->GetParserName(&kept);
    EXPECT_EQ(kept.ToUtf8(), "SMALLEST");
}

TEST_F(ScpiRegistrationTest, TheEngineIsPartOfTheComponentThatAggregatesIt) {
    CSmartPtr<IBTScpiParserRegistration> engine = registration();
    CSmartPtr<IUnknown> identity;
    ASSERT_EQ(identity.QueryFrom(engine, IID_IUnknown), S_OK);
    EXPECT_EQ(identity.GetInterfacePtr(), static_cast<IUnknown*>(static_cast<IBTScpiCommandHandler*>(m_component)));
    CSmartPtr<IBTScpiCommandHandler> handler;
    EXPECT_EQ(handler.QueryFrom(engine, IID_IBTScpiCommandHandler), S_OK);
    // The life cycle is reached through the engine's own IUnknown only.
    CSmartPtr<IBTComponentManagement> management;
    EXPECT_EQ(management.QueryFrom(m_component->GetEngine(), IID_IBTComponentManagement), S_OK);
    EXPECT_EQ(management.QueryFrom(engine, IID_IBTComponentManagement), E_NOINTERFACE);

    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_BtScpiParserEngine, identity, CLSCTX_ALL, IID_IBTScpiParserRegistration, &object),
              CLASS_E_NOAGGREGATION);
    CSmartPtr<IBTScpiParserRegistration> alone;
    ASSERT_EQ(CoCreateInstance(CLSID_BtScpiParserEngine, nullptr, CLSCTX_ALL, IID_IBTScpiParserRegistration,
                               reinterpret_cast<void**>(&alone)),
              S_OK);
    EXPECT_EQ(alone->UnregisterCommandTree(), S_FALSE);
}

TEST_F(ScpiRegistrationTest, HelpTextsAreKept) {
    CSmartPtr<IBTScpiHelpText> help;
    ASSERT_EQ(help.QueryFrom(static_cast<IBTScpiCommandHandler*>(m_component), IID_IBTScpiHelpText), S_OK);
    ULONG count = 0;
    ASSERT_EQ(help->GetHeaderCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    CBtString header;
    CBtString syntax;
    EXPECT_EQ(help->GetHeaderLine(0, &header), S_OK);
    EXPECT_EQ(help->GetSyntaxLine(0, &syntax), S_OK);
    EXPECT_EQ(header.ToUtf8(), "SOURce:FREQuency");
    EXPECT_EQ(syntax.ToUtf8(), "SOURce:FREQuency[?] <num> [HZ]");
    EXPECT_EQ(help->GetSyntaxLine(1, &syntax), E_INVALIDARG);
}

TEST_F(ScpiRegistrationTest, TheServiceIsAtTheRootUnderItsNameAndIids) {
    std::vector<IID> iids = {IID_IBTScpiParserManagement, IID_IBTScpiErrorQueue, IID_IBTScpiIdentification};
    iids.insert(iids.end(), std::begin(kScpiServiceReservedIids), std::end(kScpiServiceReservedIids));
    IUnknown* root = static_cast<IBTInterfaceRegistration*>(m_root);
    for (const IID& iid : iids) {
        SCOPED_TRACE(com::guidText(iid));
        CSmartPtr<IUnknown> found;
        EXPECT_EQ(BtGetRegisteredInterface(root, iid, reinterpret_cast<void**>(&found)), S_OK);
        EXPECT_EQ(m_root->GetRegisteredName(iid).ToUtf8(), "ScpiParserManagement");
    }
    CSmartPtr<IBTScpiParserManagement> service;
    ASSERT_EQ(BtGetRegisteredInterface(root, IID_IBTScpiParserManagement, reinterpret_cast<void**>(&service)), S_OK);
    CSmartPtr<IBTObjectRegistration> objects;
    ASSERT_EQ(objects.QueryFrom(service, IID_IBTObjectRegistration), S_OK);
    LONG count = 0;
    objects->GetObjectCount(&count);
    EXPECT_EQ(count, 1);  // the test component's parser

    EXPECT_EQ(BtRemoveScpiParserManagement(root), S_OK);
    EXPECT_EQ(m_root->GetRegisteredCount(), 0);
    EXPECT_EQ(BtRemoveScpiParserManagement(root), S_FALSE);
}

TEST_F(ScpiRegistrationTest, DeactivationTakesTheTreeAway) {
    ASSERT_EQ(m_component->Deactivate(), S_OK);
    EXPECT_EQ(send("MEAS:VOLT?;*RST\n"), "");
    EXPECT_EQ(errors(), std::vector<int>{-113});
    CBtString name;
    registration()->GetParserName(&name);
    EXPECT_EQ(name.ToUtf8(), "");
    // Activated again, it serves again.
    ASSERT_EQ(m_component->Activate(m_service, TestTreeBytes()), S_OK);
    EXPECT_EQ(send("MEAS:VOLT?\n"), "60\n");
}

}  // namespace
}  // namespace scpitest
