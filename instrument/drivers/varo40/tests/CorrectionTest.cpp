// The lens and ND filter correction factors the simulated instrument keeps per measurement angle.

#include <cmath>
#include <limits>

#include "Varo40Fixture.h"
#include "instrumentkit/Fault.h"

using instrumentkit::Fault;

namespace {

class CorrectionTest : public Varo40Test {
protected:
    void SetUp() override {
        Varo40Test::SetUp();
        connectWithRom("1.10");
    }
};

}  // namespace

TEST_F(CorrectionTest, FactorsAreWrittenStoredAndReadBack) {
    struct Case {
        const char* what;
        int filter;  // 0 the close-up lens
        const char* store;
    };
    for (const Case& c : {Case{"lens", 0, "ALFS,3"}, Case{"ND filter 2", 2, "NFCS,3"}}) {
        SCOPED_TRACE(c.what);
        double written[401];
        for (int i = 0; i < 401; ++i)
            written[i] = 1.0 + i / 1024.0;  // exact in single precision
        sim().kit().clearTranscript();
        const int angle = 2;  // the simulator's angle

        EXPECT_EQ(c.filter == 0 ? strategy().setAdapterLens(written, angle) : strategy().setAdapterNd(written, c.filter, angle),
                  0);

        const auto sent = commands();
        ASSERT_EQ(sent.size(), 402u);
        // 1.0 is 3F800000; the last point 1 + 400/1024 = 1.390625 is 3FB20000 (Python: struct.pack('>f', ...)).
        EXPECT_EQ(sent.front(), c.filter == 0 ? "ALFS,2,000,3F800000" : "NFCS,2,2,000,3F800000");
        EXPECT_EQ(sent[400], c.filter == 0 ? "ALFS,2,400,3FB20000" : "NFCS,2,2,400,3FB20000");
        EXPECT_EQ(sent.back(), c.store);
        EXPECT_EQ(c.filter == 0 ? strategy().checkAdapterLens() : strategy().checkAdapterNd(c.filter), 0);

        double read[401] = {};
        EXPECT_EQ(c.filter == 0 ? strategy().getAdapterLens(read) : strategy().getAdapterNd(read, c.filter), 0);
        for (int i : {0, 1, 250, 400})
            EXPECT_EQ(read[i], written[i]);
    }
}

TEST_F(CorrectionTest, ATableWithAValueNoSingleHoldsIsNotSentAtAll) {
    for (const double bad : {std::nan(""), 1e39, -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        double written[401];
        for (double& value : written)
            value = 1.0;
        written[300] = bad;
        sim().kit().clearTranscript();

        EXPECT_EQ(strategy().setAdapterLens(written, 2), 10);

        EXPECT_TRUE(commands().empty());
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 41);
    }
}

TEST_F(CorrectionTest, AFactorThatIsNoNumberEndsTheReading) {
    // Letters where the eight hex digits belong (read as 0 before).
    double written[401];
    for (double& value : written)
        value = 1.0;
    ASSERT_EQ(strategy().setAdapterLens(written, 2), 0);
    sim().kit().injectFault(Fault::errorReply("OK00,ZZZZZZZZ", "ALFR,2,005"));

    double read[401] = {};
    EXPECT_EQ(strategy().getAdapterLens(read), 10);

    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 43);
    EXPECT_EQ(commands().back(), "ALFR,2,005");
}
