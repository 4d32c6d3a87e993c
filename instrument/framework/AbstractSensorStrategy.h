#pragma once
// The one interface through which the instrument control drives any instrument. Every driver and the
// instrument control are built against this declaration, so the order of the operations stays as it is.

#include <vector>

#include "DataPack.h"
#include "MeasuringData.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CalibrationCapability;
class DataFormat;
class InstrumentCapability;
class InstrumentId;
class InstrumentState;
class ItemIterator;
class SetupCapability;
class SetupStatus;

class AbstractSensorStrategy {
public:
    AbstractSensorStrategy() = default;
    AbstractSensorStrategy(const AbstractSensorStrategy&) = default;
    AbstractSensorStrategy& operator=(const AbstractSensorStrategy&) = default;
    virtual ~AbstractSensorStrategy();

    // Opens the connection, identifies the instrument and fits the capability lists to it; on failure the
    // connection is closed again.
    virtual int connect() = 0;
    virtual void disconnect() = 0;
    // 0 when the connected instrument may be operated.
    virtual int checkInstrumentEnable() = 0;
    virtual void setMeasurementType(int method) = 0;
    // Reads the instrument's settings into the strategy's SetupStatus.
    virtual int checkSetupStatus() = 0;
    // Writes the strategy's SetupStatus to the instrument.
    virtual int setSetupStatus() = 0;
    // The model's modal settings dialog.
    virtual int setupInstrument() = 0;
    // The strategy's own settings object, not a copy.
    virtual SetupStatus* getSetupStatus() = 0;
    virtual void getSetupStatus(SetupStatus& status) = 0;
    virtual SetupCapability* getSetupCapability() = 0;
    virtual void setApplicationObserver(int observer) = 0;
    virtual void setApplicationIlluminant(int illuminant) = 0;
    virtual void setApplicationLuminance(int luminance) = 0;
    virtual int doBlackCalibration() = 0;
    virtual int doWhiteCalibration() = 0;
    virtual int doOptionalWaveCalibration() = 0;
    virtual int doOptionalLevelCalibration() = 0;
    virtual int doOptionalMatrixCalibration() = 0;
    virtual int doOptionalSingleCalibration() = 0;
    // The picture file to show during a calibration step.
    virtual bool getCalibrationImage(int step, CString& path) = 0;
    // One measurement; the vector is emptied first. Progress goes to the progress window unless it is null.
    virtual int doMeasurement(std::vector<MeasuringData>& result, HWND progress) = 0;
    virtual int getRemoteData(std::vector<MeasuringData>& result) = 0;
    virtual void setMeasurementCancel(bool cancel) = 0;
    virtual int uploadTargetData(std::vector<DataPack>& targets, ItemIterator* observers,
                                 ItemIterator* illuminants) = 0;
    // The chosen samples go to the second vector, the targets they refer to into the first.
    virtual int uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples,
                                 ItemIterator* observers, ItemIterator* illuminants) = 0;
    virtual int downloadTargetData(DataPack& target) = 0;
    virtual CalibrationCapability* getCalibrationCapability() = 0;
    virtual InstrumentId* getInstrumentId() = 0;
    virtual DataFormat* getDataFormat() = 0;
    virtual InstrumentCapability* getInstrumentCapability() = 0;
    virtual InstrumentState* getInstrumentState() = 0;
    virtual bool getMeasureEnable() = 0;
    virtual int doInstrumentOption() = 0;
    virtual int deleteInstrumentData() = 0;
    virtual int setupWhiteCalibrationData() = 0;
    // notConnected is 1 when no instrument is connected.
    virtual int setupRSProperty(HWND parent, int notConnected) = 0;
    // Refreshes the calibration states of the InstrumentState.
    virtual int checkInstrumentState() = 0;
    virtual void setErrorVisible(bool visible) = 0;
    virtual int remoteMeasure() = 0;
    virtual int quitRemoteMeasure(bool disarm) = 0;
    // Takes the instrument from the remote thread for one operation; -7 when a waiting result was dropped.
    virtual int lockRemote() = 0;
    virtual int unlockRemote(bool flag) = 0;
    // Releases the remote thread after the application has fetched its data.
    virtual void approveGetData() = 0;
    // True while the remote thread polls or holds a result.
    virtual bool runRemote() = 0;
};
