#pragma once
// Dialog 2601 "Display Spectral": the 40 sensor channels' profiles with their centroid wavelengths, and
// the relative response of the channels to a light source, one grid column and one graph curve per
// measurement, one measurement kept as the entry. The profiles come from the instrument or from the
// profile file beside the program; those of the file can be written into the instrument.

#include <array>

#include "CCustomGridWnd.h"
#include "CZospectralgraphctrl1.h"
#include "ChannelProfiles.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class ZeltVaro20Pro;

namespace zeltvaro20 {

class CDisplaySpectralDlg : public CDialog {
public:
    static constexpr UINT IDD = 2601;

    explicit CDisplaySpectralDlg(CWnd* parent = nullptr);
    ~CDisplaySpectralDlg() override;

    void setSensor(ZeltVaro20Pro* sensor) { m_pSensor = sensor; }
    // 0: the profiles of the instrument; 1: those of the profile file; 2: the file's, which Write sends.
    void setProfileSource(int source) { m_nProfileSource = source; }

    // DoModal: IDOK or IDCANCEL, or the failure of reading the instrument's profiles while opening.

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnMeasure();
    void OnEntry();
    void OnClear();
    void OnWrite();
    void OnCalc();

    DECLARE_MESSAGE_MAP()

private:
    using Relative = std::array<float, kProfileChannels>;

    void setupGrid();
    void createGraph();
    int readProfiles();
    int readProfile(int angle, int channel, Profile& profile);
    // Sends the command and splits off the reply's values (from field 2): as many as fit in `values`.
    int readValues(const char* command, double* values, int count);
    CString profileFilePath() const;
    int areaCode() const;
    void fillWavelengthColumn();
    int measureProfile();
    void showMeasurement(const ChannelValues& percent, double storedMax);
    void fillColumn(int column, const Relative& values, double storedMax, const double xyz[3]);
    void drawWavelengths();

    ZeltVaro20Pro* m_pSensor = nullptr;
    int m_nProfileSource = 0;
    bool m_bEntry = false;
    ChannelProfiles m_profiles;
    ChannelValues m_profileSums{};
    std::array<double, kProfileChannels> m_centroids{};
    std::array<bool, kProfileChannels> m_hasCentroid{};
    ChannelValues m_rangeValues{};
    Relative m_entryValues{};
    Relative m_lastValues{};
    double m_entryMax = 0.0;
    double m_lastMax = 0.0;
    int m_nNextColumn = 3;
    double m_entryXYZ[3] = {};
    double m_lastXYZ[3] = {};
    bool m_profileFileComplete = false;
    CCustomGridWnd m_grid;
    CZospectralgraphctrl1 m_graph;
    int m_nRatioNum = 1;
    int m_nRatioDen = 1;
    CString m_strRatio;
};

}  // namespace zeltvaro20
