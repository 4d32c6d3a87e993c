/*
 * Loads the test plug-in for each test and converts through the function object it exports,
 * wrapped in a CBUnitConversion. The first test takes a single value, an array, a range and a
 * difference through the wrapper, then a copy and the interface obtained from it. The second
 * covers null pointers, an empty array and a wrapper without a function.
 */
#include <gtest/gtest.h>

#include <string>

#include "CBUnitConversion.h"
#include "CDbPlugin.h"

namespace {

// The HRESULT form over the test plug-in's bit/s to byte/s conversion (v * 0.125: eight bits a byte).
class UnitConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_plugin.Load("PavexDbTestRules", error)) << error;
        // The export is a getter: calling it yields the address of a static object inside the
        // plug-in. The object belongs to the plug-in, so nothing here deletes it, and m_plugin has
        // to stay loaded while m_function is used.
        auto get = m_plugin.ExportAs<GetUnitConversionProc>("GetCUconv_TestBitPs2BytePs");
        ASSERT_NE(get, nullptr);
        m_function = get();
    }
    CDbPlugin m_plugin;
    BtCommon::CUnitConvFunction* m_function = nullptr;
};

TEST_F(UnitConversionTest, EveryOperationConvertsThroughThePluginFunction) {
    BtGIBTUnitConversion::CBUnitConversion conversion(m_function);
    double value = 800;
    EXPECT_EQ(conversion.Convert(nullptr, &value), S_OK);
    // Exact comparison of doubles holds here because 0.125 is a power of two: 800 * 0.125 is 100
    // without rounding.
    EXPECT_EQ(value, 100);
    double values[] = {8, 16, 24};
    EXPECT_EQ(conversion.ConvertArray(nullptr, values, 3), S_OK);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[2], 3);
    double minimum = 0, maximum = 8000;
    EXPECT_EQ(conversion.ConvertRange(nullptr, &minimum, &maximum), S_OK);
    EXPECT_EQ(maximum, 1000);
    double difference = 80;  // 80 bit/s above 1000 bit/s is 10 byte/s above 125 byte/s
    EXPECT_EQ(conversion.ConvertRelative(nullptr, &difference, 1000), S_OK);
    EXPECT_EQ(difference, 10);

    // A copy converts with the same function; the interface is answered.
    BtGIBTUnitConversion::CBUnitConversion copy(conversion);
    IBTUnitConversion* asked = nullptr;
    ASSERT_EQ(copy.QueryInterface(IID_IBTUnitConversion, reinterpret_cast<void**>(&asked)), S_OK);
    value = 8;
    EXPECT_EQ(asked->Convert(nullptr, &value), S_OK);
    EXPECT_EQ(value, 1);
    asked->Release();
}

TEST_F(UnitConversionTest, FailuresComeBackAsResults) {
    BtGIBTUnitConversion::CBUnitConversion conversion(m_function);
    BtGIBTUnitConversion::CBUnitConversion empty;
    double value = 1, other = 2;
    EXPECT_EQ(conversion.Convert(nullptr, nullptr), E_POINTER);
    EXPECT_EQ(conversion.ConvertRange(nullptr, &value, nullptr), E_POINTER);
    EXPECT_EQ(conversion.ConvertArray(nullptr, nullptr, 2), E_POINTER);
    EXPECT_EQ(conversion.ConvertArray(nullptr, nullptr, 0), S_OK);  // nothing to convert
    EXPECT_EQ(empty.Convert(nullptr, &value), E_UNEXPECTED);
    EXPECT_EQ(empty.ConvertRange(nullptr, &value, &other), E_UNEXPECTED);
    // Neither the range call refused for its null maximum nor the two calls without a function may
    // have touched the value.
    EXPECT_EQ(value, 1);
}

}  // namespace
