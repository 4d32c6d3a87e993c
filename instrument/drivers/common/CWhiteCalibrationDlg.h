#pragma once
// The modal "White Calibration" dialog: chooses the white reference files, measures the white standard
// and fills a white-calibration record with the factors measured / reference. The driver's side (its
// settings, folders and measurement) comes through a WhiteCalibrationHost.

#include <vector>

#include "mfc/CDialog.h"
#include "mfc/CToolTipCtrl.h"

class SetupCapability;
class SetupStatus;
class WhiteCalibrationData;
class WhiteCalibrationHost;

class CWhiteCalibrationDlg : public CDialog {
public:
    static constexpr UINT IDD = 12001;
    static constexpr int IDC_METHOD = 12002;
    static constexpr int IDC_STANDARD = 12003;
    static constexpr int IDC_CHANGE = 12004;
    static constexpr int IDC_USE_USER = 12005;
    static constexpr int IDC_USER = 12006;
    static constexpr int IDC_LOAD = 12007;
    static constexpr int IDC_CLEAR = 12008;
    static constexpr int IDC_USER_GROUP = 12009;

    static constexpr UINT IDS_ASK_CALIBRATE = 20655;
    static constexpr UINT IDS_NOT_EMITTED = 20658;
    static constexpr UINT IDS_STANDARD_INIT_FAILED = 20803;
    static constexpr UINT IDS_USER_INIT_FAILED = 20804;
    static constexpr UINT IDS_STANDARD_READ_FAILED = 20807;
    static constexpr UINT IDS_USER_READ_FAILED = 20808;
    static constexpr UINT IDS_COPY_FAILED = 20812;
    static constexpr UINT IDS_CALIBRATION_FAILED = 20813;

    // The method whose reference comes from the files; every other one has 1.0 at every point.
    static constexpr int kMethodReflection = 1;

    explicit CWhiteCalibrationDlg(CWnd* parent = nullptr);
    ~CWhiteCalibrationDlg() override;

    void setSensor(WhiteCalibrationHost* host) { m_pHost = host; }
    void setSetupCapability(SetupCapability* capability) { m_pSetupCapability = capability; }
    void setSetupStatus(SetupStatus* status) { m_pSetupStatus = status; }
    void setWhiteData(WhiteCalibrationData* white) { m_pWhiteData = white; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The tips a person would see on the two path edits.
    CToolTipCtrl m_standardTip;
    CToolTipCtrl m_userTip;

protected:
    BOOL OnInitDialog() override;
    void OnChangeStandard();
    void OnCalibrate();
    void OnLoadUser();
    void OnClearUser();

    DECLARE_MESSAGE_MAP()

private:
    CString selectWhiteFile();
    // Shows the problem's text; false when the file fails its check.
    bool validateWhiteFile(const CString& path);
    void initStandardFilePath();
    void initUserFilePath();
    bool copyStandardFile(const CString& path);
    bool loadWhiteDataFile();
    int measureWhite(std::vector<double>& spectrum);
    bool calcCorrectionFactors(const std::vector<double>& measured, const std::vector<double>& reference,
                               std::vector<double>& factors);

    int method() const;
    bool showsStandard();
    void enableUserControls(bool enable);
    // 12008 and 12005 follow the user path; "Calibration" follows the standard file.
    void enableByUserPath();
    void enableCalibration();
    void enable(int id, bool enable);

    WhiteCalibrationHost* m_pHost = nullptr;
    SetupCapability* m_pSetupCapability = nullptr;
    SetupStatus* m_pSetupStatus = nullptr;
    WhiteCalibrationData* m_pWhiteData = nullptr;
    CString m_strStandardPath;
    CString m_strUserPath;
};
