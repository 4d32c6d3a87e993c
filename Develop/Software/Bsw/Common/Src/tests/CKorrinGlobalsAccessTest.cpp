#include <gtest/gtest.h>

#include <string>

#include "CKorrinGlobalsAccess.h"
#include "generator/BtError.h"
#include "generator/BtQueryInterface.h"
#include "generator/CBComponentManagement.h"
#include "generator/Linkage.h"
#include "generator/database/CDbPar.h"
#include "generator/database/CParameterDatabase.h"
#include "generator/database/DatabaseDescription.h"

namespace {

using BtKorrinMMIMain::CKorrinGlobalsAccess;

const char* const kApplications = R"({
  "name": "GlobalsAccessTest",
  "parameters": [
    {"path": "MappedGroups:ApplicData:ApplicationNames", "type": "stringArray",
     "initial": ["TS PLAYER", "AV PLAYER", "AV GENER."]},
    {"path": "MappedGroups:ApplicDataSaveRecall:CurrentApplication", "type": "string", "initial": "AV PLAYER"}
  ]
})";

CCoClassData& componentClassData() {
    static CCoClassData data("1.0.0.0", GUID_NULL, "GlobalsAccessTest", GUID_NULL, "CATID_Test", "Test.bmp");
    return data;
}

// A component whose linkage is asked for no more often than counted.
class LinkedComponent final : public CBComponentManagement, public com::RefCounted {
public:
    LinkedComponent() {
        SetObjectData(&m_objectData);
        SetMember(static_cast<IBTComponentManagement*>(this));
    }
    ~LinkedComponent() override { SetObjectData(nullptr); }

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        return BtAnswerQueryInterface(riid, ppv, {{IID_IBTComponentManagement, static_cast<IBTComponentManagement*>(this)}});
    }
    COM_REFCOUNT_METHODS()

    HRESULT GetIBTLinkage(IBTLinkage** ppLinkage) override {
        ++m_iLinkageRequests;
        if (FAILED(m_linkageResult)) return m_linkageResult;
        return CBComponentManagement::GetIBTLinkage(ppLinkage);
    }

    int m_iLinkageRequests = 0;
    HRESULT m_linkageResult = S_OK;

private:
    CObjectData m_objectData{&componentClassData()};
};

ULONG referencesOf(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

class GlobalsAccess : public testing::Test {
protected:
    void SetUp() override {
        CDatabaseDescription description;
        std::string error;
        ASSERT_TRUE(ParseDatabaseDescription(kApplications, description, error)) << error;
        m_database.Attach(CParameterDatabase::Create(description, error));
        ASSERT_NE(m_database, nullptr) << error;
        m_linkage.Attach(CBtLinkage::Create());
        m_linkage->SetPartner(BtKorrinMMIMain::kDatabasePartnerGuid, m_database);
        m_component.Attach(new LinkedComponent);
        m_component->PutReferences(m_linkage, nullptr, nullptr, 0, nullptr);
    }
    void TearDown() override { m_component->ReleaseReferences(); }

    void setCurrent(const char* name) {
        CDbPar current(CSmartPtr<IBTDatabaseGroupNavigation>(m_database), CBtString(BtKorrinMMIMain::kCurrentApplicationPath), 0);
        current.SetVal(CBtString(name));
    }
    QString current() {
        CDbPar current(CSmartPtr<IBTDatabaseGroupNavigation>(m_database), CBtString(BtKorrinMMIMain::kCurrentApplicationPath), 0);
        return current.QVal();
    }

    CSmartPtr<IBTDatabaseGroupNavigation> m_database;
    CSmartPtr<IBTLinkage> m_linkage;
    CSmartPtr<LinkedComponent> m_component;
};

TEST_F(GlobalsAccess, ReadsTheNamesAndFindsTheCurrentApplication) {
    CKorrinGlobalsAccess access(m_component);
    EXPECT_EQ(access.GetApplicationNames(), (QStringList{"TS PLAYER", "AV PLAYER", "AV GENER."}));
    struct Case {
        const char* current;
        int index;
    };
    const Case cases[] = {
        {"AV PLAYER", 1},
        {"TS PLAYER", 0},
        {"AV GENER.", 2},
        {"av player", -1},  // exact comparison
        {"SPECTRUM", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        setCurrent(c.current);
        EXPECT_EQ(access.GetCurrentApplication(), c.current);
        EXPECT_EQ(access.GetCurrentApplicationIndex(), c.index);
    }
}

TEST_F(GlobalsAccess, WritesTheNameAtAnIndexAndNothingOutsideTheNames) {
    CKorrinGlobalsAccess access(m_component);
    access.SetCurrentApplicationIndex(2);
    EXPECT_EQ(current(), "AV GENER.");
    for (int index : {-1, 3, 100}) {
        SCOPED_TRACE(index);
        access.SetCurrentApplicationIndex(index);
        EXPECT_EQ(current(), "AV GENER.");
    }
}

TEST_F(GlobalsAccess, TheDatabaseIsFoundOnceAndGoesWithTheLastObject) {
    const ULONG alone = referencesOf(m_database);
    {
        CKorrinGlobalsAccess first(m_component);
        EXPECT_EQ(m_component->m_iLinkageRequests, 1);
        EXPECT_EQ(referencesOf(m_database), alone + 1);
        {
            CKorrinGlobalsAccess second(m_component);
            EXPECT_EQ(m_component->m_iLinkageRequests, 1);  // the linkage is not searched again
            EXPECT_EQ(second.GetCurrentApplication(), "AV PLAYER");
        }
        EXPECT_EQ(referencesOf(m_database), alone + 1);  // the first one still uses it
        EXPECT_EQ(first.GetCurrentApplicationIndex(), 1);
    }
    EXPECT_EQ(referencesOf(m_database), alone);
    CKorrinGlobalsAccess again(m_component);
    EXPECT_EQ(m_component->m_iLinkageRequests, 2);
}

TEST_F(GlobalsAccess, WithoutADatabasePartnerEveryAccessIsSkipped) {
    m_linkage->RemovePartner(BtKorrinMMIMain::kDatabasePartnerGuid);
    CKorrinGlobalsAccess access(m_component);
    EXPECT_EQ(access.GetCurrentApplication(), "");
    EXPECT_TRUE(access.GetApplicationNames().isEmpty());
    EXPECT_EQ(access.GetCurrentApplicationIndex(), -1);
    access.SetCurrentApplicationIndex(0);
    EXPECT_EQ(current(), "AV PLAYER");
}

TEST_F(GlobalsAccess, AFailingLinkageRaisesThePlatformErrorAndLeavesNothingBehind) {
    m_component->m_linkageResult = E_ACCESSDENIED;
    const ULONG alone = referencesOf(m_database);
    try {
        CKorrinGlobalsAccess access(m_component);
        FAIL() << "no error raised";
    } catch (const CBtError& error) {
        EXPECT_EQ(error.GetCondition(), "HResult was invalid");
        EXPECT_EQ(error.GetHResult(), E_ACCESSDENIED);
    }
    m_component->m_linkageResult = S_OK;
    CKorrinGlobalsAccess access(m_component);  // the next one searches afresh
    EXPECT_EQ(m_component->m_iLinkageRequests, 2);
    EXPECT_EQ(access.GetCurrentApplicationIndex(), 1);
    EXPECT_EQ(referencesOf(m_database), alone + 1);
}

}  // namespace
