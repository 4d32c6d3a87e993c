#pragma once
// "User Calibration" (6001): the wavelength, ND and level corrections of the strategy, each switched on or
// off, loaded from or saved to a file, cleared, and (wavelength and level) calibrated anew. The dialog
// edits the strategy's own records and keeps a copy of each from the moment it gets them, so that Cancel
// puts them back exactly; OK makes the switches the strategy's calibration mode.
//
// A level correction holds only with the wavelength and ND corrections it was made under: its record keeps
// them as its property (the wavelength tag time, the ND tag), and OK refuses a level correction whose
// property disagrees with the switches.

#include "LevelCorrData.h"
#include "NdCorrData.h"
#include "WavelengthCorrData.h"
#include "mfc/CButton.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class ZeltVaro30;

namespace zeltvaro30 {

class CUserCalibrationDlg : public CDialog {
public:
    static constexpr UINT IDD = 6001;
    // Wavelength.
    static constexpr int IDC_WAVELENGTH_OFF = 6002;
    static constexpr int IDC_WAVELENGTH_ON = 6003;
    static constexpr int IDC_WAVELENGTH_TAG = 6004;
    static constexpr int IDC_WAVELENGTH_COMMENT = 6005;
    static constexpr int IDC_WAVELENGTH_LOAD = 6006;
    static constexpr int IDC_WAVELENGTH_SAVE = 6007;
    static constexpr int IDC_WAVELENGTH_CALIBRATE = 6008;
    static constexpr int IDC_WAVELENGTH_CLEAR = 6009;
    // ND.
    static constexpr int IDC_ND_OFF = 6010;
    static constexpr int IDC_ND_ON = 6011;
    static constexpr int IDC_ND_TAG = 6012;
    static constexpr int IDC_ND_LOAD = 6013;
    static constexpr int IDC_ND_CLEAR = 6014;
    // Level, with the property of its record.
    static constexpr int IDC_LEVEL_OFF = 6015;
    static constexpr int IDC_LEVEL_ON = 6016;
    static constexpr int IDC_LEVEL_TAG = 6017;
    static constexpr int IDC_LEVEL_COMMENT = 6018;
    static constexpr int IDC_LEVEL_LOAD = 6019;
    static constexpr int IDC_LEVEL_SAVE = 6020;
    static constexpr int IDC_LEVEL_CALIBRATE = 6021;
    static constexpr int IDC_LEVEL_CLEAR = 6022;
    static constexpr int IDC_PROPERTY_WAVELENGTH = 6023;
    static constexpr int IDC_PROPERTY_ND = 6024;

    static constexpr UINT IDS_CLEAR_WAVELENGTH = 20580;
    static constexpr UINT IDS_CLEAR_ND = 20581;
    static constexpr UINT IDS_CLEAR_LEVEL = 20582;
    static constexpr UINT IDS_PROPERTY_DISAGREES = 20903;

    static constexpr int kMaxCommentLength = 32;

    explicit CUserCalibrationDlg(CWnd* parent = nullptr);
    ~CUserCalibrationDlg() override;

    void setSensor(ZeltVaro30* sensor) { m_pSensor = sensor; }
    // Each keeps the strategy's record and a copy of it as it is now.
    void setWavelengthData(WavelengthCorrData* data);
    void setNdData(NdCorrData* data);
    void setLevelData(LevelCorrData* data);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnWavelengthLoad();
    void OnWavelengthSave();
    void OnWavelengthCalibrate();
    void OnWavelengthClear();
    void OnNdLoad();
    void OnNdClear();
    void OnLevelLoad();
    void OnLevelSave();
    void OnLevelCalibrate();
    void OnLevelClear();
    void OnSwitchClicked();
    void OnLevelSwitchClicked();

    DECLARE_MESSAGE_MAP()

private:
    bool isWavelengthOn() const;
    bool isNdOn() const;
    bool isLevelOn() const;
    void setWavelengthSwitch(bool on);
    void setNdSwitch(bool on);
    void setLevelSwitch(bool on);
    void initSwitches();
    void saveSwitchStates();

    void showWavelengthInfo();
    void showNdTag();
    void showLevelInfo();
    void showLevelProperty();
    void updateWavelengthCalibrateButton();
    void updateLevelCalibrateButton();
    void enableWavelengthControls();
    void enableNdControls();
    void enableLevelControls();

    // The file to load ("wcf", "ncf", "lcf") or save; empty when the person cancels.
    CString selectDataFile(bool open, const char* extension);
    // True when the file loaded whole; otherwise the record is as it was, and the reason was shown.
    bool loadWavelengthFile(const CString& path);
    bool loadNdFile(const CString& path);
    bool loadLevelFile(const CString& path);

    void writeSwitchesToIni();
    void stampLevelProperty();
    void setLevelFlags();
    void applyCalibrationMode();
    // Whether the level record's property (as shown) agrees with the wavelength and ND switches.
    bool isWavelengthConsistent() const;
    bool isNdConsistent() const;
    // A calibration measures with the corrections the switches leave on; the strategy's own mode is back
    // afterwards. IDOK when the calibration filled the record.
    INT_PTR runCalibration(bool level);

    ZeltVaro30* m_pSensor = nullptr;
    bool m_bWavelengthAtOpening = false;
    bool m_bNdAtOpening = false;
    bool m_bLevelAtOpening = false;
    WavelengthCorrData* m_pWavelengthData = nullptr;
    NdCorrData* m_pNdData = nullptr;
    LevelCorrData* m_pLevelData = nullptr;
    WavelengthCorrData m_wavelengthCopy;
    NdCorrData m_ndCopy;
    LevelCorrData m_levelCopy;
    CButton m_ndOff;
    CButton m_levelOff;
    CButton m_wavelengthOff;
    CString m_strWavelengthComment;
    CString m_strLevelComment;
};

}  // namespace zeltvaro30
