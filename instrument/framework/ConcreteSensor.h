#pragma once
// The base every model strategy derives from: the settings and capability objects the interface hands
// out, the eleven capability lists, the error display flag, and the lock and events through which the
// remote-measurement thread and the user-interface thread share the instrument.

#include <atomic>

#include "AbstractSensorStrategy.h"
#include "CalibrationCapability.h"
#include "CapIteratorOperate.h"
#include "DataFormat.h"
#include "InstrumentCapability.h"
#include "InstrumentId.h"
#include "InstrumentState.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "mfc/AfxSync.h"

class HostConnection;

class ConcreteSensor : public AbstractSensorStrategy {
public:
    ConcreteSensor();
    ConcreteSensor(const ConcreteSensor&) = delete;
    ConcreteSensor& operator=(const ConcreteSensor&) = delete;
    ~ConcreteSensor() override;

    int connect() override;
    void disconnect() override;
    void setMeasurementType(int method) override;
    SetupStatus* getSetupStatus() override;
    void getSetupStatus(SetupStatus& status) override;
    SetupCapability* getSetupCapability() override;
    void setApplicationObserver(int observer) override;
    void setApplicationIlluminant(int illuminant) override;
    void setApplicationLuminance(int luminance) override;
    int doOptionalWaveCalibration() override;
    int doOptionalLevelCalibration() override;
    int doOptionalMatrixCalibration() override;
    int doOptionalSingleCalibration() override;
    bool getCalibrationImage(int step, CString& path) override;
    int getRemoteData(std::vector<MeasuringData>& result) override;
    void setMeasurementCancel(bool cancel) override;
    int uploadTargetData(std::vector<DataPack>& targets, ItemIterator* observers,
                         ItemIterator* illuminants) override;
    int uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples,
                         ItemIterator* observers, ItemIterator* illuminants) override;
    int downloadTargetData(DataPack& target) override;
    CalibrationCapability* getCalibrationCapability() override;
    InstrumentId* getInstrumentId() override;
    DataFormat* getDataFormat() override;
    InstrumentCapability* getInstrumentCapability() override;
    InstrumentState* getInstrumentState() override;
    bool getMeasureEnable() override;
    int setupWhiteCalibrationData() override;
    int setupRSProperty(HWND parent, int notConnected) override;
    void setErrorVisible(bool visible) override;
    int remoteMeasure() override;
    int quitRemoteMeasure(bool disarm) override;
    int lockRemote() override;
    int unlockRemote(bool flag) override;
    void approveGetData() override;
    bool runRemote() override;

    // Arms (enable true) or disarms the instrument's measure key for remote measurement.
    virtual int setTriggerEnable(bool enable, bool flag);
    // The remote thread's life: onThread before it starts, offThread as the last thing it does.
    virtual void onThread();
    virtual void offThread();

    // The window that receives the remote thread's result notification and whose queue lockRemote sweeps.
    // The application sets it once its main window exists.
    static void setMainWindow(HWND window);
    static HWND getMainWindow();

    // True from remoteMeasure until the remote thread has called offThread.
    bool isRemoteThreadAlive() const { return remoteThreadAlive; }

    // Deletes a strategy, unless its remote thread is still alive and does not end when asked to: such a
    // strategy is left in place (the thread still uses it) and false is returned.
    static bool deleteInstance(AbstractSensorStrategy* strategy);

protected:
    // The measurement-type rule the spectroradiometers and colour meters share: light source (3) offers only
    // itself; reflective (1) and transmissive (2) offer both and keep whichever of the two is current. The
    // white calibration is offered with object colours only.
    void applyObjectOrLightSourceType(int method);

    virtual void createThread();
    // The model fills its names, lists, capabilities and defaults.
    virtual void initializeInstrument() = 0;
    // Empties the ten lists the base builds and registers them; the calibration-channel list is the model's.
    virtual void initializeCapability();

    // Each builder appends (code, word) when its table knows the code, and registers its list in either case.
    void setCapabilityMode(int code);
    void setCapabilityLens(int code);
    void setCapabilityArea(int code);
    void setCapabilitySpeed(int code);
    void setCapabilitySync(int code);
    void setCapabilityCalMode(int code);
    void setCapabilityObserver(int code);
    void setCapabilityIlluminant(int code);
    void setCapabilityNd(int code);
    void setCapabilityInsertNd(int code);

    // For the remote thread, after posting the result notification to the main window: waits until the
    // application approved the result (true) or until remote measurement is being quit (false).
    bool waitForApproval();
    // For the remote thread: set once quitting has begun; the thread should leave its loop.
    bool isQuitRequested() const;
    // Ends a read of the remote thread that is blocked on the connection.
    void cancelConnection();

    HostConnection* connection = nullptr;
    SetupStatus setupStatus;
    SetupCapability setupCapability;
    CapIteratorOperate listMode;
    CapIteratorOperate listLens;
    CapIteratorOperate listArea;
    CapIteratorOperate listSpeed;
    CapIteratorOperate listSync;
    CapIteratorOperate listCalList;
    CapIteratorOperate listCalMode;
    CapIteratorOperate listObserver;
    CapIteratorOperate listIlluminant;
    CapIteratorOperate listNd;
    CapIteratorOperate listInsertNd;
    CalibrationCapability calibrationCapability;
    InstrumentId instrumentId;
    DataFormat dataFormat;
    InstrumentCapability instrumentCapability;
    InstrumentState instrumentState;
    // Written by the remote thread after each poll as well as by the user-interface thread.
    std::atomic<bool> errorVisible{true};
    CCriticalSection remoteLock;
    CEvent getDataEvent;  // auto-reset
    CEvent threadEndedEvent;   // auto-reset
    // Shared with the remote thread.
    std::atomic<bool> remoteOn{false};
    std::atomic<bool> triggerArmed{false};
    std::atomic<bool> remoteRunning{false};
    int applicationLuminance = 0;

private:
    // Takes the lock unless the remote thread holds it past the time limit (INFINITE: none), answering
    // what that thread sends to this one meanwhile.
    bool lockWithin(DWORD milliseconds);
    // Removes a pending result notification for the main window; true when there was one.
    bool removeRemoteNotification();
    // Clears remote requested, wakes a wait for approval and breaks off a blocked read.
    void askRemoteThreadToEnd();
    // Waits a bounded time for the remote thread to end, answering what it sends meanwhile; false when it
    // is still alive.
    bool waitForRemoteThreadEnd();

    CEvent quitEvent;  // manual-reset: stays set until the next remoteMeasure
    // The remote thread waits in waitForApproval for its announced result to be fetched.
    std::atomic<bool> awaitingApproval{false};
    std::atomic<bool> remoteThreadAlive{false};
    // Whether the user-interface thread holds the lock from lockRemote (touched by that thread only).
    bool lockedByCaller = false;
};
