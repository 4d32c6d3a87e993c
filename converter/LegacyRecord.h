#pragma once
// One spectral measurement as a file of the earlier product line holds it. The fields marked extended
// exist only in files whose signature says so; value A, value B and texts A to C are read and not used.
// Texts are the file's bytes (code page 932), never re-encoded.

#include <vector>

#include "mfc/CString.h"
#include "win32/WinTypes.h"

class LegacyRecord {
public:
    // 380 to 780 nm in 1-nm steps.
    static constexpr int kSpectrumPoints = 401;

    CString m_typeSignature;
    CString m_dataName;
    CString m_date;
    CString m_time;
    CString m_comment;
    WORD m_measurementMode = 0;
    float m_integrationTime = 0.0f;  // seconds
    WORD m_lens = 0;
    WORD m_warning = 0;
    WORD m_correctionMode = 0;  // extended
    double m_valueA = 0.0;      // extended
    CString m_textA;            // extended
    CString m_textB;            // extended
    double m_valueB = 0.0;      // extended
    CString m_textC;            // extended
    std::vector<float> m_spectrum = std::vector<float>(kSpectrumPoints, 0.0f);
};
