#include "MeasuringTestSupport.h"

namespace measuring_test {

BEGIN_MESSAGE_MAP(MeasuringMainFrame, CMainFrame)
    ON_MESSAGE(kIntervalData, OnIntervalData)
END_MESSAGE_MAP()

LRESULT MeasuringMainFrame::OnIntervalData(WPARAM, LPARAM) {
    CFrameWnd* frame = GetActiveFrame();
    if (auto* document = frame != this ? dynamic_cast<CLumetraDoc*>(frame->GetActiveDocument()) : nullptr)
        document->ReceiveIntervalMeasurement();
    return 0;
}

CountingStrategy* CountingStrategy::live = nullptr;

CountingStrategy::~CountingStrategy() {
    if (live == this) live = nullptr;
}

AbstractSensorStrategy* CountingStrategy::getInstance() {
    if (live == nullptr) live = new CountingStrategy;
    return live;
}

}  // namespace measuring_test
