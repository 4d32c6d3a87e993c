#pragma once
// The instrument control: the one object through which the application reaches the instrument. It picks
// the driver strategy of the chosen instrument (or the simulated one in demo mode), keeps the state that
// outlives one operation, and turns the drivers' value classes into the application's records.

#include <array>
#include <cstdint>
#include <vector>

#include "CalibrationCap.h"
#include "DevoluxDrivers.h"
#include "FormatMap.h"
#include "ItemMap.h"
#include "LoadDataPack.h"
#include "MeasData.h"
#include "MeasuringData.h"
#include "PropertyMap.h"
#include "StatusMap.h"
#include "enumBANK.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class AbstractSensorStrategy;
class DataFormat;
struct DataPack;
class InstrumentId;
class ItemIterator;
class SetupCapability;
class SetupStatus;

namespace devolux {
class CAverageMeasureDlg;
}

class Devolux {
public:
    // The process's one object, created on the first call; null when it cannot be created (the next
    // call tries again). The application deletes it at exit.
    static Devolux* getInstrumentControl();

    Devolux();
    // With another set of drivers than the linked ones.
    explicit Devolux(const DevoluxDrivers& drivers);
    // A copy would delete the drivers a second time.
    Devolux(const Devolux&) = delete;
    Devolux& operator=(const Devolux&) = delete;
    ~Devolux();

    // Driver choice and settings.
    void changeInstrument(int code);
    bool setDemoMode(bool on);
    void setErrorVisible(bool visible);
    void setMeasurementType(enumBANK kind);
    void setMeasurementColor(int colour);
    void setApplicationObserver(int observer);
    void setApplicationIlluminant(int illuminant);
    void setApplicationLuminance(int unit);

    // Questions to the driver, asked without a connection check.
    SetupCapability* getSetupCapability();
    int getUploadDataEnable(bool& target, bool& sample);
    int getDownloadDataEnable(bool& target);
    int getSetupViewEnable(bool& enable);
    int getRemoteEnable(bool& enable);
    bool isDeleteData();
    bool isRemoteMeasure();
    void approveGetData();

    // Kept for the callers; there is nothing to fill.
    int getDataGroupList(std::vector<ItemMap>& groups);
    int getInstrumentStatus(StatusMap& status);
    int getMeasurementTime(CString& time);

    // Records and texts.
    int getDataFormat(FormatMap& format);
    int getCalibrationCapability(CalibrationCap& capability);
    int getInstrumentProperty(std::vector<PropertyMap>& properties);
    void getPropertyEmpty(std::vector<PropertyMap>& properties);
    void getPropertyIndexString(int id, CString& caption);
    void getPropertyStatusString(int id, int value, CString& text);
    int getInstrumentState(std::vector<ItemMap>& states);
    void getBankList(enumBANK kind, std::vector<ItemMap>& banks);
    enumBANK getInstrumentBank();

    // Connection. connect: 0, -10 when the user cancelled the instrument selection, else the driver's
    // failure. setupCommunication: 0 after OK, -5 after Cancel.
    int connect();
    void disconnect();
    int setupCommunication();
    int setupRSProperty();
    // "COM1" to "COM10"; -10 for anything else.
    int setComPort(const CString& port);
    CString getInstrumentName();
    // The serial number of the connected instrument.
    CString getInstrumentId();

    // Instrument operations. While remote measurement runs, each takes the instrument from the driver's
    // remote thread for its duration: -7 when a remote result was still waiting (it was dropped and the
    // operation not done), -10 when the instrument was lost (remote measurement has then ended). An
    // operation the model does not offer returns 0 without doing anything.
    int checkSetupStatus(StatusMap& status);
    int setSetupStatus(const StatusMap& status);
    int setupInstrument();
    int doBlackCalibration(bool flag);
    int doWhiteCalibration(bool flag);
    int doOptionalCalibration(const int& kind);
    int doInstrumentOption();
    int deleteInstrumentData();
    int setupWhiteCalibrationData();
    int getMeasureEnable(bool& enable);
    int remoteMeasure();
    // 10 when the remote thread stayed busy; remote measurement is then still on and may be quit again.
    int quitRemoteMeasure();
    int downloadData(LoadDataPack& pack);
    int uploadTargetData(int kind, std::vector<LoadDataPack>& targets, ItemIterator* observers,
                         ItemIterator* illuminants);
    int uploadSampleData(int kind, std::vector<LoadDataPack>& targets, std::vector<LoadDataPack>& samples,
                         ItemIterator* observers, ItemIterator* illuminants);

    // Measurement. A count below 2 is a single measurement without interval.
    void setIntervalTime(int count, int hours, int minutes, int seconds);
    // Runs the "Measurement" dialog: the interval series, each measurement the average of averageCount
    // driver measurements. The results reach the application only through getIntervalMesurementData,
    // which the main window is told to call after each measurement; `out` is emptied on success. 0 when
    // the series ended or was stopped between two measurements; 10 when the observers disagree, the user
    // cancelled a running measurement, or a measurement is already running; the driver's result when a
    // driver measurement failed (-10: the instrument was lost).
    int doMeasurement(std::vector<MeasData>& out, int averageCount);
    // The current measurement while the dialog is open, else the last one; count is its number in the
    // series, 0 for a single measurement. Returns 0.
    int getIntervalMesurementData(std::vector<MeasData>& out, int& count);
    // The result the driver's remote measurement holds; the driver's result when it has none (`out` is
    // then untouched).
    int getRemoteMesurementData(std::vector<MeasData>& out);

private:
    friend struct DevoluxTestAccess;

    // What a model must offer for an operation to be done.
    enum class Offer { Always, Never, ZeroCal, WhiteCal, SetWhite, Option, DeleteData, DownloadTarget,
                       UploadTarget, UploadSample };
    using StrategyOperation = int (AbstractSensorStrategy::*)();

    // -10 (with message 10002 when errors are shown) while no instrument is connected.
    int checkConnect();
    // The remote guard. enterGuard checks the connection, takes the instrument from a running remote
    // measurement and asks the driver whether it may be operated; a non-zero result is the operation's,
    // and then nothing is held. Every 0 from enterGuard is followed by exactly one leaveGuard, which gives
    // the instrument back (the flag goes to the driver's re-arming of the measure key) or, after -10, ends
    // the remote measurement; it returns the result it was given.
    int enterGuard();
    int leaveGuard(int result, bool rearmFlag = false);
    void abandonRemoteMeasure();
    bool isOffered(Offer offer);
    int runGuarded(Offer offer, StrategyOperation operation);
    // The downloaded target as the driver takes it; 10 after message 16200 or 16201.
    int downloadPack(const LoadDataPack& pack);
    void takeUploadedPacks(std::vector<DataPack>& packs, std::vector<LoadDataPack>& out, bool samples);
    // Shows the measurement dialog; the vector is not used.
    int doMeasurementPack(std::vector<MeasuringData>& results, int averageCount);
    // Measured or remote data as the application receives them.
    void takeMeasuredData(std::vector<MeasuringData>& results, std::vector<MeasData>& out);
    // Message boxes with texts of Devolux's own table.
    void showMessage(UINT id);

    void selectDriver(DevoluxDriver driver);
    static DevoluxDriver driverOfCode(int code);
    void deleteInstrument();
    bool IsSpectralSensor() const;

    void createFormatMap(DataFormat& source, FormatMap& format);
    // Mode 0: current settings, 1: uploaded data, 2: measured or remote data (may change the observer of
    // the status, see the observer row).
    void createPropertyMap(InstrumentId& id, SetupStatus& status, std::vector<PropertyMap>& properties, int mode);
    void getWarningString(int code, CString& text);
    // One row with the caption of its id.
    void appendProperty(std::vector<PropertyMap>& properties, int id, int value, const CString& text) const;

    // Texts of Devolux's own table and of the word library.
    CString ownText(UINT id) const;
    CString wordText(UINT id) const;

    AbstractSensorStrategy* m_strategy = nullptr;  // never null once constructed
    HMODULE m_wordLibrary = nullptr;
    std::array<bool, kDevoluxDriverCount> m_handedOut{};
    bool m_demoMode = false;
    int m_measurementType = 3;
    int m_instrumentCode = 150;
    int m_applicationObserver = 0;
    int m_applicationIlluminant = 0;
    bool m_connected = false;
    bool m_errorVisible = true;
    bool m_remoteMeasuring = false;
    std::int64_t m_whiteCalibrationTime = 0;  // seconds since 1970; 0: never
    int m_intervalCount = 1;
    int m_intervalHours = 0;
    int m_intervalMinutes = 0;
    int m_intervalSeconds = 0;
    std::vector<MeasuringData> m_lastResults;
    int m_lastCount = 0;
    devolux::CAverageMeasureDlg* m_measureDialog = nullptr;  // only while doMeasurement runs it
    DevoluxDrivers m_drivers;
};
