/*
 * Describes measured data by plain numbers that the setters store unchecked. The amount is not
 * derived from the wavelengths, so the caller keeps them consistent: 380 to 780 at pitch 1 needs
 * (780 - 380) / 1 + 1 = 401 values.
 */
#pragma once
// The shape of measured data: colorimetric (type 2, three values) or spectral (type 3, 401 values from
// 380 to 780 nm in 1 nm steps).

class DataFormat {
public:
    DataFormat() = default;
    DataFormat(const DataFormat&) = default;
    DataFormat& operator=(const DataFormat&) = default;
    virtual ~DataFormat();

    void setType(const int& type, const int& amount) { m_type = type; m_amount = amount; }
    void setOutput(int output) { m_output = output; }
    void setWaveLength(const int& pitch, const int& shortWave, const int& longWave) {
        m_pitch = pitch;
        m_shortWave = shortWave;
        m_longWave = longWave;
    }
    int getType() const { return m_type; }
    int getAmount() const { return m_amount; }
    int getOutput() const { return m_output; }
    int getPitch() const { return m_pitch; }
    int getShortWave() const { return m_shortWave; }
    int getLongWave() const { return m_longWave; }

private:
    int m_type = 0;
    int m_amount = 0;
    // Unlike the other fields, this one starts at 1.
    int m_output = 1;
    int m_pitch = 0;
    int m_shortWave = 0;
    int m_longWave = 0;
};
