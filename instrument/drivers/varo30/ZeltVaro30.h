#pragma once
// The strategy of the Varo-30 spectroradiometer on RS-232C: one ASCII command line against one reply line,
// spectra fetched as text lines or binary blocks, and the instrument's error and warning numbers turned into
// the InstrumentState and messages. Each measured spectrum is divided by the white calibration of its
// method or, for light sources, corrected by the user's wavelength, ND and level corrections, which are kept
// in files of the driver's own folder with their switches in its INI file.

#include <memory>
#include <optional>
#include <vector>

#include "ConcreteSensor.h"
#include "LevelCorrData.h"
#include "NdCorrData.h"
#include "WavelengthCorrData.h"
#include "WhiteCalibrationData.h"

class CRegistryAccess;
class HostConnection;
class SerialPort;

class ZeltVaro30 : public ConcreteSensor {
public:
    // The one instance of the library, created on the first call; null when it cannot be made.
    static AbstractSensorStrategy* getInstance();

    ~ZeltVaro30() override;

    // The strategy interface.
    int connect() override;
    void disconnect() override;
    int checkInstrumentEnable() override;
    void setMeasurementType(int method) override;
    int checkSetupStatus() override;
    int setSetupStatus() override;
    int setupInstrument() override;
    void setApplicationObserver(int observer) override;
    int doBlackCalibration() override;
    int doWhiteCalibration() override;
    // Leaves the path as it is.
    bool getCalibrationImage(int step, CString& path) override;
    int doMeasurement(std::vector<MeasuringData>& result, HWND progress) override;
    int getRemoteData(std::vector<MeasuringData>& result) override;
    void setMeasurementCancel(bool cancel) override;
    int uploadTargetData(std::vector<DataPack>& targets, ItemIterator* observers, ItemIterator* illuminants) override;
    int uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples, ItemIterator* observers,
                         ItemIterator* illuminants) override;
    int downloadTargetData(DataPack& target) override;
    int doInstrumentOption() override;
    int deleteInstrumentData() override;
    // The user-calibration dialog on the strategy's correction records; after OK the files follow them.
    // Always 0.
    int setupWhiteCalibrationData() override;
    int setupRSProperty(HWND parent, int notConnected) override;
    int checkInstrumentState() override;
    // The name, capability lists and defaults, with the user corrections read from their files and switched
    // on as the INI file says.
    void initializeInstrument() override;
    // The calibration mode of the settings; the switch form codes wavelength 1, ND 2 and level 4 as the
    // modes 5, 9, 21, 4, 22, 23, 24 (0: no correction).
    virtual void setCalibrationMode(bool wavelength, bool nd, bool level);
    virtual void setCalibrationMode(int mode);
    virtual int getCalibrationMode();
    virtual int setupInstrumentView();

    // Whether the instrument answered "SPR" at the last settings read: the second model, which takes "SPS".
    bool Is2ndVer() const { return m_secondVersion; }
    int getApplicationObserver() const { return m_applicationObserver; }
    // Slot 13: not 0 while luminance is shown in foot-lamberts.
    int getApplicationLuminance() const { return applicationLuminance; }

    // One stored record: "MDR" (samples) or "TDR" (targets) with its four numbers; the last says what is
    // read, 1 the spectrum (seven binary blocks, observer 0), 0 the colour values X, Y, Z (one "&" line,
    // the application observer). The head's settings go into the record's status when its mode and lens
    // indexes are known. An empty slot (ER20, ER21) is no failure and gives no values; nor is a spectrum
    // whose blocks do not come whole, which leaves no values. A colour-values line that does not come is
    // returned (-10).
    int readStoredRecord(const char* kind, int first, int second, int third, int number, MeasuringData& data);
    // The colour space of the data dialogs, kept in the registry ("Common", "ColorSpace"; 1300 at first).
    int readColorSpace() const;
    void writeColorSpace(int colorSpace);

    // The spectrum of the last measurement: "BDR" with the data number and format (1 binary, 0 text).
    int getMeasurementData(MeasuringData& data, int number, int format);
    // The correction chain: light sources by the user corrections, the other methods by their white.
    // False when the white calibration cannot divide the spectrum; the values are then dropped.
    bool ConvMeasurementData(MeasuringData& data);
    bool CalbMeasurementData(MeasuringData& data);
    bool CalbRefMeasurementData(MeasuringData& data);
    bool CalbTraMeasurementData(MeasuringData& data);
    void CorrectMeasurementData(MeasuringData& data);
    void CorrectWavelength(MeasuringData& data);
    void CorrectND(MeasuringData& data);
    void CorrectLevel(MeasuringData& data);

    // The records the calibration dialogs work on.
    WavelengthCorrData* getWavelengthCorrData() { return &m_wavelengthCorrData; }
    NdCorrData* getNdCorrData() { return &m_ndCorrData; }
    LevelCorrData* getLevelCorrData() { return &m_levelCorrData; }

    // The level and wavelength calibrations: the record is filled, with the tag and comment asked for, and
    // marked valid when they end with IDOK; IDCANCEL leaves it as it was.
    INT_PTR runLevelCalibration(LevelCorrData& record);
    INT_PTR runWavelengthCalibration(WavelengthCorrData& record);
    // The white calibration of the method: reflection for 1, transmission for any other.
    WhiteCalibrationData* getWhiteCalibrationData(int method);

    // The driver's folder and files, built anew at each call. The folder stands where the program would
    // write beside itself (LUMETRA_HOME) and is made when something is saved into it.
    CString GetAppFolderPath() const;
    CString GetVaro30SystemFolderPath() const;
    CString GetIniFilePath() const;
    CString GetUserCalibrationPathWavelength() const;
    CString GetUserCalibrationPathND() const;
    CString GetUserCalibrationPathLevel() const;

    // The INI file: white-calibration files and the switches of the user corrections.
    void SetWhiteCalirationPathStdToIni(const CString& path);
    CString GetWhiteCalibrationPathStdFromIni();
    void SetWhiteCalibrationPathUserToIni(const CString& path);
    CString GetWhiteCalibrationPathUserFromIni();
    void SetWhiteCalibrationUserOnToIni(bool on);
    bool GetWhiteCalibrationUserOnFromIni();
    // "Wavelen", "ND" and "Level", in this order.
    void SetUserCalibrationOnToIni(bool wavelength, bool nd, bool level);
    bool GetUserCalibrationWavelenOnFromIni();
    bool GetUserCalibrationNDOnFromIni();
    bool GetUserCalibrationLevelOnFromIni();

    // The correction files. A file that cannot be opened switches its correction off; one that cannot be
    // read switches it off too, leaves its record invalid and says so in a message box.
    void ReadUserCalibrationData();
    void ReadUserCalibrationWavelength();
    void ReadUserCalibrationND();
    void ReadUserCalibrationLevel();
    // Each file is written whole beside its place and then takes it, so a failed write leaves the old one.
    void WriteUserCalibrationWavelengthToSystem();
    void WriteUserCalibrationNDToSystem();
    void WriteUserCalibrationLevelToSystem();
    // A missing file is no error.
    void RemoveUserCalibrationWavelengthFromSystem();
    void RemoveUserCalibrationNDFromSystem();
    void RemoveUserCalibrationLevelFromSystem();
    // After the user-calibration dialog: the file of each valid record written, that of each other removed.
    void WriteFileManagerDataToSystem();

    int openPort();
    int closePort();
    // "RMT,%d": 1 enters remote mode, 0 leaves it under a time-out of one second.
    int setRemoteMode(int mode);

    // One command line against one reply line. The time-out is the caller's wish only: every exchange runs
    // under the link's own time-out. With checkReply, "OK" nn keeps warning 200 + nn (result 0) and anything
    // else error nn with its message (result 10); without it only "ER" fails (10) and the state stays clear.
    // -10 when the instrument did not answer (error 99).
    int doCommunication(const CString& command, CString& reply, int timeout, bool checkReply);
    // One more reply line without sending, checked as above.
    int doCommunication_Recv(CString& reply, int timeout);
    // Sends the command and receives exactly `length` bytes; -10 (error 99, no message) when they do not all
    // come. The flag is not used.
    int doCommunicationGetBinary(const CString& command, unsigned char* buffer, unsigned int length, int timeout,
                                 bool flag);

    // The 401 values of a spectrum as text lines after the read command.
    int getMesTextData(const CString& command, MeasuringData& data);
    // The 401 values of a spectrum as seven binary blocks; a failed block ends the transfer with -10 and the
    // values before it stay.
    int getMesBinaryData(MeasuringData& data);
    // Sends the read command, takes the underexposure flag (field 5) of its reply as the data's warning, then
    // reads the blocks.
    int getMesBinaryData(const CString& command, MeasuringData& data);

    // The text of an error number from the driver's table into the InstrumentState, shown while errors are
    // visible; an unknown number gives an empty text and no box.
    void setErrorMessage(int error);
    // The text of a warning code (200 + nn) into the InstrumentState; never shown.
    void setWarningMessage(int warning);

protected:
    ZeltVaro30();

private:
    void setComPropertyFromPort();
    // Opens or closes the link; a failure shows Vocabrix text `failureMessage` while errors are visible.
    int portOperation(void (HostConnection::*operation)(), UINT failureMessage);
    // The link's part of an exchange: opens the link when it is closed, clears the error and state, sends
    // the command (unless null), then receives one line into `reply` or, without one, exactly `length`
    // bytes. False, with error 99 and no message, when the link failed or the instrument did not answer.
    bool exchange(const CString* command, CString* reply, unsigned char* bytes, unsigned int length);
    // A reply's status into the InstrumentState with its text: 0 for "OK", 10 for anything else.
    int takeReply(const CString& reply);
    // Waits the measuring time of "MES,1" with the progress messages; a cancel request stops the instrument.
    int waitMeasuringTime(int ticks, HWND progress);
    // The upload list of samples or of targets; after OK the chosen records into the caller's vectors.
    int runUploadDialog(bool samples, std::vector<DataPack>& targets, std::vector<DataPack>* chosenSamples);
    // Every slot of the kind deleted, whatever one of them answers; the first failure other than an empty
    // slot is returned.
    int clearAllData(bool samples);
    // The chosen records deleted one by one, up to the first failure, which is returned.
    int deleteStoredData(bool samples, const std::vector<DataPack>& packs);

    CString GetStringFromIni(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText);
    int GetIntFromIni(LPCTSTR section, LPCTSTR key, int defaultValue);
    bool GetBoolFromIni(LPCTSTR section, LPCTSTR key, bool defaultValue);
    void SetValueToIni(LPCTSTR section, LPCTSTR key, LPCTSTR text);
    void SetValueToIni(LPCTSTR section, LPCTSTR key, int value);
    void SetValueToIni(LPCTSTR section, LPCTSTR key, bool value);
    // Makes the driver's folder when it is missing; false when it cannot be made.
    bool makeSystemFolder() const;
    // Loads one correction record: true when it loaded, false when the file is damaged (text `failureText`
    // is shown), nothing when it cannot be opened. Either failure switches `key` off.
    std::optional<bool> readCorrectionFile(const CString& path, CObject& record, LPCTSTR key, UINT failureText);
    void writeCorrectionFile(const CString& path, CObject& record);
    void removeCorrectionFile(const CString& path);

    std::unique_ptr<CRegistryAccess> m_registry;
    int m_applicationObserver = 0;
    bool m_secondVersion = false;
    bool m_measurementCancel = false;
    WavelengthCorrData m_wavelengthCorrData;
    NdCorrData m_ndCorrData;
    LevelCorrData m_levelCorrData;
    WhiteCalibrationData m_whiteReflection;
    WhiteCalibrationData m_whiteTransmission;
    std::unique_ptr<SerialPort> m_port;
};
