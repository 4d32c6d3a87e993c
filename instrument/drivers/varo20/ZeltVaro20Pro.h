#pragma once
// The strategy of the Varo-20 luminance and colour meter: ASCII command lines over USB to one of the
// bodies attached, X, Y, Z results, the instrument's settings, calibration channels and adapter memories.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AdapterSlots.h"
#include "ConcreteSensor.h"
#include "StoredDataChoice.h"

class CRegistryAccess;
class CWinThread;
class UnivSerialBus;

namespace zeltvaro20 {
class RefCalTable;
}

class ZeltVaro20Pro : public ConcreteSensor {
public:
    // The one instance of the library, created on the first call.
    static AbstractSensorStrategy* getInstance();

    ~ZeltVaro20Pro() override;

    // The strategy interface.
    int connect() override;
    void disconnect() override;
    int checkInstrumentEnable() override;
    void setMeasurementType(int method) override;
    int checkSetupStatus() override;
    int setSetupStatus() override;
    int setupInstrument() override;
    void setApplicationObserver(int observer) override;
    void setApplicationIlluminant(int illuminant) override;
    int doBlackCalibration() override;
    int doWhiteCalibration() override;
    int doOptionalWaveCalibration() override;
    int doOptionalLevelCalibration() override;
    int doOptionalMatrixCalibration() override;
    int doOptionalSingleCalibration() override;
    // The Varo-20 shows no calibration picture; the path stays as it is.
    bool getCalibrationImage(int step, CString& path) override;
    int doMeasurement(std::vector<MeasuringData>& result, HWND progress) override;
    void setMeasurementCancel(bool cancel) override;
    int getRemoteData(std::vector<MeasuringData>& result) override;
    int uploadTargetData(std::vector<DataPack>& targets, ItemIterator* observers,
                         ItemIterator* illuminants) override;
    int uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples,
                         ItemIterator* observers, ItemIterator* illuminants) override;
    int downloadTargetData(DataPack& target) override;
    int doInstrumentOption() override;
    int deleteInstrumentData() override;
    int setupWhiteCalibrationData() override;
    // The connection library's own settings dialog.
    int setupRSProperty(HWND parent, int flag) override;
    int checkInstrumentState() override;
    // The instrument's measuring key on or off; the second flag is not used.
    int setTriggerEnable(bool enable, bool flag) override;

    // The remote-measurement thread; its argument is the strategy.
    static UINT recvdataThread(LPVOID arguments);

    // Operations the Varo-20 adds to the interface.
    virtual int doMeasurement_XYZ(std::vector<MeasuringData>& result, HWND progress);
    virtual int setupInstrumentView();

    // One exchange: the command text is complete with its CR LF; the reply receives the raw line. 0 for
    // "OK", 10 for an instrument error, -10 for no reply. The time-out is not used (the connection's
    // applies).
    int doCommunication(const CString& command, CString& reply, int timeout);
    // The same with the error's message box held back on this thread; the state still records it.
    int doQuietCommunication(const CString& command, CString& reply, int timeout);
    // "RMT,1" (on) or "RMT,0".
    int setRemoteMode(int on);
    // 0, or -10 after the connection failed (its text in a message box).
    int openPort();
    int closePort();

    // The bodies attached, by USB index.
    int createInstrumentList();
    const std::map<int, std::string>& getBodyList() const { return m_bodyList; }
    int getUsbIndex() const { return m_usbIndex; }

    // Identification: the serial number alone, or all of it into the InstrumentId; -10 without a message
    // for an instrument that is not a Varo-20.
    int getInstrumentSerialNo(CString& serial);
    int checkInstrumentId();

    // The texts of error and warning codes, from the driver's table, into the InstrumentState.
    void setErrorMessage(int code);
    void setWarningMessage(int code);

    // The parts of slots 5 and 6. A code without an instrument text gives 10 and sends nothing.
    int checkLensArea();
    int setLensArea();
    int checkSpeed();
    int setSpeed();
    int checkSync();
    int setSync();
    int checkActiveCh();
    int setActiveCh();

    // One calibration channel (0 to 20; 99 the active one): its number, calibration-mode code, observer
    // code (0 when unknown) and ID.
    int checkCalibrationCh(int channel, int& number, int& mode, int& observer, CString& id);
    // The calibration-channel list of channels 0 to 20, handed to the SetupCapability only when whole.
    int checkCalibrationCh();
    int setCalibrationId(int channel, const CString& id);

    // Adapter memory 0 to 2: its 40 values and comment. A memory whose first value is -1 holds none.
    int checkAdapterLens(int slot, double values[zeltvaro20::kAdapterValues], CString& comment);
    int setAdapterLens(int slot, const double values[zeltvaro20::kAdapterValues], const CString& comment);

    // The instrument's own options, each a digit whose meaning the option dialog knows.
    int checkColorSpace(int& digit);
    int setColorSpace(int digit);
    int checkDisplayMode(int& digit);
    int setDisplayMode(int digit);
    int checkProtectMode(int& digit);
    int setProtectMode(int digit);
    int checkFinderShutter(int& digit);
    int setFinderShutter(int digit);
    int checkObserver(int& digit);
    // Also the observer of the settings.
    int setObserver(int digit);
    int checkDigitMode(int& digit);
    int setDigitMode(int digit);
    int checkBackLight(int& digit);
    int setBackLight(int digit);
    int checkSaveMode(int& digit);
    int setSaveMode(int digit);
    int checkMesMode(int& digit);
    int setMesMode(int digit);
    int checkSleepMode(int& digit);
    int setSleepMode(int digit);
    // Luminance unit: nonzero foot-lambert.
    int checkLuminanceMode(int& digit);
    int setLuminanceMode(int digit);
    // The instrument's clock: year, month, day, hour, minute, second.
    int checkDateTime(int& year, int& month, int& day, int& hour, int& minute, int& second);
    // Sets the instrument's clock to now, once the user agreed.
    int setDateTime();
    // All stored samples (true) or targets.
    int clearAllData(bool samples);

    // The settings of a measurement's data reply into its SetupStatus.
    void setLensParam(const CString& lensField, SetupStatus& status) const;
    void setAreaParam(const CString& areaField, SetupStatus& status) const;
    void setSpeedParam(const CString& speedField, const CString& manualField, SetupStatus& status) const;
    void setModeParam(const CString& syncField, const CString& frequencyField, SetupStatus& status) const;

    int getApplicationObserver() const { return m_applicationObserver; }
    // The ROM version as a number (110 for "1.10").
    int getRomNumber() const { return romNumber(); }
    int getApplicationIlluminant() const { return m_applicationIlluminant; }
    int getLuminanceMode() const { return m_luminanceMode; }
    // The application's luminance unit: nonzero foot-lambert.
    int getApplicationLuminance() const { return applicationLuminance; }
    int getObserverOfSettings() const { return setupStatus.getObserver(); }
    void setLuminanceModeMember(int mode) { m_luminanceMode = mode; }
    zeltvaro20::RefCalTable& getRefCalTable() { return *m_refCalTable; }

protected:
    ZeltVaro20Pro();
    void initializeInstrument() override;
    void createThread() override;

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

    // The stored-data dialog as the choice describes it; its end code, the choice filled on OK.
    virtual INT_PTR runStoredDataDialog(zeltvaro20::StoredDataChoice& choice);
    // The download dialog for the pack: false when it refuses the pack's values, else its end code in `end`
    // and on OK the colour space it was left in.
    virtual bool runDownloadDialog(const DataPack& pack, int& colorSpace, INT_PTR& end);
    // The option dialog; its end code.
    virtual INT_PTR runOptionDialog();
    // The choice of which stored data to clear and how (0 samples or 1 targets; 0 all or 1 selected).
    virtual INT_PTR runClearFormatDialog(int& dataKind, int& clearMode);
    // The reference values of the white calibration as the registry keeps them.
    void readWhiteReference(double xyz[3]);
    void writeWhiteReference(const double xyz[3]);

    // The settings dialog on a copy of the settings, and the calibration-channel editor; each returns how
    // it ended (IDOK or IDCANCEL).
    virtual INT_PTR runSetupDialog(const zeltvaro20::AdapterSlots& slots, SetupStatus& status);
    virtual INT_PTR runChannelEditor(const zeltvaro20::AdapterSlots& slots,
                                     zeltvaro20::ChannelEditorSettings& settings);

private:
    // The speed list of the connected instrument's ROM version, and its default speed.
    void fitSpeedsToRom();
    // "RMT,1" again every 100 ms while the instrument is measuring, for a bounded time.
    int setRemoteModeWhenIdle();
    // The service command the instrument takes after remote mode.
    int sendServiceCommand();
    // Remote mode, the service command and the settings again after "ER16"; the result of the first failure.
    int recoverCommandError();
    // Sends the command (without its line end) and reads the reply.
    int exchange(const CString& command, CString& reply);
    int readOptionDigit(const char* command, int& digit);
    int writeOption(const char* command, int digit);
    // What the adapter memories hold, for the dialogs.
    int readAdapterSlots(zeltvaro20::AdapterSlots& slots);
    zeltvaro20::ChannelEditorSettings readEditorSettings();
    void writeEditorSettings(const zeltvaro20::ChannelEditorSettings& settings);
    int romNumber() const;

    // The measurement of slots 21 (`full`: busy refusals asked again, errors of the cancel hidden, the
    // settings from the reply and the reference factor) and 51.
    int measure(std::vector<MeasuringData>& result, HWND progress, bool full);
    // "MES,1", asked again while the instrument is still measuring when `again`; the reply on success.
    int startMeasuring(CString& reply, HWND progress, bool again);
    // "MES,0" after a cancel: 10 once it is taken, else the failure.
    int stopMeasuring(bool hidden);
    // The hidden "MDR,3", asked again while the instrument measures (the progress window kept at `position`);
    // on failure its error is shown.
    int readMeasurementData(CString& reply, HWND progress, WPARAM position, bool& cancelled);
    // The record of a data reply: X, Y, Z, the warning and, with `settings`, lens, area, speed and sync.
    bool recordOf(const CString& reply, bool settings, MeasuringData& record) const;
    void applyReferenceFactor(MeasuringData& record);
    int readColorSpace() const;
    void writeColorSpace(int colorSpace);
    int runUploadDialog(bool samples, std::vector<DataPack>& targets, std::vector<DataPack>* samplesChosen);
    int deleteStoredData(bool samples, const std::vector<DataPack>& packs);
    // One cycle of the remote thread; false when the thread is to end.
    bool pollRemote();
    // The hidden data read of the remote thread.
    int pollData(CString& reply);
    // A result read by the remote thread into the remote data; false when the reply is unreadable.
    bool takeRemoteResult(const CString& reply);
    // Ends the remote thread of an earlier run and frees its object.
    void releaseRemoteThread();

    std::unique_ptr<CRegistryAccess> m_registry;
    std::unique_ptr<zeltvaro20::RefCalTable> m_refCalTable;
    int m_usbIndex = 0;
    std::map<int, std::string> m_bodyList;
    bool m_measurementCancel = false;
    // Written by the remote thread, read by the application's: handed over under the lock.
    std::vector<MeasuringData> m_remoteData;
    mutable std::mutex m_remoteDataMutex;
    // The remote thread and the window it announces to; the thread object is kept until the thread ended.
    std::unique_ptr<CWinThread> m_remoteThread;
    HWND m_threadMainWindow = nullptr;
    int m_applicationObserver = 0;
    int m_applicationIlluminant = 0;
    int m_luminanceMode = 0;

    std::unique_ptr<UnivSerialBus> m_usb;
    CString m_serviceCode;
    // Set while an "ER16" is being recovered from, so that a recovery never starts another one.
    bool m_recovering = false;
};
