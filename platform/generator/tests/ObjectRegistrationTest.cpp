/*
 * Tests the root's list of object records: adding and removing them, reading one by id, and
 * walking them by kind. Each record has a kind that may repeat and an id that may not.
 * Enumerations keep a place of their own in the list, which has to stay right when they are cloned
 * or when a record is removed. The last test covers CSmartObjectIdentificationData, which ties a
 * record to the lifetime of a C++ object. Records read back belong to the test, which clears each
 * one after use.
 */
#include <gtest/gtest.h>

#include "LogFixture.h"
#include "generator/CBtRootObject.h"
#include "generator/CSmartObjectIdentificationData.h"

namespace generatortest {
namespace {

constexpr GUID kParser = com::guid("{4551A743-35B4-11D6-AB33-00B0D06442AD}");
constexpr GUID kOther = com::guid("{2AA998E0-AB36-11D5-9AA4-00C04F306F62}");

// Builds distinct, predictable ids by putting n into the first field and leaving the rest zero.
// Zero for n would give GUID_NULL, which as a filter means every kind, so the tests count from 1.
GUID idOf(int n) {
    GUID id{};
    id.Data1 = static_cast<std::uint32_t>(n);
    return id;
}

class ObjectRegistrationTest : public LogFixture {
protected:
    void SetUp() override {
        // The override hides the base version, so it has to be called here for the logs to go to
        // memory.
        LogFixture::SetUp();
        m_root.Attach(CBtRootObject::Create());
    }

    HRESULT add(int n, const GUID& kind, const char16_t* name) {
        BSTR text = SysAllocString(name);
        // The record carries no object, only kind, id and name, which is enough for the list.
        const ObjectIdentificationData data{kind, idOf(n), nullptr, text};
        const HRESULT result = m_root->RegisterObject(&data);
        // The string is freed as soon as the call returns. The names read back later are therefore
        // right only if the root made its own copy.
        SysFreeString(text);
        return result;
    }

    // The names of what the enumeration still gives, one Next at a time.
    static std::vector<std::string> rest(IBTObjectEnumeration* enumeration) {
        std::vector<std::string> names;
        ObjectIdentificationData data{};
        // Ends at the first answer other than S_OK and leaves the enumeration at its end, so a
        // second call on the same one gives an empty list.
        while (enumeration->Next(1, &data, nullptr) == S_OK) {
            names.push_back(com::utf8FromBstr(data.bsName));
            // Cleared in each round, because the next call fills the same record again.
            ClearObjectIdentificationData(&data);
        }
        return names;
    }

    CSmartPtr<CBtRootObject> m_root;
};

TEST_F(ObjectRegistrationTest, RecordsAreKeptCopiedAndEnumeratedByKind) {
    ASSERT_EQ(add(1, kParser, u"PAVEX SCPI-Parser"), S_OK);
    ASSERT_EQ(add(2, kOther, u"Startup"), S_OK);
    ASSERT_EQ(add(3, kParser, u"Second parser"), S_OK);
    // Id 2 is already taken by a record of the other kind. Ids are unique over the whole list, not
    // within a kind.
    EXPECT_EQ(add(2, kParser, u"Same id"), E_INVALIDARG);

    ObjectIdentificationData data{};
    ASSERT_EQ(m_root->GetObjectData(idOf(2), &data), S_OK);
    EXPECT_EQ(data.guidKind, kOther);
    EXPECT_EQ(com::utf8FromBstr(data.bsName), "Startup");
    ClearObjectIdentificationData(&data);
    // An unknown id is an ordinary miss, S_FALSE, while a duplicate on adding is an error.
    EXPECT_EQ(m_root->GetObjectData(idOf(9), &data), S_FALSE);

    struct Case {
        const char* name;
        GUID filter;
        std::vector<std::string> names;
    };
    // Records come in the order of registration, also when the filter leaves some out. A kind
    // without records gives an enumeration that is empty, not a failure of EnumObject.
    const Case cases[] = {
        {"every kind", GUID_NULL, {"PAVEX SCPI-Parser", "Startup", "Second parser"}},
        {"parsers", kParser, {"PAVEX SCPI-Parser", "Second parser"}},
        {"a kind nobody registered", idOf(7), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSmartPtr<IBTObjectEnumeration> enumeration;
        ASSERT_EQ(m_root->EnumObject(c.filter, &enumeration), S_OK);
        EXPECT_EQ(rest(enumeration), c.names);
    }
}

TEST_F(ObjectRegistrationTest, NextSkipResetAndCloneKeepTheirPlace) {
    // The digit is made by adding n to the character zero, so this naming works only up to 9.
    for (int n = 1; n <= 4; ++n) add(n, kParser, (u"object " + std::u16string(1, char16_t(u'0' + n))).c_str());
    CSmartPtr<IBTObjectEnumeration> enumeration;
    ASSERT_EQ(m_root->EnumObject(GUID_NULL, &enumeration), S_OK);

    ObjectIdentificationData two[2] = {};
    ULONG fetched = 0;
    ASSERT_EQ(enumeration->Next(2, two, &fetched), S_OK);
    EXPECT_EQ(fetched, 2u);
    EXPECT_EQ(com::utf8FromBstr(two[1].bsName), "object 2");
    for (auto& d : two) ClearObjectIdentificationData(&d);

    CSmartPtr<IBTObjectEnumeration> clone;
    // The clone starts at the place of the original, after two records, and then moves
    // independently. Skipping one takes the original to object 4, while the clone still gives
    // objects 3 and 4.
    ASSERT_EQ(enumeration->Clone(&clone), S_OK);
    EXPECT_EQ(enumeration->Skip(1), S_OK);
    EXPECT_EQ(rest(enumeration), std::vector<std::string>{"object 4"});
    EXPECT_EQ(rest(clone), (std::vector<std::string>{"object 3", "object 4"}));
    EXPECT_EQ(enumeration->Skip(1), S_FALSE);  // nothing left to skip

    ASSERT_EQ(enumeration->Reset(), S_OK);
    ObjectIdentificationData more[3] = {};
    enumeration->Skip(2);
    // After Skip(2) two of the four records are left. Asking for three delivers those two and
    // answers S_FALSE, so a caller has to look at the fetched count and not drop the records.
    EXPECT_EQ(enumeration->Next(3, more, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 2u);
    // The third record was never filled and is still zero from its initialisation, so clearing the
    // whole array is fine.
    for (auto& d : more) ClearObjectIdentificationData(&d);
}

TEST_F(ObjectRegistrationTest, ARecordRemovedBeforeTheEnumerationsPlaceNeitherRepeatsNorSkipsOne) {
    for (int n = 1; n <= 4; ++n) add(n, kParser, (u"object " + std::u16string(1, char16_t(u'0' + n))).c_str());
    CSmartPtr<IBTObjectEnumeration> enumeration;
    m_root->EnumObject(GUID_NULL, &enumeration);
    enumeration->Skip(2);  // "object 3" is next
    // Removing the first record moves the others down by one. A place kept as a plain index of 2
    // would now point at object 4 and miss object 3, so the enumeration has to follow the shift.
    EXPECT_EQ(m_root->UnregisterObject(idOf(1), 0), S_OK);
    EXPECT_EQ(m_root->UnregisterObject(idOf(1), 0), S_FALSE);
    EXPECT_EQ(rest(enumeration), (std::vector<std::string>{"object 3", "object 4"}));
    LONG count = 0;
    m_root->GetObjectCount(&count);
    EXPECT_EQ(count, 3);
}

TEST_F(ObjectRegistrationTest, AnIdentificationRegistersWithAFreshIdAndLeavesWhenDestroyed) {
    GUID id{};
    {
        CSmartObjectIdentificationData identification;
        // Before Init there is neither a root nor a kind to register with.
        EXPECT_EQ(identification.Register(), E_UNEXPECTED);
        ASSERT_EQ(identification.Init("Pavex", static_cast<IBTInterfaceRegistration*>(m_root), kParser), S_OK);
        ASSERT_EQ(identification.Register(), S_OK);
        // A second Register keeps the existing entry and says so with S_FALSE.
        EXPECT_EQ(identification.Register(), S_FALSE);
        // Kept outside the block, because the id is needed after the identification is gone.
        id = identification.GetRegistrationId();
        EXPECT_NE(id, GUID_NULL);
        // The top four bits of Data3 hold the GUID's version, so a value such as 0x4A1B gives
        // 0x4000 under the mask.
        EXPECT_EQ((id.Data3 & 0xF000), 0x4000);  // a version-4 GUID

        ObjectIdentificationData data{};
        ASSERT_EQ(m_root->GetObjectData(id, &data), S_OK);
        EXPECT_EQ(data.guidKind, kParser);
        EXPECT_EQ(com::utf8FromBstr(data.bsName), "Pavex");
        ClearObjectIdentificationData(&data);
    }
    CSmartPtr<IUnknown> object;
    // No unregistering call was made; the end of the block destroyed the identification, and that
    // alone removed its record.
    EXPECT_EQ(m_root->GetObject(id, &object), S_FALSE);

    CSmartObjectIdentificationData orphan;
    // A missing root is refused by Init already, before Register could need it.
    EXPECT_EQ(orphan.Init("Pavex", nullptr, kParser), E_POINTER);
}

}  // namespace
}  // namespace generatortest
