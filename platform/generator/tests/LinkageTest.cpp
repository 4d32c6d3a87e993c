/*
 * Covers the ways in which one component finds another: by object GUID through a linkage, by IID
 * through the root's registry, by walking up the parents, and by an entry in the root's object
 * list. Across these, S_FALSE means that the search ran and found nothing, while error codes mean
 * that it could not run, for example for a null argument or an object without the needed
 * interface. Expected partners are compared by address, so each object is passed and checked
 * through the same IUnknown. Tables of cases run against one set of objects, and in the
 * registration table the order of the rows matters.
 */
#include <gtest/gtest.h>

#include "LogFixture.h"
#include "TestComponents.h"
#include "generator/CBtRootObject.h"
#include "generator/InterfaceRegistry.h"
#include "generator/Linkage.h"

namespace generatortest {
namespace {

constexpr GUID kPlayControl = com::guid("{AF09BA39-B5C0-40EB-ADEC-D5AB26D095A4}");
constexpr GUID kDatabase = com::guid("{B93FC9F5-7E98-4986-9789-DA464AD2C3C7}");
// Neither linked as a partner nor offered by a test component, so it serves in the tables as the
// identifier that must not be found.
constexpr IID kCommandInterface = com::guid("{DC2144F5-5F45-4ADA-BAD0-AD1EF616AA91}");

class LinkageTest : public LogFixture {
protected:
    static CSmartPtr<TestComponent> component(const char* name) {
        CSmartPtr<TestComponent> made;
        made.Attach(TestComponent::Create(name));
        return made;
    }
    // A direct conversion could be ambiguous or give another address if the component has several
    // interfaces; going through one named interface gives the same pointer each time.
    static IUnknown* unknown(TestComponent* c) { return static_cast<IBTComponentManagement*>(c); }
};

TEST_F(LinkageTest, PartnersAreFoundByTheirObjectGuid) {
    CSmartPtr<CBtLinkage> linkage;
    linkage.Attach(CBtLinkage::Create());
    auto player = component("Player");
    auto database = component("Database");
    linkage->SetPartner(kPlayControl, unknown(player));
    linkage->SetPartner(kDatabase, unknown(database));

    struct Case {
        const char* name;
        GUID guid;
        HRESULT result;
        IUnknown* partner;
    };
    const Case cases[] = {
        {"play control", kPlayControl, S_OK, unknown(player)},
        {"database", kDatabase, S_OK, unknown(database)},
        {"not linked", kCommandInterface, S_FALSE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSmartPtr<IUnknown> partner;
        EXPECT_EQ(SearchLinkagePartner(linkage, c.guid, &partner), c.result);
        // For the GUID that is not linked this also checks that the out pointer is null, not
        // merely that the result is S_FALSE.
        EXPECT_EQ(partner.GetInterfacePtr(), c.partner);
    }

    // A partner linked again under its GUID replaces the first.
    linkage->SetPartner(kDatabase, unknown(player));
    CSmartPtr<IUnknown> partner;
    EXPECT_EQ(SearchLinkagePartner(linkage, kDatabase, &partner), S_OK);
    EXPECT_EQ(partner.GetInterfacePtr(), unknown(player));
    // Without a linkage there is nothing to search, which is an error and not S_FALSE. The player
    // found just before must not remain in the out pointer.
    EXPECT_EQ(SearchLinkagePartner(nullptr, kDatabase, &partner), E_POINTER);
    EXPECT_FALSE(partner);
}

TEST_F(LinkageTest, AnInterfaceIsRegisteredFoundAndUnregistered) {
    CSmartPtr<CBtRootObject> root;
    root.Attach(CBtRootObject::Create());
    IUnknown* rootObject = static_cast<IBTInterfaceRegistration*>(root);
    auto component = this->component("PavexFSoft");
    // Makes the component offer ITestMarker; registration refuses an IID that the component does
    // not answer to.
    component->m_bMarker = true;

    CSmartPtr<IUnknown> found;
    // Nothing is registered yet, and that is an ordinary answer, S_FALSE, not a failure.
    EXPECT_EQ(BtGetRegisteredInterface(rootObject, IID_ITestMarker, reinterpret_cast<void**>(&found)), S_FALSE);
    ASSERT_EQ(BtRegisterInterface(rootObject, unknown(component), IID_ITestMarker, "ITestMarker"), S_OK);
    EXPECT_EQ(root->GetRegisteredName(IID_ITestMarker).ToUtf8(), "ITestMarker");

    EXPECT_EQ(BtGetRegisteredInterface(rootObject, IID_ITestMarker, reinterpret_cast<void**>(&found)), S_OK);
    EXPECT_EQ(found.GetInterfacePtr(), unknown(component));
    // The registered object is asked for the interface the caller wants.
    CSmartPtr<IBTComponentManagement> management;
    EXPECT_EQ(BtGetRegisteredInterface(rootObject, IID_ITestMarker, reinterpret_cast<void**>(&management)), S_OK);
    EXPECT_TRUE(management);

    ASSERT_EQ(BtUnregisterInterface(rootObject, IID_ITestMarker), S_OK);
    // The component itself still exists here, so S_FALSE shows that the registry entry decides and
    // not the object's lifetime.
    EXPECT_EQ(BtGetRegisteredInterface(rootObject, IID_ITestMarker, reinterpret_cast<void**>(&found)), S_FALSE);
    EXPECT_FALSE(found);
    // Taking back an entry that is already gone is harmless and told apart from the first time by
    // S_FALSE.
    EXPECT_EQ(BtUnregisterInterface(rootObject, IID_ITestMarker), S_FALSE);
}

TEST_F(LinkageTest, RegistrationRefusesWhatItCannotKeep) {
    CSmartPtr<CBtRootObject> root;
    root.Attach(CBtRootObject::Create());
    IUnknown* rootObject = static_cast<IBTInterfaceRegistration*>(root);
    auto first = component("First");
    auto second = component("Second");
    first->m_bMarker = true;
    second->m_bMarker = true;

    struct Case {
        const char* name;
        IUnknown* registry;
        IUnknown* component;
        IID iid;
        HRESULT result;
    };
    // The rows build on each other. The first fills the entry that the second repeats without
    // error and the third tries to take for another component. The remaining rows use an IID that
    // is never registered, so their results come from the arguments and not from a taken entry.
    const Case cases[] = {
        {"first under the IID", rootObject, unknown(first), IID_ITestMarker, S_OK},
        {"the same again", rootObject, unknown(first), IID_ITestMarker, S_OK},
        {"another under the same IID", rootObject, unknown(second), IID_ITestMarker, E_INVALIDARG},
        {"an interface the component lacks", rootObject, unknown(first), kCommandInterface, E_NOINTERFACE},
        {"no component", rootObject, nullptr, kCommandInterface, E_POINTER},
        {"no root", nullptr, unknown(first), kCommandInterface, E_POINTER},
        {"a registry that is none", unknown(first), unknown(first), kCommandInterface, E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's own name doubles as the name to register under.
        EXPECT_EQ(BtRegisterInterface(c.registry, c.component, c.iid, c.name), c.result);
    }
    // Of the seven calls two return S_OK, but both are for the same component and IID, so one
    // entry remains.
    EXPECT_EQ(root->GetRegisteredCount(), 1);
    CSmartPtr<IUnknown> found;
    EXPECT_EQ(BtGetRegisteredInterface(nullptr, IID_ITestMarker, reinterpret_cast<void**>(&found)), E_POINTER);
    // A component is a valid object but no registry, so the lookup fails with E_NOINTERFACE, just
    // as registering does.
    EXPECT_EQ(BtGetRegisteredInterface(unknown(first), IID_ITestMarker, reinterpret_cast<void**>(&found)),
              E_NOINTERFACE);
    // Takes the entry back while the root and the component both still exist.
    BtUnregisterInterface(rootObject, IID_ITestMarker);
}

TEST_F(LinkageTest, SearchParentFindsTheNearestAncestorOfferingTheInterface) {
    CSmartPtr<CBtRootObject> root;
    root.Attach(CBtRootObject::Create());
    IUnknown* rootObject = static_cast<IBTInterfaceRegistration*>(root);
    // root <- instrument (offers the marker) <- group <- component
    auto instrument = component("Instrument");
    auto group = component("Group");
    auto leaf = component("Leaf");
    instrument->m_bMarker = true;
    // The second argument is the root and the third the parent. For the instrument both are the
    // root, which makes it the top component of the chain.
    instrument->PutReferences(nullptr, rootObject, rootObject, 0, nullptr);
    group->PutReferences(nullptr, rootObject, unknown(instrument), 0, nullptr);
    leaf->PutReferences(nullptr, rootObject, unknown(group), 0, nullptr);

    struct Case {
        const char* name;
        IUnknown* start;
        IID iid;
        CLSID classId;
        HRESULT result;
        IUnknown* parent;
    };
    // From the leaf the search passes the group, which has no marker, and stops at the instrument.
    // CLSID_NULL accepts an ancestor of whatever class. With kDatabase the instrument offers the
    // interface but has the wrong class, so the search goes on to the root and ends with S_FALSE.
    const Case cases[] = {
        {"two levels up", unknown(leaf), IID_ITestMarker, CLSID_NULL, S_OK, unknown(instrument)},
        {"with its class id", unknown(leaf), IID_ITestMarker, CLSID_TestComponent, S_OK, unknown(instrument)},
        {"another class id", unknown(leaf), IID_ITestMarker, kDatabase, S_FALSE, nullptr},
        {"the start itself does not count", unknown(instrument), IID_ITestMarker, CLSID_NULL, S_FALSE, nullptr},
        {"up to the root", unknown(leaf), IID_IBTInterfaceRegistration, CLSID_NULL, S_OK, rootObject},
        {"nowhere in the tree", unknown(leaf), kCommandInterface, CLSID_NULL, S_FALSE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSmartPtr<IUnknown> parent;
        EXPECT_EQ(SearchParent(c.start, c.iid, c.classId, &parent), c.result);
        // Rows that find nothing also require a null parent.
        EXPECT_EQ(parent.GetInterfacePtr(), c.parent);
    }
    // The references are given back from the leaf upwards, the reverse of the order in which they
    // were put.
    for (TestComponent* c : {leaf.GetInterfacePtr(), group.GetInterfacePtr(), instrument.GetInterfacePtr()})
        c->ReleaseReferences();
}

TEST_F(LinkageTest, AComponentRegistersToAnotherObjectAndLeavesIt) {
    CSmartPtr<CBtRootObject> root;
    root.Attach(CBtRootObject::Create());
    IUnknown* rootObject = static_cast<IBTInterfaceRegistration*>(root);
    auto fsoft = component("PavexFSoft");

    // Leaving before having registered changes nothing and answers S_FALSE.
    EXPECT_EQ(fsoft->UnregisterFromOtherObject(rootObject), S_FALSE);
    ASSERT_EQ(fsoft->RegisterToOtherObject(rootObject), S_OK);
    LONG count = 0;
    root->GetObjectCount(&count);
    EXPECT_EQ(count, 1);
    CSmartPtr<IBTObjectEnumeration> enumeration;
    // A component is listed under its class id as the kind, so enumerating that kind finds it.
    ASSERT_EQ(root->EnumObject(CLSID_TestComponent, &enumeration), S_OK);
    ObjectIdentificationData data{};
    // The count of fetched records may be left out when a single one is asked for; the result
    // alone tells whether it came.
    ASSERT_EQ(enumeration->Next(1, &data, nullptr), S_OK);
    EXPECT_EQ(data.pObject, unknown(fsoft));
    EXPECT_EQ(com::utf8FromBstr(data.bsName), "PavexFSoft");
    // The record filled by Next belongs to the caller, who has to clear it.
    ClearObjectIdentificationData(&data);

    EXPECT_EQ(fsoft->UnregisterFromOtherObject(rootObject), S_OK);
    root->GetObjectCount(&count);
    EXPECT_EQ(count, 0);
    auto other = component("Other");
    // The other component does not keep an object list, so there is nothing to register to and the
    // call fails, unlike the S_FALSE of a missing entry.
    EXPECT_EQ(fsoft->RegisterToOtherObject(unknown(other)), E_NOINTERFACE);
}

}  // namespace
}  // namespace generatortest
