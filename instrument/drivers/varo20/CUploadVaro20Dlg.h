#pragma once
// "Upload" (1301): lists the samples or targets stored in the instrument, one checked row each with its
// colour values in the chosen colour space and its settings, and returns the checked ones (samples with
// the targets linked to them when asked); in its clear mode it picks the records to delete.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "DataPack.h"
#include "StoredRecordReply.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CListCtrl.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CalculateColorControl;
class CUploadProgDlg;
class ZeltVaro20Pro;

namespace zeltvaro20 {

class CUploadVaro20Dlg : public CDialog {
public:
    static constexpr UINT IDD = 1301;
    static constexpr int IDC_LIST = 1302;
    static constexpr int IDC_SELECT_ALL = 1303;
    static constexpr int IDC_UNSELECT_ALL = 1304;
    static constexpr int IDC_COLOR_SPACE = 1305;
    static constexpr int IDC_LINK_TARGETS = 1306;
    static constexpr int kReadingCancelled = -5;

    explicit CUploadVaro20Dlg(const CString& title, CWnd* parent = nullptr);
    ~CUploadVaro20Dlg() override;

    void setSensor(ZeltVaro20Pro* sensor) { m_pSensor = sensor; }
    // 0 the targets, any other value the samples.
    void setSampleMode(int mode) { m_bTargetMode = mode == 0; }
    void setColorSpace(int colorSpace) { m_nColorSpace = colorSpace; }
    int getColorSpace() const { return m_nColorSpace; }
    void setClearMode(int clear) { m_bClearMode = clear; }
    // DoModal: IDOK, IDCANCEL, 10 when the reading was cancelled, the reading's failure, or that result
    // (0 when nothing failed) when nothing of the kind is stored.
    void getTargetData(std::vector<DataPack>& out) const { out = m_chosenTargets; }
    void getSampleData(std::vector<DataPack>& out) const { out = m_chosenSamples; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBnClickedOk();
    void OnSelectAll();
    void OnUnselectAll();
    void OnSelchangeColorSpace();

    DECLARE_MESSAGE_MAP()

private:
    std::map<int, DataPack>& shownRecords() { return m_bTargetMode ? m_targets : m_samples; }
    int uploadSampleList(CUploadProgDlg& progress);
    int uploadTargetList(CUploadProgDlg& progress);
    // One stored record; 0, 20 after "ER20" (the state reset to 200), else the failure (its message set).
    int readRecord(bool target, int number, CString& reply);
    int uploadLinkedTarget(int target, DataPack& pack);
    void addRow(const StoredRecordTexts& texts);
    void initColorSpaceCombo();
    void refreshColorColumns();
    void checkAllRows(BOOL checked);

    ZeltVaro20Pro* m_pSensor = nullptr;
    std::unique_ptr<CalculateColorControl> m_pCalc;
    CString m_strTitle;
    bool m_bTargetMode = true;
    int m_nColorSpace = 1000;
    int m_bClearMode = 0;
    std::vector<DataPack> m_chosenTargets;
    std::vector<DataPack> m_chosenSamples;
    std::map<int, DataPack> m_targets;
    std::map<int, DataPack> m_samples;
    CListCtrl m_list;
    CComboBox m_colorSpaceCombo;
    BOOL m_bLinkTargets = FALSE;
};

}  // namespace zeltvaro20
