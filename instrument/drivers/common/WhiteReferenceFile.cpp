/*
 * Reads a white reference file line by line and stops at the first problem, so only that one is
 * reported.
 */
#include "WhiteReferenceFile.h"

#include "CalibrationFileFields.h"
#include "FrameworkIds.h"
#include "mfc/CStdioFile.h"

namespace white_reference {

UINT checkWhiteFile(const CString& path) {
    CStdioFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::typeText))
        return IDS_FILE_NOT_FOUND;
    CString line;
    for (int i = 0; i < framework_ids::kSpectrumPoints; ++i) {
        if (!calibration_file::readValueLine(file, line))
            return IDS_TOO_FEW_VALUES;
        const double value = calibration_file::numberOfLine(line);
        // Text that is not a number reads as 0 and fails here; the negated test also refuses NaN.
        if (!(value >= kLowest && value <= kHighest))
            return IDS_OUT_OF_RANGE;
    }
    return 0;
}

}  // namespace white_reference
