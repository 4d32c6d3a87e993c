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
#include "MeasData.h"
#include "MeasuringData.h"
#include "PropertyMap.h"
#include "StatusMap.h"
#include "enumBANK.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class AbstractSensorStrategy;
class CAverageMeasureDlg;
class DataFormat;
class InstrumentId;
class SetupCapability;
class SetupStatus;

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

private:
    friend struct DevoluxTestAccess;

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
    CAverageMeasureDlg* m_measureDialog = nullptr;
    DevoluxDrivers m_drivers;
};
