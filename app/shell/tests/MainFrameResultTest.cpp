// Results that the instrument control announces to the main window: a remote result (message 5000) is
// taken only by a document that measures normally at one point, and the driver is released exactly once
// in every case; an interval result (message 1526) needs a document.

#include <vector>

#include "AutomatedAppTestSupport.h"
#include "ConcreteSensor.h"
#include "Devolux.h"
#include "DevoluxDrivers.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace main_frame_result_test_file {

namespace {

using namespace shell_test;

constexpr UINT kRemoteDataReady = 5000;
constexpr UINT kIntervalDataReady = 1526;
constexpr UINT kNoDocumentForResult = 11761;

// The demonstration driver's place, taken by a strategy that only counts the releases of its remote
// thread.
class CountingStrategy : public ConcreteSensor {
public:
    void approveGetData() override { ++approvals; }
    int checkInstrumentEnable() override { return 0; }
    int checkSetupStatus() override { return 0; }
    int setSetupStatus() override { return 0; }
    int setupInstrument() override { return 0; }
    int doBlackCalibration() override { return 0; }
    int doWhiteCalibration() override { return 0; }
    int doMeasurement(std::vector<MeasuringData>& result, HWND) override {
        result.clear();
        return 0;
    }
    int doInstrumentOption() override { return 0; }
    int deleteInstrumentData() override { return 0; }
    int checkInstrumentState() override { return 0; }

    int approvals = 0;

protected:
    void initializeInstrument() override {}
};

CountingStrategy* g_strategy = nullptr;

AbstractSensorStrategy* countingInstance() {
    if (g_strategy == nullptr) g_strategy = new CountingStrategy;
    return g_strategy;
}

class MainFrameResultTest : public AutomatedAppTest {
protected:
    void SetUp() override {
        AutomatedAppTest::SetUp();
        DevoluxDrivers drivers = linkedDevoluxDrivers();
        drivers.getInstance[static_cast<std::size_t>(DevoluxDriver::Demo)] = &countingInstance;
        m_control = std::make_unique<Devolux>(drivers);
        m_control->setDemoMode(true);
        m_application = app->m_pDevolux;
        app->m_pDevolux = m_control.get();
    }
    void TearDown() override {
        app->m_pDevolux = m_application;
        m_control.reset();   // deletes the counting strategy
        g_strategy = nullptr;
        AutomatedAppTest::TearDown();
    }
    LRESULT Send(UINT message) { return app->m_pMainWnd->SendMessage(message, 0, 0); }
    static std::vector<UINT> MessageIds() {
        std::vector<UINT> ids;
        for (const auto& record : AfxGetMessageBoxRecords()) ids.push_back(record.textId);
        return ids;
    }

private:
    std::unique_ptr<Devolux> m_control;
    Devolux* m_application = nullptr;
};

}  // namespace

TEST_F(MainFrameResultTest, ARemoteResultForAFivePointDocumentIsRefusedAndReleasedOnce) {
    ASSERT_EQ(IntCall("OpenFile", {Str("")}), -1);
    CLumetraDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    doc->SetMultiPoint(5);
    ASSERT_NE(g_strategy, nullptr);
    AfxClearMessageBoxRecords();

    EXPECT_EQ(Send(kRemoteDataReady), 0);
    EXPECT_EQ(MessageIds(), std::vector<UINT>{kNoDocumentForResult});
    EXPECT_EQ(g_strategy->approvals, 1);
}

TEST_F(MainFrameResultTest, WithoutADocumentBothResultsShowTheMessage) {
    ASSERT_NE(g_strategy, nullptr);
    EXPECT_EQ(Send(kRemoteDataReady), 0);
    EXPECT_EQ(Send(kIntervalDataReady), 0);
    EXPECT_EQ(MessageIds(), (std::vector<UINT>{kNoDocumentForResult, kNoDocumentForResult}));
    EXPECT_EQ(g_strategy->approvals, 1) << "only the remote result holds the driver";
}

}  // namespace main_frame_result_test_file
