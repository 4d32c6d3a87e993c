// Rules of the database tests, loaded by name as a plug-in is.

#include <cstdlib>
#include <string>

#include "CDbParEnumScalar.h"
#include "CDbParNumScalar.h"
#include "CDepFunction.h"
#include "CParFunction.h"
#include "CUnitConvFunction.h"

namespace {

// Out = In / 2 whenever In was written.
class DepTestHalf : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override {
        static const char* const kNames[] = {"In", "Out", ""};
        *count = 2;
        *names = kNames;
    }
    void Calculate() override {
        if (!Changed(0, 0xFFFF)) return;
        CDbParNumScalar<double> in(m_refMap, 0, m_transaction, CBtString());
        CDbParNumScalar<double> out(m_refMap, 1, m_transaction, CBtString());
        out.SetVal(in.Val() / 2);
    }
};

// Each of the pair writes the other's reference: a cycle that never settles.
class DepTestCycle : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override {
        static const char* const kNames[] = {"From", "To", ""};
        *count = 2;
        *names = kNames;
    }
    void Calculate() override {
        CDbParNumScalar<long> from(m_refMap, 0, m_transaction, CBtString());
        CDbParNumScalar<long> to(m_refMap, 1, m_transaction, CBtString());
        to.SetVal(from.Val() + 1);
    }
};

// Rounds its own reference to a whole number: its own write must not wake it again.
class DepTestSelf : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override {
        static const char* const kNames[] = {"Value", "Runs", ""};
        *count = 2;
        *names = kNames;
    }
    void Calculate() override {
        CDbParNumScalar<double> value(m_refMap, 0, m_transaction, CBtString());
        value.SetVal(static_cast<double>(static_cast<long>(value.Val())));
        CDbParNumScalar<long> runs(m_refMap, 1, m_transaction, CBtString());
        runs.SetVal(runs.Val() + 1);
    }
};

// Mirrors a number into an enumeration, refusing what the enumeration does not hold.
class DepTestRefuse : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override {
        static const char* const kNames[] = {"Number", "Choice", ""};
        *count = 2;
        *names = kNames;
    }
    void Calculate() override {
        CDbParNumScalar<long> number(m_refMap, 0, m_transaction, CBtString());
        CDbParEnumScalar choice(m_refMap, 1, m_transaction);
        choice.SetVal(number.Val());
    }
};

// Fills its parameter with the environment's PAVEX_TEST_FUNCTION_TEXT, as a profile function fills it from
// the settings; refuses to store a text with a folder separator.
class TestEnvironmentText : public BtParameter::CParFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override {
        static const char* const kNames[] = {""};
        *count = 0;
        *names = kNames;
    }
    long Calculate(long /*reserved*/, BtParameter::CParStringScalarValue* value) override {
        const char* text = std::getenv("PAVEX_TEST_FUNCTION_TEXT");
        value->SetVal(text == nullptr ? "" : text);
        return 0;
    }
    long CheckValue(long /*reserved*/, BtParameter::CParStringScalarValue* value) override {
        return value->Text().find('/') == std::string::npos ? 0 : 1;
    }
};

template <class Rule>
BtParameter::CDepFunction* createRule(const BtParameter::CDepFunction* templateObject) {
    if (templateObject != nullptr) return new Rule(*static_cast<const Rule*>(templateObject));
    return new Rule;
}

}  // namespace

#define TEST_RULE_EXPORTS(Name)                                                                                 \
    extern "C" __attribute__((visibility("default"))) BtParameter::CDepFunction* Create##Name(                  \
        const BtParameter::CDepFunction* templateObject) {                                                      \
        return createRule<Name>(templateObject);                                                                \
    }                                                                                                           \
    extern "C" __attribute__((visibility("default"))) void RemoveObj##Name(BtParameter::CDepFunction* object) { \
        delete object;                                                                                          \
    }

TEST_RULE_EXPORTS(DepTestHalf)
TEST_RULE_EXPORTS(DepTestCycle)
TEST_RULE_EXPORTS(DepTestSelf)
TEST_RULE_EXPORTS(DepTestRefuse)
TEST_RULE_EXPORTS(TestEnvironmentText)

namespace {

// bit/s to byte/s.
class CUconvTestBitPs2BytePs : public BtCommon::CUnitConvFunction {
public:
    void Convert(IBTDatabaseTransaction* /*transaction*/, double* value) override { *value *= 0.125; }
};

CUconvTestBitPs2BytePs g_bitPs2BytePs;

}  // namespace

extern "C" __attribute__((visibility("default"))) BtCommon::CUnitConvFunction* GetCUconv_TestBitPs2BytePs() {
    return &g_bitPs2BytePs;
}

namespace {

// v * Y, as a conversion class with its constant.
class CConv_TestMul : public BtCommon::CUnitConvFunction {
public:
    explicit CConv_TestMul(double y) : m_y(y) {}
    void Convert(IBTDatabaseTransaction* /*transaction*/, double* value) override { *value *= m_y; }

private:
    double m_y;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) BtCommon::CUnitConvFunction* CreateCConv_TestMul(double y) {
    return new CConv_TestMul(y);
}
