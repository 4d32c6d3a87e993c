#pragma once
// The text form both attachment corrections share (LensCorrData, NdCorrData): a name line, then one factor
// per line for the 401 points from 380 nm.

#include <array>

#include "FrameworkIds.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

class TextCorrData : public CObject {
public:
    ~TextCorrData() override;
    TextCorrData(const TextCorrData&) = default;
    // Copies the name, the factors and the valid flag.
    TextCorrData& operator=(const TextCorrData&) = default;

    // Loading: the name line, then 401 factor lines; a missing line raises CFileException endOfFile and
    // keeps the factors read before it. Storing: 402 lines, each ended by "\r\n", the factors as "%4.10f".
    void Serialize(CArchive& ar) override;

    CString getName() const { return m_name; }
    // The factor of point 0..400; 0 for a point never loaded or outside the table.
    float getValue(int index) const;
    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }

    // The next line without its enclosing '"'; CFileException endOfFile when there is none.
    void readTextLine(CArchive& ar, CString& text);
    // The next line as a number, as atof reads it in the "C" locale.
    float readFloatLine(CArchive& ar);

protected:
    TextCorrData();

private:
    CString m_name;
    std::array<float, framework_ids::kSpectrumPoints> m_factors{};
    bool m_valid = false;
};
