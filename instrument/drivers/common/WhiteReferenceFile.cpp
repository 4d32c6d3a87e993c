#include "WhiteReferenceFile.h"

#include <cstring>

#include "CalibrationFileFields.h"
#include "FrameworkIds.h"
#include "mfc/CStdioFile.h"

namespace white_reference {

namespace {

// A value line is short; a longer one is read in pieces, of which only the first counts.
constexpr UINT kLineBuffer = 256;

bool readLine(CStdioFile& file, CString& line) {
    char buffer[kLineBuffer];
    if (file.ReadString(buffer, kLineBuffer) == nullptr)
        return false;
    line = buffer;
    while (std::strchr(buffer, '\n') == nullptr && file.ReadString(buffer, kLineBuffer) != nullptr) {
    }
    return true;
}

}  // namespace

UINT checkWhiteFile(const CString& path) {
    CStdioFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::typeText))
        return IDS_FILE_NOT_FOUND;
    CString line;
    for (int i = 0; i < framework_ids::kSpectrumPoints; ++i) {
        if (!readLine(file, line))
            return IDS_TOO_FEW_VALUES;
        const double value = calibration_file::numberOfLine(line);
        if (!(value >= kLowest && value <= kHighest))
            return IDS_OUT_OF_RANGE;
    }
    return 0;
}

}  // namespace white_reference
