#pragma once
// One converted measurement as the application reads a record of a document of file version 1100000:
// number, name, comment, target flag, kind, the 401-point spectrum, the twenty instrument properties
// and the data format; everything else of the record is empty or the missing-value marker. Only
// written, never read.

#include <vector>

#include "mfc/CObject.h"
#include "mfc/CString.h"

class CArchive;

struct SpectralProperty {
    int code = 0;
    int value = 0;
    CString text;
};

class SpectralDataRecord : public CObject {
    DECLARE_DYNAMIC(SpectralDataRecord)
public:
    // A spectrum measured by a spectroradiometer.
    static constexpr int kSpectralKind = 8;
    static constexpr int kSpectrumPoints = 401;

    // Number 0, empty texts, a spectrum of zeros and the properties at their initial values.
    explicit SpectralDataRecord(bool isTarget);
    ~SpectralDataRecord() override;

    // Writes the record to a storing archive; a loading archive is refused (CNotSupportedException).
    void Serialize(CArchive& ar) override;

    // An absent code changes nothing; else the value and the text that goes with it. The calibration
    // channel always keeps -1 and the instrument name its text.
    void SetProperty(int code, int value);
    // Value 0 and the given text, for a code of the table.
    void SetPropertyText(int code, const CString& text);
    const std::vector<SpectralProperty>& GetProperties() const { return m_properties; }
    // Null for a code outside the table.
    const SpectralProperty* FindProperty(int code) const;

    bool IsTarget() const { return m_isTarget; }
    int GetNumber() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    const CString& GetComment() const { return m_comment; }
    void SetComment(const CString& comment) { m_comment = comment; }
    const std::vector<double>& GetSpectrum() const { return m_spectrum; }
    // Widens the values; a spectrum of another length is cut or padded with zeros to 401 points.
    void SetSpectrum(const std::vector<float>& values);

private:
    SpectralProperty* findProperty(int code);

    bool m_isTarget;
    int m_number = 0;
    CString m_name;
    CString m_comment;
    int m_kind = kSpectralKind;
    int m_pointCount = kSpectrumPoints;
    std::vector<double> m_spectrum;
    std::vector<SpectralProperty> m_properties;
};
