// The shared part of a database plug-in, loaded by its bare name from the test's folder as the database
// loads it. PAVEX_PLUGIN_UNDER_TEST names the module.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CDbPlugin.h"
#include "CDepFunction.h"
#include "CParFunction.h"
#include "CUnitConvFunction.h"
#include "com/ServerRegistration.h"
#include "generator/SettingsStore.h"
#include "TempHome.h"
#include "win32/Module.h"

namespace {

using RemoveProc = void (*)(BtParameter::CDepFunction*);

// Looks up exports by the names the macros build, so a test names a conversion or function without
// its prefix. gtest makes a new fixture object for each test, so each one loads the module for
// itself.
class PluginModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can rely
        // on a loaded module.
        ASSERT_TRUE(m_plugin.Load(PAVEX_PLUGIN_UNDER_TEST, error)) << error;
    }
    // EXPECT is used because ASSERT works only in functions returning void. A missing export is
    // therefore recorded as a failure and answered with null. The object belongs to the module and
    // must not be deleted.
    BtCommon::CUnitConvFunction* Standard(const std::string& name) {
        auto get = m_plugin.ExportAs<GetUnitConversionProc>("GetCUconv_" + name);
        EXPECT_NE(get, nullptr) << name;
        return get == nullptr ? nullptr : get();
    }
    // The caller owns the result and gives it back through Remove. Null can mean a missing export,
    // which is also recorded as a failure, or a template the factory refused.
    BtParameter::CDepFunction* Create(const std::string& name, const BtParameter::CDepFunction* templateObject) {
        auto create = m_plugin.ExportAs<CreateDepFunctionProc>("Create" + name);
        EXPECT_NE(create, nullptr) << name;
        return create == nullptr ? nullptr : create(templateObject);
    }
    // Returns the pointer as looked up, without an expectation of its own.
    RemoveProc Remove(const std::string& name) { return m_plugin.ExportAs<RemoveProc>("RemoveObj" + name); }

    CDbPlugin m_plugin;
};

// Two calls must give the same address, because the getter returns a static object and makes no
// new one.
TEST_F(PluginModuleTest, EachGetterReturnsItsOneObject) {
    for (const char* name : {"BitPs2BytePs", "BytePs2BitPs", "dBm2dBuV", "dBuV2dBm"}) {
        SCOPED_TRACE(name);
        BtCommon::CUnitConvFunction* first = Standard(name);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(Standard(name), first);
    }
    // Guards against two getters that answer with the same object, which the loop above would not
    // notice.
    EXPECT_NE(Standard("dBm2dBuV"), Standard("dBuV2dBm"));
}

TEST_F(PluginModuleTest, StandardConversionsConvertInPlace) {
    // 10·log10(50) + 90 by Python's math.log10 (tools/pavex_conversions/expected_conversions.py).
    double level = 0;
    // The transaction may be null here because these conversions do not use it. The expected value
    // is compared exactly, which holds the code to its order of addition: 16.9897 + 0 first, then
    // + 90.
    Standard("dBm2dBuV")->Convert(nullptr, &level);
    EXPECT_EQ(level, 106.98970004336019);
    // Starts from the result of the first conversion, so the pair is tested as a round trip back
    // to exactly 0.
    Standard("dBuV2dBm")->Convert(nullptr, &level);
    EXPECT_EQ(level, 0);

    double rates[] = {8, 800};  // eight bits a byte
    // The module overrides Convert alone, so this shows the base class's array form reaching it
    // for both elements: 8 * 0.125 = 1 and 800 * 0.125 = 100.
    Standard("BitPs2BytePs")->ConvertArray(nullptr, rates, 2);
    EXPECT_EQ(rates[0], 1);
    EXPECT_EQ(rates[1], 100);
    double minimum = 1, maximum = 125;
    // Both ends of the range are converted: 1 * 8 = 8 and 125 * 8 = 1000. Factors that are powers
    // of two leave no rounding error here, so exact comparison works.
    Standard("BytePs2BitPs")->ConvertRange(nullptr, &minimum, &maximum);
    EXPECT_EQ(minimum, 8);
    EXPECT_EQ(maximum, 1000);
}

// Has one row for each class the macro defines. Classes whose formula has no constant still get a
// y, such as 7 for 10MulLgX, to show that it does not leak into the result: 10 * log10(2) stays
// 3.0103. A new conversion class needs a row here.
TEST_F(PluginModuleTest, EveryConversionClassConvertsWithItsConstant) {
    struct Case {
        const char* name;
        double v;
        double y;
        double result;
    };
    // Results from Python's math: tools/pavex_conversions/expected_conversions.py.
    const Case cases[] = {
        {"Add", 3.5, 1.25, 4.75},
        {"Sub", 3.5, 1.25, 2.25},
        {"Mul", 3.5, 1.25, 4.375},
        {"Div", 3.5, 1.25, 2.8},
        {"10MulLgX", 2.0, 7.0, 3.010299956639812},
        {"10MulLgX_AddY", 2.0, 7.0, 10.010299956639813},
        {"10MulLgX_SubY", 2.0, 7.0, -3.989700043360188},
        {"20MulLgX", 2.0, 7.0, 6.020599913279624},
        {"20MulLgX_AddY", 2.0, 7.0, 13.020599913279625},
        {"20MulLgX_SubY", 2.0, 7.0, -0.9794000867203758},
        {"PowVDiv10", 3.0, 4.0, 1.9952623149688797},
        {"PowVDiv10_MulY", 3.0, 4.0, 7.981049259875519},
        {"PowVDiv10_DivY", 3.0, 4.0, 0.49881557874221993},
        {"PowVDiv20", 3.0, 4.0, 1.4125375446227544},
        {"PowVDiv20_MulY", 3.0, 4.0, 5.6501501784910175},
        {"PowVDiv20_DivY", 3.0, 4.0, 0.3531343861556886},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto create = m_plugin.ExportAs<CreateUnitConversionProc>(std::string("CreateCConv_") + c.name);
        ASSERT_NE(create, nullptr);
        BtCommon::CUnitConvFunction* conversion = create(c.y);
        ASSERT_NE(conversion, nullptr);
        double value = c.v;
        conversion->Convert(nullptr, &value);
        // Allows a few units in the last place, since the expected numbers were computed by
        // another math library.
        EXPECT_DOUBLE_EQ(value, c.result);
        delete conversion;  // the database deletes what it made the same way
    }
}

// Pins down that a conversion neither rejects nor clamps a value outside its formula's domain, so
// callers see infinities and NaN.
TEST_F(PluginModuleTest, ConversionsLeaveBadInputToIeeeArithmetic) {
    struct Case {
        const char* name;
        double v;
        double y;
        double result;  // NaN: any NaN
    };
    const double inf = std::numeric_limits<double>::infinity();
    // log10(0) is -infinity and stays so after + 3; log10 of a negative number is NaN and stays so
    // after - 1. In the two PowV rows the power is 10^0 = 1, so the division is 1 / 0 = +infinity.
    const Case cases[] = {
        {"10MulLgX", 0.0, 1.0, -inf},
        {"20MulLgX_AddY", 0.0, 3.0, -inf},
        {"10MulLgX", -1.0, 1.0, std::nan("")},
        {"20MulLgX_SubY", -4.0, 1.0, std::nan("")},
        {"Div", 2.0, 0.0, inf},
        {"PowVDiv10_DivY", 0.0, 0.0, inf},
        {"PowVDiv20_DivY", 0.0, 0.0, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto create = m_plugin.ExportAs<CreateUnitConversionProc>(std::string("CreateCConv_") + c.name);
        ASSERT_NE(create, nullptr);
        BtCommon::CUnitConvFunction* conversion = create(c.y);
        double value = c.v;
        conversion->Convert(nullptr, &value);
        // NaN compares unequal to everything, itself included, so EXPECT_EQ could not confirm it.
        if (std::isnan(c.result)) {
            EXPECT_TRUE(std::isnan(value)) << value;
        } else {
            EXPECT_EQ(value, c.result);
        }
        delete conversion;
    }
}

// Covers both branches of the factory: no template gives a default object, and a template of the
// same class gives a separate copy of it.
TEST_F(PluginModuleTest, CreateMakesANewObjectWithOrWithoutATemplate) {
    for (const char* name : {"FileManagerProfileFile", "SaveRecallProfileFile"}) {
        SCOPED_TRACE(name);
        BtParameter::CDepFunction* first = Create(name, nullptr);
        ASSERT_NE(first, nullptr);
        BtParameter::CDepFunction* copy = Create(name, first);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, first);
        // Dereferencing matters: typeid then reports the class of the object itself, not that of
        // the base pointer.
        EXPECT_EQ(typeid(*copy), typeid(*first));
        // A copy is bound anew, as a new object is.
        EXPECT_EQ(copy->CheckMap(0, nullptr), 0);
        // The function has no references, so a count of 1 does not fit it and is refused with -1,
        // while 0 is accepted above.
        EXPECT_EQ(copy->CheckMap(1, nullptr), -1);
        // Any deleter of the module frees any of its objects.
        Remove("SaveRecallProfileFile")(first);
        Remove("FileManagerProfileFile")(copy);
    }
}

// The two profile classes share a base but neither derives from the other, so the factory's
// dynamic_cast fails and it returns null without creating anything. The template is left alone and
// still has to be removed by the test.
TEST_F(PluginModuleTest, CreateRefusesATemplateOfAnotherClass) {
    BtParameter::CDepFunction* other = Create("SaveRecallProfileFile", nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Create("FileManagerProfileFile", other), nullptr);
    Remove("SaveRecallProfileFile")(other);
}

// The deleter is a plain delete, which does nothing for a null pointer.
TEST_F(PluginModuleTest, RemoveObjOfNullDoesNothing) {
    RemoveProc remove = Remove("FileManagerProfileFile");
    ASSERT_NE(remove, nullptr);
    remove(nullptr);
    EXPECT_EQ(Remove("SaveRecallProfileFile"), remove);  // one function behind every deleter name
}

// Follows the value from the settings store through Calculate into the parameter value, once with
// an entry and once without. The "ä" checks that text outside ASCII survives the way through
// QString and BSTR.
TEST_F(PluginModuleTest, ProfileFunctionsAnswerTheirSettingsEntry) {
    // Declared before the settings object and so destroyed after it.
    testing_support::TempHome home("pavex-plugin");
    {
        CBtSettings settings;
        settings.setValue(kSoftwarePlatformKey + "Pavex/Directories/Load/FileManagerDefault", "D:/Media/Files ä");
    }
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"FileManagerProfileFile", "D:/Media/Files ä"},
        {"SaveRecallProfileFile", ""},  // no entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Create returns the general base pointer, while Calculate, CheckValue and StoreValue with
        // a string value are called through CParFunction.
        auto* function = dynamic_cast<BtParameter::CParFunction*>(Create(c.name, nullptr));
        ASSERT_NE(function, nullptr);
        // Starts at a value the function must overwrite, so an untouched count cannot pass for 0.
        long count = -1;
        const char* const* names = nullptr;
        function->GetReferenceMap(&count, &names);
        EXPECT_EQ(count, 0);
        ASSERT_NE(names, nullptr);
        EXPECT_STREQ(names[0], "");
        // Begins with a text of its own, so the row without an entry proves that Calculate
        // replaces the old text with an empty one and does not just leave it.
        BtParameter::CParStringScalarValue value("stored before");
        EXPECT_EQ(function->Calculate(0, &value), 0);
        EXPECT_EQ(value.Text(), c.expected);
        EXPECT_EQ(function->CheckValue(0, &value), 0);
        EXPECT_EQ(function->StoreValue(0, &value), 0);
        Remove(c.name)(function);
    }
}

// Walks the registration as a lookup would: from the ProgID to the class id, and from there to the
// module's path. Then it checks that unregistering removes both ends of that chain.
TEST_F(PluginModuleTest, RegistrationMapsTheProgIdToTheModule) {
    testing_support::TempHome home("pavex-plugin");
    using ServerProc = HRESULT (*)();
    auto registerServer = m_plugin.ExportAs<ServerProc>("DllRegisterServer");
    auto unregisterServer = m_plugin.ExportAs<ServerProc>("DllUnregisterServer");
    ASSERT_NE(registerServer, nullptr);
    ASSERT_NE(unregisterServer, nullptr);
    const std::string progId = std::string("Brantel.FunctionalDll.") + PAVEX_PLUGIN_UNDER_TEST;

    ASSERT_EQ(registerServer(), S_OK);
    std::string clsid, className, server, threading;
    // Fatal on failure, because the keys below are built from the class id read here.
    ASSERT_TRUE(com::readClassesRootValue(progId + "\\CLSID", "", clsid));
    EXPECT_TRUE(com::readClassesRootValue(progId, "", className));
    EXPECT_EQ(className, std::string("BT") + PAVEX_PLUGIN_UNDER_TEST + " Class");
    ASSERT_TRUE(com::readClassesRootValue("CLSID\\" + clsid + "\\InprocServer32", "", server));
    // The registered path must be the full path of the loaded module, not the bare name it was
    // loaded by.
    EXPECT_EQ(server, programFolder() + "lib" + PAVEX_PLUGIN_UNDER_TEST + ".so");
    // The module clears the threading model before registering, so no such value may exist.
    EXPECT_FALSE(com::readClassesRootValue("CLSID\\" + clsid + "\\InprocServer32", "ThreadingModel", threading));

    using GetClassObjectProc = HRESULT (*)(REFCLSID, REFIID, void**);
    auto getClassObject = m_plugin.ExportAs<GetClassObjectProc>("DllGetClassObject");
    ASSERT_NE(getClassObject, nullptr);
    // Set to a non-null address first, so that the check below can see the call reset it even
    // though it fails.
    void* object = &clsid;
    EXPECT_EQ(getClassObject(com::guid("{FE4C3C0F-220A-4538-ACE3-2B2F7760102E}"), IID_IClassFactory, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);

    ASSERT_EQ(unregisterServer(), S_OK);
    EXPECT_FALSE(com::readClassesRootValue(progId + "\\CLSID", "", clsid));
    EXPECT_FALSE(com::readClassesRootValue("CLSID\\" + clsid + "\\InprocServer32", "", server));
    // A second call finds no keys and must still succeed, so unregistering can be repeated.
    EXPECT_EQ(unregisterServer(), S_OK);  // what is gone stays gone
}

}  // namespace
