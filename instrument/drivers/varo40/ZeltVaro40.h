#pragma once
// The strategy of the Varo-40 spectroradiometer: ASCII command lines over its USB (CDC) serial link, the
// settings, identification and user-calibration channels of the instrument.

#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "ConcreteSensor.h"
#include "FrameworkIds.h"
#include "LensCorrData.h"
#include "LevelCorrData.h"
#include "NdCorrData.h"
#include "UserCalData.h"
#include "WavelengthCorrData.h"
#include "WhiteCalibrationData.h"

class CRegistryAccess;
class CWinThread;
class SerialPort;

class ZeltVaro40 : public ConcreteSensor {
public:
    // The one instance of the library, created on the first call.
    static AbstractSensorStrategy* getInstance();

    ~ZeltVaro40() override;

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
    bool getCalibrationImage(int step, CString& path) override;
    int doMeasurement(std::vector<MeasuringData>& result, HWND progress) override;
    int getRemoteData(std::vector<MeasuringData>& result) override;
    void setMeasurementCancel(bool cancel) override;
    int uploadTargetData(std::vector<DataPack>& targets, ItemIterator* observers, ItemIterator* illuminants) override;
    int uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples, ItemIterator* observers,
                         ItemIterator* illuminants) override;
    int downloadTargetData(DataPack& target) override;
    int doInstrumentOption() override;
    // Lists the calibration channels (a failure is returned at once), runs the calibration-data dialog and
    // selects the channel in use before.
    int setupWhiteCalibrationData() override;
    int deleteInstrumentData() override;
    int setupRSProperty(HWND parent, int notConnected) override;
    int checkInstrumentState() override;
    // Arms ("MSWE,1") or disarms ("MSWE,0") the measure key; the flag is not used by this model.
    int setTriggerEnable(bool enable, bool flag) override;

    // The last measurement of the instrument: the header ("MEDR,0,0,001") and the 401 values.
    int getMeasurementData(MeasuringData& data);
    int getMesHexData(const CString& command, MeasuringData& data);
    // The 401 values of one spectrum, read as four blocks "<source>,1,1,<block>": source "MEDR" for the last
    // measurement, "STDR,nn" or "TGDR,nn" for stored data. Blocks 1 to 3 carry 100 values and block 4 101,
    // from field 2 on. With askAgain a block answered "ER00" is asked once more. 0; the exchange's failure;
    // or kResultBlockCutShort when a block holds fewer values (the values are then empty).
    int readSpectrumBlocks(const CString& source, bool askAgain, std::vector<double>& values);

    // Stored data: all samples ("STAD") or all targets ("TGAD"); the given packs one by one ("STDD,%02d"
    // by sample number, "TGDD,%02d" by target number), stopping at the first refusal.
    int clearAllData(bool samples);
    int deleteStoredData(bool samples, const std::vector<DataPack>& packs);

    // The remote-measurement thread; its argument is the strategy.
    static UINT recvdataThread(LPVOID arguments);

    // The white calibration of the method (1 reflective, any other transmissive) at the instrument's angle
    // (0 to 2) that measurements are divided by and a white calibration fills; null for another angle.
    WhiteCalibrationData* getWhiteData(int method, int angle);

    // The calibration and correction records the user-calibration editor works on.
    WavelengthCorrData* getWavelengthCorrData() { return &m_wavelengthCorrData; }
    LevelCorrData* getLevelCorrData() { return &m_levelCorrData; }
    UserCalData* getUserCalData() { return &m_userCalData; }
    NdCorrData* getNdCorrData() { return &m_ndCorrData; }
    LensCorrData* getLensCorrData() { return &m_lensCorrData; }

    // The level and wavelength calibrations of one user-calibration channel, written into the instrument
    // with its calibration ID: IDOK once written, IDCANCEL otherwise.
    INT_PTR runLevelCalibration(int channel, const CString& calibrationId);
    INT_PTR runWavelengthCalibration(int channel, const CString& calibrationId);

    // The calibration mode of the settings; the flag form codes wavelength 1, ND 2 and level 4 as the
    // channel modes 5, 9, 21, 4, 22, 23, 24.
    virtual void setCalibrationMode(bool wavelength, bool nd, bool level);
    virtual void setCalibrationMode(int mode);
    virtual int getCalibrationMode() const;
    virtual int setupInstrumentView();

    // One exchange: sends the command line and reads one reply line. A status reply begins "OK"/"ER" and
    // two digits; a data reply begins "ER" only for an error. 0, 10 (instrument error), -10 (no answer).
    int doCommunication(const CString& command, CString& reply, int timeoutSeconds, bool statusReply);
    // One more reply line without sending (the completion of a measurement).
    int doCommunication_Recv(CString& reply, int timeoutSeconds);
    int setRemoteMode(int on);
    int openPort();
    int closePort();

    // Values go to the instrument as the eight hex digits of their single-precision bits. A value no single
    // holds (NaN, infinite, too large) gives an empty text; a text that is no such number reads as NaN.
    void getDoubleToHex(double& value, CString& text);
    void getHexToDouble(CString text, double& value);

    // The texts of error and warning codes, from the driver's table, into the InstrumentState.
    void setErrorMessage(int code);
    static void setErrorMessageTrgMode(int code, ZeltVaro40* sensor);
    void setWarningMessage(int code);
    // A reply whose field holds no number: error 43, kResultInstrumentError.
    int refuseUnreadableReply();

    // Identification and settings.
    int checkInstrumentId();
    int checkLens();
    int setLens();
    int checkArea();
    int checkNd();
    int setNd();
    int checkSpeed();
    int setSpeed();
    int checkSync();
    int setSync();

    // User-calibration channels. Channel 99 stands for the instrument's active channel.
    int checkCalibrationCh(int channel, int& activeChannel, int& mode, int& reserved, CString& id, bool detailed);
    // Rebuilds the calibration-channel list: channels 0 to 10, each "%02d%s" of its mode and ID.
    int checkCalibrationCh();
    int checkActiveCh();
    int setActiveCh();
    int setCalibrationId(int channel, const CString& id);
    // 0 when the instrument holds close-up lens (ND filter 1 or 2) correction factors for its angle.
    int checkAdapterLens();
    int checkAdapterNd(int filter);
    // The close-up lens (ND filter 1 or 2) correction factors of the 401 points: read for the current
    // angle, written for the given one and then stored by the instrument.
    int getAdapterLens(double values[framework_ids::kSpectrumPoints]);
    int setAdapterLens(double values[framework_ids::kSpectrumPoints], int angle);
    int getAdapterNd(double values[framework_ids::kSpectrumPoints], int filter);
    int setAdapterNd(double values[framework_ids::kSpectrumPoints], int filter, int angle);

    // The settings of the instrument's own display and keys.
    int checkColorSpace(int& colorSpace);
    int setColorSpace(int colorSpace);
    int checkDisplayMode(int& mode);
    int setDisplayMode(int mode);
    int checkObserver(int& observer);
    int setObserver(int observer);
    int checkBackLight(int& common, int& measuring);
    int setBackLight(int common, int measuring);
    int checkLuminanceMode(int& mode);
    int setLuminanceMode(int mode);
    int checkActiveTarget();
    int setActiveTarget(int target);

    int getApplicationObserver() const { return m_applicationObserver; }
    // 0 cd/m2, any other value foot-lambert.
    int getApplicationLuminance() const { return applicationLuminance; }
    int getInsertNd() const { return m_insertNd; }
    void setInsertNd(int nd);
    int getActiveTarget() const { return m_activeTarget; }
    int getMesAng() const { return m_mesAng; }
    void setMesAng(int angle) { m_mesAng = angle; }
    bool getDoWhiteCalb() const { return m_doWhiteCalb; }
    void setDoWhiteCalb(bool running) { m_doWhiteCalb = running; }
    // The ROM version times 100, known after connect.
    int getRomNumber() const { return m_romNumber; }

    void SetWhiteCalirationPathStdToReg(CString& path);
    CString GetWhiteCalibrationPathStdFromReg() const { return m_whitePathStd; }
    void SetWhiteCalibrationPathUserToReg(CString& path);
    CString GetWhiteCalibrationPathUserFromReg() const { return m_whitePathUser; }
    void SetWhiteCalibrationUserOnToReg(int on);
    int GetWhiteCalibrationUserOnFromReg() const { return m_whiteUserOn; }

    // The folder of the driver library, and the folder of the calibration and correction files in the
    // user's Lumetra folder.
    CString GetAppFolderPath() const;
    CString GetVaro40SystemFolderPath() const;

protected:
    ZeltVaro40();
    void initializeInstrument() override;
    void createThread() override;

private:
    // Quiets the error display on the calling thread while it lives; the application's setErrorVisible
    // (errorVisible), made on any thread meanwhile, is neither read nor changed by it.
    class QuietErrors {
    public:
        QuietErrors();
        ~QuietErrors();
        QuietErrors(const QuietErrors&) = delete;
        QuietErrors& operator=(const QuietErrors&) = delete;
    };
    // Whether an error shows its message box on the calling thread.
    bool errorsShown() const;

    // The calibration-data dialog with the strategy's correction records; its end code.
    INT_PTR runCalibrationDataDialog();
    // The speed list and manual limits of the connected instrument's ROM version.
    void fitSpeedsToRom();
    // Re-enters remote mode after the instrument answered "ER00" and reads identity and settings again.
    int recoverRemoteMode(bool statusReply);
    // One scan of a user-calibration table; true when a point differs from its value without correction.
    bool scanChannelTable(int table, int channel, int firstPoint, int lastPoint, int& result);
    // Reads the first close-up lens (filter 0) or ND filter correction factor of the current angle.
    int checkCorrectionData(int filter);
    // The read of one point of the current angle's close-up lens (filter 0) or ND filter table.
    CString correctionReadCommand(int filter, int point) const;
    // Reads (filter 0: lens) or writes a whole correction table.
    int readCorrectionTable(int filter, double values[framework_ids::kSpectrumPoints]);
    int writeCorrectionTable(int filter, int angle, const double values[framework_ids::kSpectrumPoints]);
    int readDigitSetting(const char* command, int position, int& value);
    int writeSetting(const CString& command);
    bool isWhiteDataValid(int method, int angle) const;
    // The instrument's angle 0, 1, 2 becomes the measurement angle and the settings' area; the area code.
    int takeMeasurementAngle(int angle);

    // The steps of a measurement.
    int startMeasurement(CString& reply, HWND progress);
    int waitMeasuringTime(int hundredths, HWND progress);
    void CalbMeasurementData(MeasuringData& data);
    void CalbRefMeasurementData(MeasuringData& data);
    void CalbTraMeasurementData(MeasuringData& data);
    // False, with the values emptied, when a factor is missing, zero or not finite, or a result not finite.
    bool divideByWhite(MeasuringData& data, const WhiteCalibrationData& white);
    int runWhiteCalibrationDialog(WhiteCalibrationData& white);

    // One round of the remote thread; false when it is to end.
    bool pollRemote();
    // After "MEDR,0,0,001" told of a new measurement: the result into the remote data; false when unusable.
    bool takeRemoteResult(const CString& header);
    // Ends the remote thread of an earlier run and frees its object.
    void releaseRemoteThread();
    // The upload dialog for samples or targets; the chosen records into the caller's vectors on OK.
    int runUploadDialog(bool samples, std::vector<DataPack>& targets, std::vector<DataPack>* chosenSamples);
    // Upload and download: the colour space of their dialogs, kept in the registry.
    int readColorSpace() const;
    void writeColorSpace(int colorSpace);
    // After an upload, "no data" answers of the transfer are no error.
    void forgiveNoData();

    std::unique_ptr<CRegistryAccess> m_registry;
    std::unique_ptr<SerialPort> m_port;
    int m_applicationObserver = 0;
    // Written by the remote thread, read by the application's: handed over under the lock.
    std::vector<MeasuringData> m_remoteData;
    mutable std::mutex m_remoteDataMutex;
    int m_insertNd = 0;
    int m_activeTarget = 0;
    CString m_whitePathStd;
    CString m_whitePathUser;
    int m_whiteUserOn = 0;
    int m_mesAng = 0;
    bool m_doWhiteCalb = false;
    int m_romNumber = 0;
    bool m_measurementCancel = false;
    // Per angle, for the reflective method and for the others.
    std::array<WhiteCalibrationData, 3> m_whiteReflective;
    std::array<WhiteCalibrationData, 3> m_whiteOther;
    WavelengthCorrData m_wavelengthCorrData;
    LevelCorrData m_levelCorrData;
    UserCalData m_userCalData;
    NdCorrData m_ndCorrData;
    LensCorrData m_lensCorrData;
    // The remote thread and its arguments; the thread object is kept until the thread has ended.
    std::unique_ptr<CWinThread> m_remoteThread;
    HWND m_threadMainWindow = nullptr;
    // Set while the exchange re-enters remote mode, so that an instrument that keeps answering "ER00"
    // cannot send the recovery round in circles.
    bool m_recovering = false;
};
