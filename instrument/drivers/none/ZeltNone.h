#pragma once
// The strategy for "no instrument": the instrument control always holds a strategy, and this one stands
// in before an instrument is chosen, after a disconnect and for instrument codes nothing else serves.
// Everything that would need an instrument says that none is connected and answers -10.

#include "ConcreteSensor.h"

class ZeltNone : public ConcreteSensor {
public:
    // The one no-instrument strategy of the process, created on the first call; null when it cannot be
    // allocated (the next call tries again).
    static AbstractSensorStrategy* getInstance();

    ZeltNone(const ZeltNone&) = delete;
    ZeltNone& operator=(const ZeltNone&) = delete;
    ~ZeltNone() override;

    int checkInstrumentEnable() override;
    int checkSetupStatus() override;
    int setSetupStatus() override;
    int setupInstrument() override;
    int doBlackCalibration() override;
    int doWhiteCalibration() override;
    int doMeasurement(std::vector<MeasuringData>& result, HWND progress) override;
    int doInstrumentOption() override;
    int deleteInstrumentData() override;
    int checkInstrumentState() override;

    virtual int setupInstrumentView();

protected:
    void initializeInstrument() override;

private:
    ZeltNone();

    // Tells the user that no instrument is connected (when errors are shown) and gives -10.
    int refuse();
    void viewDisconnectMessage();
};
