#pragma once
// The strategy of the Varo-10A luminance and colour meter on RS-232C (4800 baud, 7 data bits, even parity,
// two stop bits). The meter measures Lv, x and y; every measurement comes back as X, Y, Z, scaled by the
// driver's own white correction for the methods that use one.

#include <array>
#include <memory>
#include <vector>

#include "ConcreteSensor.h"

class CRegistryAccess;
class SerialPort;

namespace varo10 {
class WhiteCorrection;
}

class ZeltVaro10 : public ConcreteSensor {
public:
    // The one instance of the library, created on the first call.
    static AbstractSensorStrategy* getInstance();

    ~ZeltVaro10() override;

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
    // Leaves the path as it is.
    bool getCalibrationImage(int step, CString& path) override;
    int doMeasurement(std::vector<MeasuringData>& result, HWND progress) override;
    int getRemoteData(std::vector<MeasuringData>& result) override;
    // The meter stores nothing: the vectors stay as they are.
    int uploadTargetData(std::vector<DataPack>& targets, ItemIterator* observers, ItemIterator* illuminants) override;
    int uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples, ItemIterator* observers,
                         ItemIterator* illuminants) override;
    int downloadTargetData(DataPack& target) override;
    int doInstrumentOption() override;
    int deleteInstrumentData() override;
    int setupRSProperty(HWND parent, int notConnected) override;
    int checkInstrumentState() override;
    virtual int setupInstrumentView();

    int openPort();
    int closePort();
    // One exchange: the command (with its line end) is sent once and one reply line read. With evaluate the
    // reply's status sets the error or warning; 0, 10 for an error reply, -10 when nothing answered.
    int doCommunication(const CString& command, CString& reply, int timeout, bool evaluate);
    // "MDS," for the speed and for the calibration mode of the settings; 10 without sending for a code the
    // meter does not know.
    int setSpeed();
    int setCalibration();
    // "IDR": the ROM version.
    int checkInstrumentId();
    // The text of an error or warning number from the driver's table into the InstrumentState; errors are
    // also shown while errors are visible.
    void setErrorMessage(int error);
    void setWarningMessage(int warning);

protected:
    ZeltVaro10();
    void initializeInstrument() override;

private:
    int illuminantSlot() const;
    // The registry's white values for the dialog, by the method and the colour space.
    void readWhiteValues(int method, int& colorSpace, CString (&values)[3]);
    // Measures the white and keeps it with its target; 10 for a reading that cannot be a white.
    int storeWhiteCalibration(int method, const std::array<double, 3>& target);
    void setComPropertyFromPort();

    std::unique_ptr<CRegistryAccess> m_registry;
    std::unique_ptr<varo10::WhiteCorrection> m_whiteCorrection;
    int m_applicationIlluminant = 0;
    int m_applicationObserver = 0;
    std::unique_ptr<SerialPort> m_port;
};
