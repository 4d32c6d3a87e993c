#pragma once
// One user-calibration channel of the Varo-40 as its "ucf" file holds it: the channel's ID, then the
// wavelength table and the level factors, each behind its marker and a flag that says whether it follows.
// Stored as ID (20 bytes), "[Wave]" (10 bytes), flag (i32), [401 doubles], "[Level]" (10 bytes),
// flag (i32), [401 doubles]: 48 bytes without tables, 6464 with both.

#include <vector>

#include "mfc/CObject.h"
#include "mfc/CString.h"

class UserCalData : public CObject {
public:
    UserCalData();
    ~UserCalData() override;
    UserCalData(const UserCalData&) = default;
    UserCalData& operator=(const UserCalData&) = default;

    // A table is read or written only when its flag is non-zero; an absent one keeps its values. Loading
    // raises CArchiveException endOfFile at the end of the data; what was read before stays. Markers and
    // values are not checked here, and the loaded flag is neither stored nor loaded.
    void Serialize(CArchive& ar) override;

    CString getId() const { return m_id; }
    void setId(const CString& id) { m_id = id; }
    CString getWaveMarker() const { return m_waveMarker; }
    void setWaveMarker(const CString& marker) { m_waveMarker = marker; }
    CString getLevelMarker() const { return m_levelMarker; }
    void setLevelMarker(const CString& marker) { m_levelMarker = marker; }
    int getWaveFlag() const { return m_waveFlag; }
    void setWaveFlag(int flag) { m_waveFlag = flag; }
    int getLevelFlag() const { return m_levelFlag; }
    void setLevelFlag(int flag) { m_levelFlag = flag; }
    // Copies of the 401 values; a setter takes the first 401 values given and keeps the rest.
    std::vector<double> getWaveTable() const { return m_waveTable; }
    void setWaveTable(const std::vector<double>& table);
    std::vector<double> getLevelTable() const { return m_levelTable; }
    void setLevelTable(const std::vector<double>& table);
    bool isLoaded() const { return m_loaded; }
    void setLoaded(bool loaded) { m_loaded = loaded; }

private:
    CString m_id;
    CString m_waveMarker;
    CString m_levelMarker;
    int m_waveFlag = 0;
    int m_levelFlag = 0;
    std::vector<double> m_waveTable;
    std::vector<double> m_levelTable;
    bool m_loaded = false;
};
