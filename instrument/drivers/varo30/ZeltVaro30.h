#pragma once
// The strategy of the Varo-30 spectroradiometer on RS-232C: one ASCII command line against one reply line,
// spectra fetched as text lines or binary blocks, and the instrument's error and warning numbers turned into
// the InstrumentState and messages.

#include <memory>
#include <vector>

#include "ConcreteSensor.h"

class CRegistryAccess;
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
    int doInstrumentOption() override;
    int deleteInstrumentData() override;
    int setupRSProperty(HWND parent, int notConnected) override;
    int checkInstrumentState() override;
    virtual int setupInstrumentView();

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
    void initializeInstrument() override;

private:
    void setComPropertyFromPort();

    std::unique_ptr<CRegistryAccess> m_registry;
    int m_applicationObserver = 0;
    bool m_secondVersion = false;
    bool m_measurementCancel = false;
    std::unique_ptr<SerialPort> m_port;
};
