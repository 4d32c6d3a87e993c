/*
 * Checks how a class becomes creatable from outside: through its factory, by ProgID, and through
 * the keys written to the registry. A small automation object is created, called by name and
 * released while the application's lock count is watched. The registry tests write the keys for
 * the factories or for a single control, read them back and remove them again. A missing key has
 * to be told apart from an empty value for the removal checks to mean anything.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../../../../testing/support/TempHome.h"
#include "com/ui/COleObjectFactory.h"
#include "com/ui/DispatchMap.h"
#include "win32/Module.h"

namespace {

// A creatable automation object that keeps the application alive while it lives.
class CAutoThing : public CCmdTarget {
    DECLARE_DYNCREATE(CAutoThing)
    DECLARE_OLECREATE(CAutoThing)
public:
    // Without EnableAutomation the object would not answer IDispatch. The lock taken here is given
    // back in the destructor, so the lock count rises and falls with each object.
    CAutoThing() {
        EnableAutomation();
        AfxOleLockApp();
    }
    ~CAutoThing() override { AfxOleUnlockApp(); }
    long Answer() { return -1; }
    DECLARE_DISPATCH_MAP()
};

IMPLEMENT_DYNCREATE(CAutoThing, CCmdTarget)
// {9A3F1C2B-4D5E-4F60-8172-93A4B5C6D7E8}
IMPLEMENT_OLECREATE(CAutoThing, "ComTest.AutoThing", 0x9A3F1C2B, 0x4D5E, 0x4F60, 0x81, 0x72, 0x93, 0xA4, 0xB5, 0xC6,
                    0xD7, 0xE8)

BEGIN_DISPATCH_MAP(CAutoThing, CCmdTarget)
    DISP_FUNCTION(CAutoThing, "Answer", Answer, VT_INT, VTS_NONE)
END_DISPATCH_MAP()

std::optional<std::string> classesRootValue(const std::string& key) {
    // Gives nullopt when the value cannot be read, so that a removed key does not look like one
    // holding an empty text.
    std::string value;
    if (!com::readClassesRootValue(key, "", value)) return std::nullopt;
    return value;
}

TEST(OleObjectFactory, CreatesItsClassByProgIdAndTheObjectHoldsTheApplication) {
    // OLE is initialised before any lookup or creation, and AfxOleTerm closes it again at the end
    // of the test.
    ASSERT_TRUE(AfxOleInit());
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"ComTest.AutoThing", &clsid), S_OK);
    EXPECT_EQ(clsid, CAutoThing::guid);
    EXPECT_EQ(CLSIDFromProgID(u"ComTest.NoSuchThing", &clsid), REGDB_E_CLASSNOTREG);

    // The count is compared with this starting value and not with zero, so locks already held
    // elsewhere do not disturb the test.
    const LONG locksBefore = AfxOleGetLockCount();
    IDispatch* dispatch = nullptr;
    ASSERT_EQ(CoCreateInstance(CAutoThing::guid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(&dispatch)),
              S_OK);
    // The one extra lock comes from the object's constructor.
    EXPECT_EQ(AfxOleGetLockCount(), locksBefore + 1);
    com::VariantHolder result;
    ASSERT_EQ(com::invokeByName(dispatch, "Answer", DISPATCH_METHOD, nullptr, 0, result.get()), S_OK);
    EXPECT_EQ(result->vt, VT_INT);
    EXPECT_EQ(result->intVal, -1);
    EXPECT_EQ(dispatch->Release(), 0u);   // the caller held the only reference
    // The last Release destroyed the object, and its destructor gave the lock back.
    EXPECT_EQ(AfxOleGetLockCount(), locksBefore);
    AfxOleTerm();
}

TEST(OleObjectFactory, RegistrationWritesAndRemovesTheClassKeys) {
    testing_support::TempHome home("com-factory");
    const std::string classKey = "CLSID\\{9A3F1C2B-4D5E-4F60-8172-93A4B5C6D7E8}";
    // The class is not named in this call: its factory, defined by IMPLEMENT_OLECREATE, is found
    // among those of the module. The same call with FALSE removes the keys.
    ASSERT_TRUE(COleObjectFactory::UpdateRegistryAll(TRUE, thisModule()));
    EXPECT_EQ(classesRootValue(classKey + "\\ProgID"), "ComTest.AutoThing");
    EXPECT_EQ(classesRootValue("ComTest.AutoThing\\CLSID"), "{9A3F1C2B-4D5E-4F60-8172-93A4B5C6D7E8}");
    // The server entry holds the path of the module that contains the factory, so COM can find the
    // code for the class.
    EXPECT_EQ(classesRootValue(classKey + "\\InprocServer32"), moduleFilePath(thisModule()));
    ASSERT_TRUE(COleObjectFactory::UpdateRegistryAll(FALSE, thisModule()));
    EXPECT_FALSE(classesRootValue(classKey));
    EXPECT_FALSE(classesRootValue("ComTest.AutoThing"));
}

TEST(OleObjectFactory, ControlRegistrationCarriesMiscStatusTypeLibAndVersion) {
    testing_support::TempHome home("com-factory");
    const GUID clsid = com::guid("{511363F8-0000-4000-8000-000000000001}");
    const GUID tlid = com::guid("{511363F8-0000-4000-8000-000000000002}");
    ASSERT_TRUE(AfxOleRegisterControlClass(thisModule(), clsid, "TEST.TestCtrl.1", 0, 1, afxRegApartmentThreading,
                                           0x20091, tlid, 1, 4));
    const std::string classKey = "CLSID\\{511363F8-0000-4000-8000-000000000001}";
    // The status bits are stored as decimal text: 0x20091 is 131072 + 145 = 131217. The subkey 1
    // is the content aspect.
    EXPECT_EQ(classesRootValue(classKey + "\\MiscStatus\\1"), "131217");
    EXPECT_EQ(classesRootValue(classKey + "\\TypeLib"), "{511363F8-0000-4000-8000-000000000002}");
    // The version key joins the last two arguments, 1 and 4, with a dot.
    EXPECT_EQ(classesRootValue(classKey + "\\Version"), "1.4");
    ASSERT_TRUE(AfxOleUnregisterClass(clsid, "TEST.TestCtrl.1"));
    // Unregistering has to reach nested keys too, not just the class key itself.
    EXPECT_FALSE(classesRootValue(classKey + "\\MiscStatus\\1"));
}

}  // namespace
