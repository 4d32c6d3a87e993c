#pragma once
// The level (spectral sensitivity) correction: a factor per point with the tags of the calibration that
// made it. Stored as 1686 bytes: tag time (double), comment (32 bytes), flags (u16), wavelength tag time
// (double), ND tag (32 bytes), 401 factors (float).

#include <array>
#include <vector>

#include "FrameworkIds.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class LevelCorrData : public CObject {
public:
    // Factors outside 0..1e7 are refused on loading.
    static constexpr float kMaxFactor = 1e7f;

    LevelCorrData();
    ~LevelCorrData() override;
    LevelCorrData(const LevelCorrData&) = default;
    // Copies every stored field, the flags too, and the valid flag.
    LevelCorrData& operator=(const LevelCorrData&) = default;

    // Loading raises CArchiveException endOfFile at the end of the data or at a factor outside 0..1e7
    // (NaN too); what was read before stays. The valid flag is neither stored nor loaded.
    void Serialize(CArchive& ar) override;

    // OLE automation dates (days since 30 December 1899, UTC); 0 for none.
    double getTagTime() const { return m_tagTime; }
    void setTagTime(double tagTime) { m_tagTime = tagTime; }
    double getWavelengthTagTime() const { return m_wavelengthTagTime; }
    void setWavelengthTagTime(double tagTime) { m_wavelengthTagTime = tagTime; }
    CString getComment() const { return m_comment; }
    void setComment(const CString& comment) { m_comment = comment; }
    // The tag of the ND correction in force when the level was calibrated; empty for none.
    CString getNdTag() const { return m_ndTag; }
    void setNdTag(const CString& tag) { m_ndTag = tag; }
    // Bit 0 of the flags word; no other bit is used.
    void setFlag(bool on);
    WORD getFlags() const { return m_flags; }
    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }
    // The first 401 values become the factors (any missing ones 0) and the record becomes valid.
    void setFactors(const std::vector<double>& factors);
    // The factor of point 0..400; 0 for a point never set or outside the table.
    float getValue(int index) const;

private:
    double m_tagTime = 0.0;
    CString m_comment;
    WORD m_flags = 0;
    double m_wavelengthTagTime = 0.0;
    CString m_ndTag;
    std::array<float, framework_ids::kSpectrumPoints> m_factors{};
    bool m_valid = false;
};
