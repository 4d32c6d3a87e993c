/*
 * Writes and reads a spectrum as a text file with one number per line. Writing formats each value
 * through formatLevelValue; reading takes a line at a time and converts it with the shared
 * calibration file helpers.
 */
#include "LevelReferenceFile.h"

#include "CalibrationFileFields.h"
#include "FrameworkIds.h"
#include "mfc/CStdioFile.h"
#include "win32/Locale.h"

namespace level_reference {

std::string formatLevelValue(double value) {
    std::string text = formatInCLocale("%.3e", value);
    // The files carry the three exponent digits readers of them have always seen.
    const std::size_t e = text.find('e');
    // Infinities and NaN are printed without an exponent and are returned as they are.
    if (e == std::string::npos || e + 2 > text.size())
        return text;
    // Counts what follows the "e" and its sign: "1.000e-03" has two digits, so one zero goes in
    // after the sign.
    const std::size_t digits = text.size() - (e + 2);
    if (digits < 3)
        text.insert(e + 2, 3 - digits, '0');
    return text;
}

void writeLevelFile(const CString& path, const std::vector<double>& values) {
    CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    for (int i = 0; i < framework_ids::kSpectrumPoints; ++i) {
        const double value = i < static_cast<int>(values.size()) ? values[i] : 0.0;
        file.WriteString((formatLevelValue(value) + "\n").c_str());
    }
    file.Close();
}

bool readLevelFile(const CString& path, std::vector<double>& values) {
    // Zeroed first, so after an early end the values read so far stay and the rest are 0.
    values.assign(framework_ids::kSpectrumPoints, 0.0);
    CStdioFile file(path, CFile::modeRead | CFile::typeText);
    CString line;
    for (int i = 0; i < framework_ids::kSpectrumPoints; ++i) {
        if (!calibration_file::readValueLine(file, line))
            return false;
        values[i] = calibration_file::numberOfLine(line);
    }
    return true;
}

}  // namespace level_reference
