/*
 * Runs parameters of a test database through their text form in both directions and checks array
 * sizing through a size object. Tables of path, text and unit drive the text tests, and the
 * fixture puts the process under a German locale first, so a conversion that followed the locale
 * would give itself away by its comma. Writes go into a transaction that is not finished, so later
 * rows see what earlier rows wrote while the committed database stays as created. Refusals arrive
 * as thrown results and are compared by their reason.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>

#include "CDbPar.h"
#include "CDbParNumArray.h"
#include "CDbParStringScalar.h"
#include "DatabaseFixture.h"
#include "DbAccessResult.h"

namespace {

// Texts must not follow the process locale: run under one with a decimal comma.
class ParameterTextTest : public ::testing::Test {
protected:
    // TearDown runs even when the test is skipped here, so the previous locale has to be stored
    // before the attempt to switch.
    void SetUp() override {
        m_navigation = CreateTestDatabase(kGeneratorDescription);
        // setlocale returns a pointer to storage that a later call may overwrite, which is why the
        // name is copied into a string.
        m_previousLocale = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_previousLocale.c_str()); }

    CSmartPtr<IBTDatabaseGroupNavigation> m_navigation;
    std::string m_previousLocale;
};

// Lives on the stack of the test, so the reference counting is inert: Release must not delete it.
// It keeps the bare pointer, so the unit text has to outlive it.
class CUnitText : public IBTUnitSpecification {
public:
    explicit CUnitText(const char* unit) : m_unit(unit) {}
    HRESULT QueryInterface(REFIID /*riid*/, void** ppv) override {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    // The wrapper is a temporary that dies with the statement, so the caller is handed a copy of
    // the text.
    STDMETHODIMP GetUnitText(BSTR* unit) override {
        *unit = CBtString(m_unit).Copy();
        return S_OK;
    }

private:
    const char* m_unit;
};

TEST_F(ParameterTextTest, EveryTypeReadsAsText) {
    struct Case {
        const char* path;
        const char* unit;
        const char* text;
    };
    // An empty unit gives the number in the parameter's own unit: 1000 reads as "1" in kHz, and
    // 0.5 as "500" in mV. Arrays are joined with commas and no spaces.
    const Case cases[] = {
        {"Setup:Frequency", "", "1000"},
        {"Setup:Frequency", "kHz", "1"},
        {"Setup:Level", "", "0.5"},
        {"Setup:Level", "mV", "500"},
        {"Setup:Count", "", "7"},
        {"Setup:Mode", "", "On"},
        {"Setup:Name", "", "first"},
        {"Setup:Files", "", "a.avs,b.avs"},
        {"Setup:Bytes", "", "1,-2,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.unit);
        EXPECT_EQ(CDbPar(m_navigation, CBtString(c.path), 0).QVal(CBtString(c.unit)).toStdString(), c.text);
    }
}

TEST_F(ParameterTextTest, EveryTypeIsWrittenFromText) {
    struct Case {
        const char* path;
        const char* text;
        const char* unit;
        const char* readBack;
    };
    // The text is taken in the given unit and read back in the parameter's own: "2.5" in kHz
    // becomes 2500, "250" in mV becomes 0.25. The byte row uses both ends of the signed range,
    // -128 and 127.
    const Case cases[] = {
        {"Setup:Frequency", "2.5", "kHz", "2500"},
        {"Setup:Frequency", "+1e3", "", "1000"},
        {"Setup:Level", "250", "mV", "0.25"},
        {"Setup:Level", "7", "", "1"},  // clamped to the maximum
        {"Setup:Count", "42", "", "42"},
        {"Setup:Mode", "Auto", "", "Auto"},
        {"Setup:Mode", "0", "", "Off"},  // an index
        {"Setup:Name", "x,y", "", "x,y"},
        {"Setup:Bytes", "5,-128,127", "", "5,-128,127"},
    };
    CDbTaWrite write(m_navigation->GetDatabase()->WriteControl());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.text);
        CDbPar par(write, CBtString(c.path), 0);
        par.SetVal(CBtString(c.text), CBtString(c.unit));
        EXPECT_EQ(par.QVal().toStdString(), c.readBack);
    }
    // With an empty unit text, the unit comes from the object passed as third argument: 0.5 MHz is
    // 500000.
    CUnitText megahertz("MHz");
    CDbPar frequency(write, CBtString("Setup:Frequency"), 0);
    frequency.SetVal(CBtString("0.5"), CBtString(), &megahertz);
    EXPECT_EQ(frequency.QVal().toStdString(), "500000");
}

TEST_F(ParameterTextTest, TextsThatAreNoValueAreRefused) {
    struct Case {
        const char* path;
        const char* text;
        long reason;
    };
    // The reason tells two failures apart: text that cannot be parsed is WrongValueState, while
    // text that parses but names nothing allowed is ValueOutOfRange. So "1,300" fails because 300
    // does not fit a signed byte, but "1,,2" and "1," fail on an empty element. Setup:Files reads
    // as joined text, yet setting it from text is refused.
    const Case cases[] = {
        {"Setup:Frequency", "12abc", WrongValueState},
        {"Setup:Frequency", "1,5", WrongValueState},  // a decimal comma is not a number here
        {"Setup:Frequency", "", WrongValueState},
        {"Setup:Count", "0x10", WrongValueState},
        {"Setup:Mode", "Sometimes", ValueOutOfRange},
        {"Setup:Mode", "3", ValueOutOfRange},
        {"Setup:Bytes", "1,300", ValueOutOfRange},
        {"Setup:Bytes", "1,,2", WrongValueState},
        {"Setup:Bytes", "1,", WrongValueState},
        {"Setup:Files", "a.avs", WrongValueState},
        {"Setup:Locked", "1", ValueNotChangeable},
    };
    CDbTaWrite write(m_navigation->GetDatabase()->WriteControl());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.text);
        auto refusal = RefusalOf([&] { CDbPar(write, CBtString(c.path), 0).SetVal(CBtString(c.text)); });
        // A null refusal means the text was accepted; the assertion ends the test there because
        // the next line dereferences it.
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), c.reason);
    }
}

TEST(ParameterSize, ArraysAreSizedThroughTheirSizeObject) {
    CSmartPtr<IBTDatabaseGroupNavigation> navigation = CreateTestDatabase(kGeneratorDescription);
    CDbTaWrite write(navigation->GetDatabase()->WriteControl());
    CDbParNumArray<char> bytes(write, CBtString("Setup:Bytes"), 0);
    CParSize size = bytes.GetSize();
    EXPECT_EQ(size.GetElementCount(), 3);
    EXPECT_EQ(size.GetDimensionRange(0), 3);
    EXPECT_EQ(size.GetDimensionRange(1), 0);  // a dimension it does not have
    // The new extent is set in the size object first and then handed to the array by SetSize.
    size.ResizeDimension(0, 5);
    bytes.SetSize(size);
    EXPECT_EQ(bytes.GetSize(), 5);

    // Asking for the range of a missing dimension gives 0, but resizing one is refused.
    auto refusal = RefusalOf([&] { size.ResizeDimension(1, 2); });
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), InvalidObjectIndex);

    CDbParStringArray files(write, CBtString("Setup:Files"), 0);
    CParSize names = files.GetSize();
    std::vector<CBtString> list;
    // The range of dimension 0 serves as the element count, so the call fetches the whole array
    // into the vector.
    files.Val(0, names.GetDimensionRange(0), list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].ToUtf8(), "b.avs");
}

}  // namespace
