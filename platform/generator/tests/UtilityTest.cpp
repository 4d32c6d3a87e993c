/*
 * Checks three small helpers by themselves: the project name read from a module's string table,
 * the recursive mutex, and the list that holds one interface pointer per id. Reference counts and
 * lock results are compared after each step, so the order of the statements matters.
 */
#include <gtest/gtest.h>

#include <thread>

#include "generator/CMutex.h"
#include "generator/CSmartPtrList.h"
#include "generator/Linkage.h"
#include "generator/ProjectName.h"

namespace generatortest {
namespace {

TEST(ProjectName, IsStringOneHundredOfTheCallingModule) {
    BSTR name = nullptr;
    // This test program's own table names it.
    ASSERT_EQ(GetProjectName(&name), S_OK);
    EXPECT_EQ(com::utf8FromBstr(name), "PavexTest");
    SysFreeString(name);
    // The platform library has no table of its own.
    ASSERT_EQ(BtGetModuleProjectName(moduleOfAddress(reinterpret_cast<const void*>(&BtGetModuleProjectName)), &name),
              S_FALSE);
    // A module without the string yields an allocated empty string and not a null one, so the
    // caller frees it as in the found case.
    EXPECT_NE(name, nullptr);
    EXPECT_EQ(SysStringLen(name), 0u);
    SysFreeString(name);
    EXPECT_EQ(GetProjectName(nullptr), E_POINTER);
}

TEST(PlatformMutex, AnInitialOwnerHoldsItAgainstOtherThreads) {
    CMutex mutex(true);
    bool lockedElsewhere = true;
    // A timeout of 0 makes Lock answer at once, so the join cannot hang on the owner.
    std::thread([&] { lockedElsewhere = mutex.Lock(0); }).join();
    EXPECT_FALSE(lockedElsewhere);
    EXPECT_TRUE(mutex.Lock(0));  // the owner may lock again
    EXPECT_TRUE(mutex.Unlock());
    EXPECT_TRUE(mutex.Unlock());
    // The constructor's lock and the one above make two, so two unlocks succeed and the third
    // finds nothing to release.
    EXPECT_FALSE(mutex.Unlock());
    std::thread([&] {
        lockedElsewhere = mutex.Lock(0);
        // Ownership belongs to the thread, so the helper has to unlock before it ends.
        if (lockedElsewhere) mutex.Unlock();
    }).join();
    EXPECT_TRUE(lockedElsewhere);
}

TEST(SmartPtrList, KeepsOneReferencePerIdUntilRemoved) {
    CSmartPtr<CBtLinkage> first;
    first.Attach(CBtLinkage::Create());
    CSmartPtr<CBtLinkage> second;
    second.Attach(CBtLinkage::Create());
    constexpr GUID kId = com::guid("{634A2F33-91CB-46F3-97E8-7187A06DE873}");
    CSmartPtrList list;
    list.Add(kId, static_cast<IBTLinkage*>(first));
    // One reference from Create and one from the list. Adding another object under the same id
    // gives the list's one back.
    EXPECT_EQ(first->refCount(), 2u);
    list.Add(kId, static_cast<IBTLinkage*>(second));  // replaces the first
    EXPECT_EQ(first->refCount(), 1u);
    EXPECT_EQ(list.GetCount(), 1);
    CSmartPtr<IUnknown> found;
    EXPECT_EQ(list.Find(kId, &found), S_OK);
    EXPECT_EQ(found.GetInterfacePtr(), static_cast<IBTLinkage*>(second));
    // Find handed out a reference of its own. Without dropping it, the count after Remove would be
    // 2 and not 1.
    found.Release();
    EXPECT_EQ(list.Remove(kId), S_OK);
    EXPECT_EQ(second->refCount(), 1u);
    EXPECT_EQ(list.Remove(kId), S_FALSE);
    EXPECT_EQ(list.Find(kId, &found), S_FALSE);
}

}  // namespace
}  // namespace generatortest
