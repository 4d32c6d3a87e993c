#pragma once
// "User Calibration" (17008): the instrument's eleven calibration channels with their ID and the tables
// they hold. Channel 00 is the instrument's own and cannot be changed; of the others the user edits the ID,
// clears a channel, loads one from a channel file or saves it to one, and runs its wavelength and level
// calibrations. The lower groups write close-up lens and ND correction files into the instrument for all
// three measuring angles and show the factors it holds. Every change goes to the instrument at once, so OK
// and Cancel send nothing.

#include <vector>

#include "LensCorrData.h"
#include "LevelCorrData.h"
#include "NdCorrData.h"
#include "UserCalData.h"
#include "WavelengthCorrData.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CListCtrl.h"

struct NMHDR;
class ZeltVaro40;

namespace zeltvaro40 {

class CEditCalDataVaro40Dlg : public CDialog {
public:
    static constexpr UINT IDD = 17008;
    static constexpr int IDC_LIST = 1202;
    static constexpr int IDC_EDIT_ID = 1203;
    static constexpr int IDC_CLEAR = 1206;
    static constexpr int IDC_LOAD = 1223;
    static constexpr int IDC_SAVE = 1224;
    static constexpr int IDC_WAVE_CAL = 6229;
    static constexpr int IDC_LEVEL_CAL = 6230;
    static constexpr int IDC_LENS = 1009;
    static constexpr int IDC_ND = 1013;
    static constexpr int IDC_LENS_ATTACHMENT = 1010;
    static constexpr int IDC_ND_FILTER = 1011;
    static constexpr int IDC_LENS_CHECK = 6232;
    static constexpr int IDC_LENS_WRITE = 6233;
    static constexpr int IDC_ND_CHECK = 6234;
    static constexpr int IDC_ND_WRITE = 6235;

    static constexpr UINT IDS_FILE_FORMAT = 20156;
    static constexpr UINT IDS_CLEAR_CHANNEL = 20651;

    explicit CEditCalDataVaro40Dlg(CWnd* parent = nullptr);
    ~CEditCalDataVaro40Dlg() override;

    void setSensor(ZeltVaro40* sensor) { m_pSensor = sensor; }
    // The wavelength and level records only pass to the calibrations; the others are the working records
    // of the channel, ND and lens files.
    void setWavelengthData(WavelengthCorrData* data) { m_pWavelengthData = data; }
    void setLevelData(LevelCorrData* data) { m_pLevelData = data; }
    void setUserCalData(UserCalData* data) { m_pUserCalData = data; }
    void setNdData(NdCorrData* data) { m_pNdData = data; }
    void setLensData(LensCorrData* data) { m_pLensData = data; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnEditId();
    void OnClear();
    void OnLoadChannel();
    void OnSaveChannel();
    void OnWaveCal();
    void OnLevelCal();
    void OnCheckLens();
    void OnWriteLens();
    void OnCheckNd();
    void OnWriteNd();
    void OnListChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListDblClick(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    void setUpList();
    void refreshChannelList();
    void fillAttachmentCombos();
    void checkAttachmentData();
    void updateButtons();
    void updateNdCheckButton();
    // The row of the selection mark when a row is selected and the mark is not on channel 00; else -1.
    int selectedChannel() const;
    CString channelId(int channel) const;
    // The calibration channel of the settings put on the instrument.
    void selectActiveChannel(int channel);
    void rereadChannels();
    // The channel's tables back to the identity; false when the instrument stopped answering.
    bool resetChannelTables(int channel);

    // One exchange: a write answered "OK" (reply checked) or a read answered with data (unchecked).
    int sendWrite(const CString& command);
    int sendRead(const CString& command, CString& reply);

    // The channel files.
    bool loadChannelFile(int channel, const CString& path);
    int sendChannel(int channel, const CString& id);
    int readChannel(int channel);
    // The 401 values of a table of the channel, read point by point.
    int readChannelTable(int table, int channel, std::vector<double>& values);
    void saveChannelFile(const CString& path);

    // The lens and ND files.
    bool writeLensFile(const CString& path);
    bool writeNdFile(const CString& path, int filter);
    // ND filter 1 or 2, as the ND Calibration group's combo selects it.
    int selectedNdFilter() const;

    ZeltVaro40* m_pSensor = nullptr;
    WavelengthCorrData* m_pWavelengthData = nullptr;
    LevelCorrData* m_pLevelData = nullptr;
    UserCalData* m_pUserCalData = nullptr;
    NdCorrData* m_pNdData = nullptr;
    LensCorrData* m_pLensData = nullptr;
    CListCtrl m_list;
    CComboBox m_lensCombo;
    CComboBox m_ndCombo;
    CComboBox m_lensAttachmentCombo;
    CComboBox m_ndFilterCombo;
    // Bit 0: the instrument holds factors for ND filter 1; bit 1: for ND filter 2.
    int m_nNdDataMask = 0;
    // Set when a wavelength calibration ended with OK: the level calibration that follows at once runs
    // with the edited channel active.
    bool m_bFollowOn = false;
};

}  // namespace zeltvaro40
