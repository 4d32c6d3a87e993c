/*
 * Keeps one set of measurement settings as plain codes, numbers and texts, together with facts
 * about the measurement made under them, such as its time, group and warning. Setters store
 * without checking and getters return copies, so a record can be copied whole and then lives apart
 * from its source. The starting values sit on the members, and clearStatus returns to them for all
 * but the time and the integration time.
 */
#pragma once
// The measurement settings of an instrument, and the header every measurement carries with it.

#include "mfc/CString.h"
#include "mfc/CTime.h"

// A new member needs a starting value at its declaration, because clearStatus assigns a freshly
// built object. It is then reset without further work; only a value that must survive the clear
// has to be saved and restored there by hand.
class SetupStatus {
public:
    SetupStatus() = default;
    SetupStatus(const SetupStatus&) = default;
    SetupStatus& operator=(const SetupStatus&) = default;
    virtual ~SetupStatus();

    // Back to the defaults; the time and the integration time belong to the last measurement and stay.
    void clearStatus();

    void setMeasurementTime(const CTime& time) { m_measurementTime = time; }
    CTime getMeasurementTime() const { return m_measurementTime; }
    void setMeasurementMethod(int method) { m_measurementMethod = method; }
    int getMeasurementMethod() const { return m_measurementMethod; }
    void setLens(int lens) { m_lens = lens; }
    int getLens() const { return m_lens; }
    void setMeasurementArea(int area) { m_measurementArea = area; }
    int getMeasurementArea() const { return m_measurementArea; }
    void setSpeed(int speed) { m_speed = speed; }
    int getSpeed() const { return m_speed; }
    // Independent of the sync code: setting one does not change the other.
    void setSyncAuto(bool automatic) { m_syncAuto = automatic; }
    bool getSyncAuto() const { return m_syncAuto; }
    void setSync(int sync) { m_sync = sync; }
    int getSync() const { return m_sync; }
    // Hz
    void setSyncInternalParam(const float& frequency) { m_syncInternalParam = frequency; }
    float getSyncInternalParam() const { return m_syncInternalParam; }
    // The count of a multi-integration speed.
    void setSyncManualParam(const float& value) { m_syncManualParam = value; }
    float getSyncManualParam() const { return m_syncManualParam; }
    // The manual integration time in seconds.
    void setSyncManualDouble(const double& seconds) { m_syncManualDouble = seconds; }
    double getSyncManualDouble() const { return m_syncManualDouble; }
    void setIntegralTime(const float& time) { m_integralTime = time; }
    float getIntegralTime() const { return m_integralTime; }
    void setCalibrationCh(int channel) { m_calibrationCh = channel; }
    int getCalibrationCh() const { return m_calibrationCh; }
    void setCalibrationMode(int mode) { m_calibrationMode = mode; }
    int getCalibrationMode() const { return m_calibrationMode; }
    void setCalibrationId(const CString& id) { m_calibrationId = id; }
    // Returned by value, so a caller that edits the text does not change the record.
    CString getCalibrationId() const { return m_calibrationId; }
    // 0 means spectral data computed under no observer.
    void setObserver(int observer) { m_observer = observer; }
    int getObserver() const { return m_observer; }
    void setIlluminant01(int illuminant) { m_illuminant01 = illuminant; }
    int getIlluminant01() const { return m_illuminant01; }
    void setIlluminant02(int illuminant) { m_illuminant02 = illuminant; }
    int getIlluminant02() const { return m_illuminant02; }
    void setNd(int nd) { m_nd = nd; }
    int getNd() const { return m_nd; }
    void setInsertNd(int nd) { m_insertNd = nd; }
    int getInsertNd() const { return m_insertNd; }
    void setColorSpace(int colorSpace) { m_colorSpace = colorSpace; }
    int getColorSpace() const { return m_colorSpace; }
    // Number and name are set in one call, so that a new id cannot keep the name of the old group.
    void setGroup(int id, const CString& name) { m_groupId = id; m_groupName = name; }
    int getGroupId() const { return m_groupId; }
    CString getGroupName() const { return m_groupName; }
    // Set as a pair for the same reason; an id with an empty message is accepted.
    void setWarning(int id, const CString& message) { m_warningId = id; m_warningMessage = message; }
    int getWarningId() const { return m_warningId; }
    CString getWarningMessage() const { return m_warningMessage; }
    void setAverage(int count) { m_average = count; }
    int getAverage() const { return m_average; }
    void setCommonParameter(const float& value) { m_commonParameter = value; }
    float getCommonParameter() const { return m_commonParameter; }
    void setCommonString(const CString& text) { m_commonString = text; }
    CString getCommonString() const { return m_commonString; }

private:
    CTime m_measurementTime;  // a default CTime is 0 seconds
    int m_measurementMethod = 0;
    int m_lens = 0;
    int m_measurementArea = 0;
    int m_speed = 0;
    bool m_syncAuto = false;
    int m_sync = 0;
    // The three sync parameters start at the same number in different units: here 60 Hz, then a
    // count of 60, then 60 seconds. They are separate members, so setting one leaves the others
    // alone.
    float m_syncInternalParam = 60.0F;
    float m_syncManualParam = 60.0F;
    double m_syncManualDouble = 60.0;
    // Starts negative, which no real duration can be. As clearStatus carries this member across, a
    // clear after a measurement does not bring the -1 back.
    float m_integralTime = -1.0F;
    // Starts at -1 and not at 0, because 0 can be the code of a channel.
    int m_calibrationCh = -1;
    int m_calibrationMode = 0;
    CString m_calibrationId;
    int m_observer = 0;
    int m_illuminant01 = 0;
    int m_illuminant02 = 0;
    // Both filter codes start at -1. Zero would not do as a neutral start for the built-in filter,
    // where it is the code for Off.
    int m_nd = -1;
    int m_insertNd = -1;
    // A new record and a cleared one both carry this code, not 0, so a reader must not test for 0
    // to find an unset colour space.
    int m_colorSpace = 1000;
    int m_groupId = 0;
    CString m_groupName;
    int m_warningId = 0;
    CString m_warningMessage;
    // One, not zero: a record that was never told otherwise counts as a single measurement.
    int m_average = 1;
    float m_commonParameter = 0.0F;
    CString m_commonString;
};
