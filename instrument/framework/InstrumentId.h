#pragma once
// The identification of the connected instrument.

#include "mfc/CString.h"

class InstrumentId {
public:
    InstrumentId() = default;
    InstrumentId(const InstrumentId&) = default;
    InstrumentId& operator=(const InstrumentId&) = default;
    virtual ~InstrumentId();

    // "NONE" for the no-instrument driver.
    void setName(const CString& name) { m_name = name; }
    CString getName() const { return m_name; }
    void setVariation(const CString& variation) { m_variation = variation; }
    CString getVariation() const { return m_variation; }
    // The serial number of the body.
    void setBodyNo(const CString& number) { m_bodyNo = number; }
    CString getBodyNo() const { return m_bodyNo; }
    void setRomVersion(const CString& version) { m_romVersion = version; }
    CString getRomVersion() const { return m_romVersion; }
    // The ID of the white calibration plate.
    void setWhiteBoardId(const CString& id) { m_whiteBoardId = id; }
    CString getWhiteBoardId() const { return m_whiteBoardId; }
    void setVariationCode(int code) { m_variationCode = code; }
    int getVariationCode() const { return m_variationCode; }

private:
    CString m_name;
    CString m_variation;
    CString m_bodyNo;
    CString m_romVersion;
    CString m_whiteBoardId;
    int m_variationCode = 0;
};
