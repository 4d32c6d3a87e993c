/*
 * Checks when the driver functions answer: while the product runs on the adapter bound by the
 * fixture, and not after a release or with another adapter. One table of calls is run twice, first
 * bound and then unbound, so both passes exercise the same functions with the same arguments. The
 * remaining tests make chosen functions fail on purpose and fill the call log past its limit.
 */
#include <cstdint>
#include <functional>

#include "BoardFixture.h"

namespace {

struct Failing {
    const char* function;
    std::function<long long()> call;  // the function's result as a number; a pointer as 0 or 1
};

// One call of each kind of function, with arguments that work on a bound board.
std::vector<Failing> oneCallEach() {
    // Static because the lambdas are called after this function has returned; it also lets them
    // use the array without a capture.
    static std::int32_t words[17] = {};
    return {
        {"CCSetAVMode", [] { return CCSetAVMode(2); }},
        {"CCAVGenConf", [] { return CCAVGenConf(words); }},
        {"CCAVGenPause", [] { return CCAVGenPause(1); }},
        {"CCGetAVGenRAMSize", [] { return static_cast<long long>(CCGetAVGenRAMSize()); }},
        {"GetNPBufferPointerCC",
         [] {
             // The start value 7 cannot pass for a result: it is returned only with a non-null
             // pointer, and a null pointer gives 0.
             std::uint32_t mib = 7;
             const bool got = GetNPBufferPointerCC(0, &mib) != nullptr;
             return got ? static_cast<long long>(mib) : 0;
         }},
        {"CCGetHpd", [] { return CCGetHpd(); }},
        {"CCGetVgaPlugDetect", [] { return CCGetVgaPlugDetect(); }},
        {"CCGetEdidDataString",
         [] {
             char* text = nullptr;
             const int ok = CCGetEdidDataString(&text);
             CCFreeBuffer(text);
             return ok != 0 && text != nullptr ? 1 : 0;
         }},
        {"CCGetFPGAVersion",
         [] {
             int major = 0, minor = 0, build = 0;
             return CCGetFPGAVersion(0, &major, &minor, &build);
         }},
        {"GetBBConfigEpromBlock300",
         [] {
             std::uint32_t word = 0;
             return GetBBConfigEpromBlock300(&word);
         }},
    };
}

}  // namespace

TEST_F(BoardTest, FunctionsWorkOnlyBetweenStartAndReleaseOfTheProduct) {
    for (const Failing& f : oneCallEach()) {
        SCOPED_TRACE(f.function);
        EXPECT_NE(f.call(), 0);
    }
    ASSERT_EQ(PavexCommon::DoRelease(), S_OK);
    EXPECT_FALSE(OrlixBoard::IsBound());
    // Drops the bound calls of the first pass, so that each entry checked below must be an unbound
    // one.
    OrlixBoard::ClearCallLog();
    for (const Failing& f : oneCallEach()) {
        SCOPED_TRACE(f.function);
        EXPECT_EQ(f.call(), 0);
    }
    // Unbound calls are logged as such and change nothing.
    const auto log = OrlixBoard::GetCallLog();
    ASSERT_FALSE(log.empty());
    for (const auto& call : log) EXPECT_FALSE(call.bound) << call.Text();
    EXPECT_EQ(CCSetAVMode(0), 0);
    // The 2 was set by the first pass through the table; neither the unbound repeat nor the 0 just
    // tried replaced it.
    EXPECT_EQ(OrlixBoard::GetState().avMode, 2);

    ASSERT_EQ(PavexCommon::DoInitialize(m_pci), S_OK);
    EXPECT_TRUE(OrlixBoard::IsBound());
    EXPECT_EQ(CCSetAVMode(1), 1);
}

TEST_F(BoardTest, AnotherAdapterDoesNotBindTheBoard) {
    // The fixture has already started the product with the "Pci" adapter, so that binding has to
    // go first.
    PavexCommon::DoRelease();
    CSmartPtr<IBTDriverAdapterControl> usb;
    usb.Attach(CBtDriverAdapter::Create("Usb"));
    ASSERT_EQ(PavexCommon::DoInitialize(usb), S_OK);
    EXPECT_FALSE(OrlixBoard::IsBound());
    EXPECT_EQ(CCGetAVGenRAMSize(), 0u);
    // Starting without an adapter binds nothing either.
    ASSERT_EQ(PavexCommon::DoInitialize(nullptr), S_FALSE);
    EXPECT_FALSE(OrlixBoard::IsBound());
}

TEST_F(BoardTest, AnInjectedFaultFailsTheNamedFunctionOnly) {
    // The count is used up only by calls of the named function: the VGA query in between succeeds
    // and leaves one failure over.
    ASSERT_TRUE(OrlixBoard::InjectFault("CCGetHpd", 2));
    EXPECT_EQ(CCGetHpd(), 0);  // reports no sink though one is plugged in
    EXPECT_EQ(CCGetVgaPlugDetect(), 1);
    EXPECT_EQ(CCGetHpd(), 0);
    EXPECT_EQ(CCGetHpd(), 1);  // the two calls are used up

    // Without a count the fault outlasts the three calls below and ends with ClearFaults.
    ASSERT_TRUE(OrlixBoard::InjectFault("CCSetAVMode"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CCSetAVMode(2), 0);
    EXPECT_FALSE(OrlixBoard::GetState().avMode.has_value());
    OrlixBoard::ClearFaults();
    EXPECT_EQ(CCSetAVMode(2), 1);
    EXPECT_EQ(OrlixBoard::GetState().avMode, 2);

    EXPECT_FALSE(OrlixBoard::InjectFault("CCNoSuchFunction"));
    EXPECT_FALSE(OrlixBoard::InjectFault("CCGetHpd", 0));
}

TEST_F(BoardTest, TheCallLogKeepsTheLatestTenThousandCalls) {
    // One call more than the log holds, so the call for frame 1 drops out and frame 2 becomes the
    // oldest.
    for (int frame = 1; frame <= 10001; ++frame) CCAVGenWindowPlay(1, frame, frame);
    const auto log = OrlixBoard::GetCallLog();
    ASSERT_EQ(log.size(), 10000u);
    EXPECT_EQ(log.front().Text(), "CCAVGenWindowPlay(1, 2, 2)");
    EXPECT_EQ(log.back().Text(), "CCAVGenWindowPlay(1, 10001, 10001)");
}
