/*
 * Moves one user channel between memory and an archive. Both parts go through the same helper, so
 * their layouts cannot differ. The constructor gives both tables their fixed size, and the loops
 * and setters rely on it.
 */
#include "UserCalData.h"

#include <algorithm>

#include "CalibrationFileFields.h"
#include "FrameworkIds.h"
#include "mfc/CArchive.h"

using namespace calibration_file;

namespace {

// One marked part of the file: marker, flag, and the table when the flag is non-zero.
void serializePart(CArchive& ar, CString& marker, int& flag, std::vector<double>& table) {
    if (ar.IsStoring()) {
        writeFixedText(ar, marker, kMarkerWidth);
        ar << flag;
        if (flag != 0) {
            for (const double value : table)
                ar << value;
        }
        return;
    }
    marker = readFixedText(ar, kMarkerWidth);
    // The flag has to be read before the table, because it decides whether table values follow; -1
    // counts as present just like 1.
    ar >> flag;
    if (flag != 0) {
        for (double& value : table)
            ar >> value;
    }
}

void copyInto(std::vector<double>& table, const std::vector<double>& values) {
    // The smaller size bounds the copy, so the table never grows: of 500 values 401 are taken, and
    // 10 values change only the first 10.
    std::copy_n(values.begin(), std::min(values.size(), table.size()), table.begin());
}

}  // namespace

UserCalData::UserCalData()
    : m_waveTable(framework_ids::kSpectrumPoints, 1.0), m_levelTable(framework_ids::kSpectrumPoints, 1.0) {}

UserCalData::~UserCalData() = default;

void UserCalData::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        writeFixedText(ar, m_id, kChannelIdWidth);
    else
        m_id = readFixedText(ar, kChannelIdWidth);
    serializePart(ar, m_waveMarker, m_waveFlag, m_waveTable);
    serializePart(ar, m_levelMarker, m_levelFlag, m_levelTable);
}

void UserCalData::setWaveTable(const std::vector<double>& table) { copyInto(m_waveTable, table); }

void UserCalData::setLevelTable(const std::vector<double>& table) { copyInto(m_levelTable, table); }
