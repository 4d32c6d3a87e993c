#pragma once
// One white calibration: the white standard's reference values, read from a "wcb" file (401 lines, one
// value each, no name line), and the factors measured white / reference that measurements are divided by.

#include <vector>

#include "mfc/CObject.h"

class CString;

class WhiteCalibrationData : public CObject {
public:
    WhiteCalibrationData();
    ~WhiteCalibrationData() override;
    WhiteCalibrationData(const WhiteCalibrationData&) = default;
    WhiteCalibrationData& operator=(const WhiteCalibrationData&) = default;

    // Loading reads the 401 reference values, one a line; lines after the 401st are ignored and a missing
    // one raises CFileException endOfFile, keeping the values read before it. Storing writes nothing: the
    // reference files are written by the application.
    void Serialize(CArchive& ar) override;

    std::vector<double> getReference() const { return m_reference; }
    // The first 401 values become the factors; the rest keep theirs.
    void setFactors(const std::vector<double>& factors);
    // What measurements are divided by: always 401 values.
    const std::vector<double>& getFactors() const { return m_factors; }
    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }

    // The next line without its enclosing '"'; CFileException endOfFile when there is none.
    void readTextLine(CArchive& ar, CString& text);
    // The next line as a number, as atof reads it in the "C" locale.
    double readDoubleLine(CArchive& ar);

private:
    std::vector<double> m_reference;
    std::vector<double> m_factors;
    bool m_valid = false;
};
