#pragma once
// The wavelength correction: for each point the measured point it is taken from and the fraction of the
// way to the next one, with the tags of the calibration that made it. Stored as 2446 bytes: tag time
// (double), comment (32 bytes), 401 entries of index (u16) and fraction (float).

#include <utility>
#include <vector>

#include "mfc/CObject.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class WavelengthCorrData : public CObject {
public:
    // Point k of the corrected spectrum is v[index] + (v[index + 1] - v[index]) * fraction.
    using Entry = std::pair<WORD, float>;

    WavelengthCorrData();
    ~WavelengthCorrData() override;
    WavelengthCorrData(const WavelengthCorrData&) = default;
    // Copies the tag time, the comment, the table and the valid flag.
    WavelengthCorrData& operator=(const WavelengthCorrData&) = default;

    // Loading raises CArchiveException endOfFile at the end of the data; what was read before stays. The
    // entries are kept as stored, unchecked: whoever applies the table keeps its positions within the 401
    // points. The valid flag is neither stored nor loaded.
    void Serialize(CArchive& ar) override;

    double getTagTime() const { return m_tagTime; }
    void setTagTime(double tagTime) { m_tagTime = tagTime; }
    CString getComment() const { return m_comment; }
    void setComment(const CString& comment) { m_comment = comment; }
    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }
    // The first 401 entries become the table (any missing ones (0, 0)) and the record becomes valid.
    void setTable(const std::vector<Entry>& table);
    // Always 401 entries.
    const std::vector<Entry>& getTable() const { return m_table; }

private:
    double m_tagTime = 0.0;
    CString m_comment;
    std::vector<Entry> m_table;
    bool m_valid = false;
};
