#pragma once
// The strategy of the Varo-20 luminance and colour meter: ASCII command lines over USB to one of the
// bodies attached, X, Y, Z results, the instrument's settings, calibration channels and adapter memories.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ConcreteSensor.h"

class CRegistryAccess;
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
    int doInstrumentOption() override;
    int deleteInstrumentData() override;
    int setupWhiteCalibrationData() override;
    // The connection library's own settings dialog.
    int setupRSProperty(HWND parent, int flag) override;
    int checkInstrumentState() override;

    // Operations the Varo-20 adds to the interface.
    virtual int doMeasurement_XYZ(std::vector<MeasuringData>& result, HWND progress);
    virtual int setupInstrumentView();

    // One exchange: the command text is complete with its CR LF; the reply receives the raw line. 0 for
    // "OK", 10 for an instrument error, -10 for no reply. The time-out is not used (the connection's
    // applies).
    int doCommunication(const CString& command, CString& reply, int timeout);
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

    // The instrument's observer and luminance unit (digit: nonzero foot-lambert).
    int checkObserver(int& digit);
    int setObserver(int digit);
    int checkLuminanceMode(int& digit);
    int setLuminanceMode(int digit);

    int getApplicationObserver() const { return m_applicationObserver; }
    int getApplicationIlluminant() const { return m_applicationIlluminant; }
    int getLuminanceMode() const { return m_luminanceMode; }
    void setLuminanceModeMember(int mode) { m_luminanceMode = mode; }
    zeltvaro20::RefCalTable& getRefCalTable() { return *m_refCalTable; }

protected:
    ZeltVaro20Pro();
    void initializeInstrument() override;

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

    std::unique_ptr<CRegistryAccess> m_registry;
    std::unique_ptr<zeltvaro20::RefCalTable> m_refCalTable;
    int m_usbIndex = 0;
    std::map<int, std::string> m_bodyList;
    bool m_measurementCancel = false;
    std::vector<MeasuringData> m_remoteData;
    int m_applicationObserver = 0;
    int m_applicationIlluminant = 0;
    int m_luminanceMode = 0;

    std::unique_ptr<UnivSerialBus> m_usb;
    CString m_serviceCode;
    // Set while an "ER16" is being recovered from, so that a recovery never starts another one.
    bool m_recovering = false;
};
