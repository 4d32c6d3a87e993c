/*
 * Follows the look-ups a component makes from a root object: a registered interface, then a
 * service by name, then an adapter by class id. BtInstallRootServices registers what is looked up,
 * with its flag deciding whether the info manager is among it, while the last test works on the
 * driver services alone. Nearly every look-up separates three answers: S_OK for found, S_FALSE for
 * unknown, and an error code for a bad argument.
 */
#include <gtest/gtest.h>

#include "LogFixture.h"
#include "generator/CBtRootObject.h"
#include "generator/DriverServices.h"
#include "generator/InfoManager.h"
#include "generator/InterfaceRegistry.h"
#include "generator/RootServices.h"

namespace generatortest {
namespace {

class RootServicesTest : public LogFixture {
protected:
    void SetUp() override {
        LogFixture::SetUp();
        m_root.Attach(CBtRootObject::Create());
    }
    void TearDown() override {
        // Both ids are unregistered while m_root still holds the object. This also runs after
        // tests that registered one of them or neither, so the results are not checked.
        BtUnregisterInterface(rootObject(), IID_IBTEnvironment);
        BtUnregisterInterface(rootObject(), IID_IBTInfoManagement);
        LogFixture::TearDown();
    }
    // Going through one named interface yields the same IUnknown pointer for installing, looking
    // up and unregistering, so the three agree on the root they mean.
    IUnknown* rootObject() { return static_cast<IBTInterfaceRegistration*>(m_root); }

    CSmartPtr<CBtRootObject> m_root;
};

// The way a component goes from the root to the info view and to the "Pci" adapter.
TEST_F(RootServicesTest, AComponentFindsTheInfoViewAndThePciAdapterFromTheRoot) {
    ASSERT_EQ(BtInstallRootServices(rootObject(), true), S_OK);

    CSmartPtr<IBTInfoManagement> infoManager;
    ASSERT_EQ(BtGetRegisteredInterface(rootObject(), IID_IBTInfoManagement, reinterpret_cast<void**>(&infoManager)),
              S_OK);
    CSmartPtr<IBTInfoAccess> infoAccess;
    // An EXPECT is enough here because infoAccess is not used again. The look-ups whose result is
    // dereferenced next use ASSERT, which ends the test before a null pointer is followed.
    EXPECT_EQ(infoAccess.QueryFrom(infoManager, IID_IBTInfoAccess), S_OK);
    CSmartPtr<IUnknown> view;
    ASSERT_EQ(infoManager->GetInfoView(&view), S_OK);
    CSmartPtr<IBTInfoViewConfiguration> viewConfig;
    ASSERT_EQ(viewConfig.QueryFrom(view, IID_IBTInfoViewConfiguration), S_OK);
    EXPECT_EQ(viewConfig->EnableViewOption(0x202), S_OK);
    EXPECT_EQ(viewConfig->EnableViewOption(0x204), S_OK);
    // The enabled options are read from the concrete class, hence the cast. They come back in the
    // order in which they were enabled.
    auto* concreteView = dynamic_cast<CBtInfoView*>(viewConfig.GetInterfacePtr());
    ASSERT_NE(concreteView, nullptr);
    EXPECT_EQ(concreteView->GetEnabledOptions(), (std::vector<LONG>{0x202, 0x204}));

    CSmartPtr<IUnknown> environment;
    ASSERT_EQ(BtGetRegisteredInterface(rootObject(), IID_IBTEnvironment, reinterpret_cast<void**>(&environment)),
              S_OK);
    CSmartPtr<IBTEnvironmentLayer> layer;
    ASSERT_EQ(layer.QueryFrom(environment, IID_IBTEnvironmentLayer), S_OK);
    CSmartPtr<IUnknown> service;
    const CBtString driverServices("DriverServices");
    ASSERT_EQ(layer->GetService(driverServices, 0, &service), S_OK);
    CSmartPtr<IBTDriverAdapterManagement> adapters;
    ASSERT_EQ(adapters.QueryFrom(service, IID_IBTDriverAdapterManagement), S_OK);
    CLSID adapterClass{};
    // The name leads to a class id, the class id to a control, and the control gives back the name
    // it started from.
    ASSERT_EQ(adapters->GetAdapterClassId(CBtString("Pci"), &adapterClass), S_OK);
    EXPECT_EQ(adapterClass, CLSID_BtPciAdapter);
    CSmartPtr<IBTDriverAdapterControl> control;
    ASSERT_EQ(adapters->GetAdapterControl(adapterClass, &control), S_OK);
    CBtString name;
    control->GetAdapterName(&name);
    EXPECT_EQ(name.ToUtf8(), "Pci");

    CSmartPtr<IUnknown> none;
    EXPECT_EQ(layer->GetService(CBtString("ScpiParserManagement"), 0, &none), S_FALSE);
    // Adapter names are compared with their letter case. The miss also overwrites the class id
    // found earlier with CLSID_NULL, so a caller cannot go on with a stale one.
    EXPECT_EQ(adapters->GetAdapterClassId(CBtString("pci"), &adapterClass), S_FALSE);
    EXPECT_EQ(adapterClass, CLSID_NULL);
}

// S_FALSE passes a SUCCEEDED test, so a caller has to compare with S_OK or look at the pointer,
// which stays null. The environment is registered whatever the flag says.
TEST_F(RootServicesTest, WithoutTheInfoManagerItsLookUpAnswersSFalse) {
    ASSERT_EQ(BtInstallRootServices(rootObject(), false), S_OK);
    CSmartPtr<IBTInfoManagement> infoManager;
    EXPECT_EQ(BtGetRegisteredInterface(rootObject(), IID_IBTInfoManagement, reinterpret_cast<void**>(&infoManager)),
              S_FALSE);
    EXPECT_FALSE(infoManager);
    CSmartPtr<IUnknown> environment;
    EXPECT_EQ(BtGetRegisteredInterface(rootObject(), IID_IBTEnvironment, reinterpret_cast<void**>(&environment)),
              S_OK);
}

TEST_F(RootServicesTest, ABoardDriverBindsItsOwnAdapterInPlaceOfThePlaceholder) {
    CSmartPtr<CBtDriverServices> services;
    services.Attach(CBtDriverServices::Create());
    CSmartPtr<CBtDriverAdapter> board;
    board.Attach(CBtDriverAdapter::Create("Pci"));
    constexpr CLSID kBoard = com::guid("{7246DC6F-9DF4-4090-A876-06231DBB67F0}");
    // "Pci" is already bound in fresh driver services. Registering the name again replaces that
    // entry: the count stays at 1 and the name now gives kBoard.
    ASSERT_EQ(services->RegisterAdapter(CBtString("Pci"), kBoard, board), S_OK);

    LONG count = 0;
    services->GetAdapterCount(&count);
    EXPECT_EQ(count, 1);
    CLSID adapterClass{};
    services->GetAdapterClassId(CBtString("Pci"), &adapterClass);
    EXPECT_EQ(adapterClass, kBoard);
    CSmartPtr<IBTDriverAdapterControl> control;
    services->GetAdapterControl(kBoard, &control);
    EXPECT_EQ(control.GetInterfacePtr(), static_cast<IBTDriverAdapterControl*>(board));
    // The replaced adapter's class id no longer leads anywhere, even though its name is still in
    // use.
    EXPECT_EQ(services->GetAdapterControl(CLSID_BtPciAdapter, &control), S_FALSE);
    CBtString name;
    // Indices run from 0 to count - 1, so with one adapter 1 is the first index out of range.
    EXPECT_EQ(services->GetAdapterName(1, &name), E_INVALIDARG);
}

}  // namespace
}  // namespace generatortest
