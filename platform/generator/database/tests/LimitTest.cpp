/*
 * Covers changing a number's minimum, maximum and default inside a write transaction, and what
 * that does to its value. Narrowed limits pull the value and default with them, impossible limits
 * are refused, and a long view of a larger number saturates. The range mode decides whether a
 * value outside the limits is clamped or refused. The final test drives the same control through
 * raw interface slots to pin down their positions and signatures.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CDbParNumScalar.h"
#include "DatabaseFixture.h"
#include "DbAccessResult.h"

namespace {

// Each test gets a new generator database with a recording sink under cookie 5, so limits changed
// by one test do not reach the next.
class LimitTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_navigation = CreateTestDatabase(kGeneratorDescription);
        m_sink.Attach(new CRecordingSink);
        m_navigation->GetDatabase()->Advise(m_sink, 5);
    }
    void TearDown() override { m_navigation->GetDatabase()->Unadvise(5); }
    CSmartPtr<IBTTransactionControl> Control() { return m_navigation->GetDatabase()->WriteControl(); }

    CSmartPtr<IBTDatabaseGroupNavigation> m_navigation;
    CSmartPtr<CRecordingSink> m_sink;
};

// The expectations before FinishSync read the transaction's own state, and those after it read
// what was committed.
TEST_F(LimitTest, NarrowedLimitsMoveTheValueAndBoundLaterWrites) {
    CDbTaWrite write(Control());
    CDbParNumScalar<double> frequency(write, CBtString("Setup:Frequency"), 0);
    // The unit is converted before the limit is applied: 0.5 kHz becomes 500 Hz. Both the value
    // and the default stand at 1000, so both move to 500.
    frequency.SetMax(0.5, CBtString("kHz"));  // below the value 1000 Hz
    EXPECT_EQ(frequency.Max(), 500);
    EXPECT_EQ(frequency.Val(), 500);
    EXPECT_EQ(frequency.Default(), 500);  // the default 1000 follows too
    frequency.SetMin(100);
    frequency.SetVal(50);  // clamped to the new minimum
    EXPECT_EQ(frequency.Val(), 100);
    frequency.SetDefault(200);
    // The default is read through a second object of another number type, so it must be held in
    // the transaction and not in the first object.
    EXPECT_EQ(CDbParNumScalar<long>(write, CBtString("Setup:Frequency"), 0).Default(), 200);
    ASSERT_EQ(write.FinishSync(), S_OK);

    CDbParNumScalar<double> committed(m_navigation, CBtString("Setup:Frequency"), 0);
    EXPECT_EQ(committed.Min(), 100);
    EXPECT_EQ(committed.Max(CBtString("Hz")), 500);
    // Several changes to one parameter in one transaction yield one notification with a single
    // entry for its path.
    ASSERT_EQ(m_sink->m_notifications.size(), 1u);
    ASSERT_EQ(m_sink->m_notifications[0].size(), 1u);
    EXPECT_TRUE(m_sink->m_notifications[0][0].valueChanged);
}

TEST_F(LimitTest, ImpossibleLimitsAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(CDbParNumScalar<double>&)> change;
        long reason;
    };
    // The limits start at 0 and 1e6, so a minimum of 2e6 and a maximum of -1 each cross the
    // opposite limit. These are refused in the default mode too.
    const Case cases[] = {
        {"minimum above the maximum", [](auto& par) { par.SetMin(2e6); }, ValueOutOfRange},
        {"maximum below the minimum", [](auto& par) { par.SetMax(-1); }, ValueOutOfRange},
        {"default outside the limits, range mode 2",
         [](auto& par) {
             // The mode must be set before the default, because the default mode would clamp 2e6
             // to 1e6 and throw nothing.
             par.SetRangeMode(2);
             par.SetDefault(2e6);
         },
         ValueOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto refusal = RefusalOf([&] {
            CDbTaWrite write(Control());
            CDbParNumScalar<double> frequency(write, CBtString("Setup:Frequency"), 0);
            c.change(frequency);
            write.FinishSync();
        });
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), c.reason);
    }
    // Each refused transaction was dropped without a commit, so the database must still show its
    // initial limits and default.
    CDbParNumScalar<double> frequency(m_navigation, CBtString("Setup:Frequency"), 0);
    EXPECT_EQ(frequency.Min(), 0);
    EXPECT_EQ(frequency.Max(), 1e6);
    EXPECT_EQ(frequency.Default(), 1000);

    CDbTaWrite write(Control());
    CDbParNumScalar<double> clamped(write, CBtString("Setup:Frequency"), 0);
    clamped.SetDefault(2e6);  // the default mode clamps it
    EXPECT_EQ(clamped.Default(), 1e6);
    // Setup:Name is a string and has no limits to change, hence a different reason from the cases
    // above.
    auto refusal = RefusalOf([&] { CDbParNumScalar<double>(write, CBtString("Setup:Name"), 0).SetMax(1); });
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), WrongValueState);
}

TEST_F(LimitTest, LongViewSaturatesAtTheInt32Range) {
    CDbTaWrite write(Control());
    // The maximum has to be raised first, or the value 5e11 would be clamped to the old limit of
    // 1e6, which fits a long view and would prove nothing.
    CDbParNumScalar<double>(write, CBtString("Setup:Frequency"), 0).SetMax(1e12);
    CDbParNumScalar<double>(write, CBtString("Setup:Frequency"), 0).SetVal(5e11);
    struct Case {
        const char* what;
        std::function<long()> read;
        long expected;
    };
    // The lowest int32 is written as -2147483647L - 1 because 2147483648 alone does not fit a
    // 32-bit long.
    const Case cases[] = {
        {"maximum of an int32 without limits",
         [&] { return CDbParNumScalar<long>(write, CBtString("Setup:Counter"), 0).Max(); }, 2147483647L},
        {"minimum of an int32 without limits",
         [&] { return CDbParNumScalar<long>(write, CBtString("Setup:Counter"), 0).Min(); }, -2147483647L - 1},
        {"unbounded minimum of a double", [&] { return CDbParNumScalar<long>(write, CBtString("Setup:Locked"), 0).Min(); },
         -2147483647L - 1},
        {"double value beyond int32", [&] { return CDbParNumScalar<long>(write, CBtString("Setup:Frequency"), 0).Val(); },
         2147483647L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST_F(LimitTest, LimitWithAStateSetsTheEnableStateToo) {
    CDbTaWrite write(Control());
    CDbParNumScalar<long> count(write, CBtString("Setup:Count"), 0);
    // The new maximum and the disabled state are set in one call. The value 7 already lies below
    // 50 and does not move.
    count.SetMax(50, CBtString(), CParState(kParDisabled));
    EXPECT_EQ(count.State().GetEnable(), kParDisabled);
    auto refusal = RefusalOf([&] { count.SetVal(3); });
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), ValueNotChangeable);
    // Raising the minimum to 10 moves the value from 7 to 10, and state 0 enables the parameter
    // again. The following write of 60 therefore succeeds and is clamped to 50.
    count.SetMin(10, CBtString(), CParState(0));  // a disabled parameter's limits still change
    EXPECT_EQ(count.Val(), 10);
    count.SetVal(60);
    EXPECT_EQ(count.Val(), 50);
}

}  // namespace

namespace {

// Calls a method of the interface by its position, as the remote-command component does.
template <class... Args>
HRESULT callSlot(IUnknown* object, int slot, Args... args) {
    using Method = HRESULT (*)(IUnknown*, Args...);
    // The object's first word points to its method table. The argument types are deduced from the
    // call, so they must match the method exactly: 2L for a long, 2e6 for a double.
    Method* table = *reinterpret_cast<Method**>(object);
    return table[slot](object, args...);
}

TEST_F(LimitTest, RangeModeThroughItsInterfaceSlotsRefusesOrClamps) {
    CDbTaWrite write(Control());
    CDbParNumScalar<double> frequency(write, CBtString("Setup:Frequency"), 0);
    IUnknown* control = nullptr;
    ASSERT_EQ(frequency.GetIUnknown()->QueryInterface(IID_IBTNumScalarControl, reinterpret_cast<void**>(&control)),
              S_OK);
    long held = -1;
    // Slot 13 reads the range mode and slot 12 sets it; slot 5 reads the value and slot 6 writes
    // it. Reordering the interface's methods breaks callers that use these positions.
    ASSERT_EQ(callSlot(control, 13, &held), S_OK);
    EXPECT_EQ(held, 0);
    ASSERT_EQ(callSlot(control, 12, 2L), S_OK);
    auto refusal = RefusalOf([&] { frequency.SetVal(2e6); });
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), ValueOutOfRange);
    // The C++ wrapper throws its refusal, while the interface method reports the same one as an
    // HRESULT.
    EXPECT_EQ(callSlot(control, 6, 2e6), E_INVALIDARG);  // the same write through the interface
    EXPECT_EQ(frequency.Val(), 1000);

    // Puts back the mode read at the start, 0, so the same write of 2e6 now ends at 1e6.
    ASSERT_EQ(callSlot(control, 12, held), S_OK);  // restored: clamps again
    frequency.SetVal(2e6);
    EXPECT_EQ(frequency.Val(), 1e6);
    double value = 0;
    ASSERT_EQ(callSlot(control, 5, &value), S_OK);
    EXPECT_EQ(value, 1e6);
    // Gives back the reference that QueryInterface added.
    control->Release();
}

}  // namespace
