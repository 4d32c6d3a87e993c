#pragma once
// "Upload" (7101): lists the samples or targets stored in the instrument, one checked row each with its
// colour values in the chosen colour space, and returns the checked ones; in its clear mode it picks the
// records to delete.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "DataPack.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CListCtrl.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CalculateColorControl;
class ZeltVaro30;

namespace zeltvaro30 {

class CUploadVaro30Dlg : public CDialog {
public:
    static constexpr UINT IDD = 7101;
    static constexpr int IDC_LIST = 7102;
    static constexpr int IDC_SELECT_ALL = 7103;
    static constexpr int IDC_UNSELECT_ALL = 7104;
    static constexpr int IDC_COLOR_SPACE = 7105;
    // The list was cancelled in the progress window.
    static constexpr int kReadingCancelled = -5;

    explicit CUploadVaro30Dlg(const CString& title, CWnd* parent = nullptr);
    ~CUploadVaro30Dlg() override;

    void setSensor(ZeltVaro30* sensor) { m_sensor = sensor; }
    // 0 the targets, any other value the samples.
    void setMode(int mode) { m_targetMode = mode == 0; }
    // OK asks before it returns the records to delete.
    void setClearMode(bool clear) { m_clearMode = clear; }
    // 1000 XYZ, 1300 Lv x y, 1500 Lv u' v'.
    void setColorSpace(int colorSpace) { m_colorSpace = colorSpace; }
    int getColorSpace() const { return m_colorSpace; }

    // DoModal: IDOK, IDCANCEL, 10 when the reading was cancelled, the reading's failure (-10), or 0 when
    // the instrument holds nothing of the kind.
    // After IDOK the checked records.
    void getTargetData(std::vector<DataPack>& targets) const { targets = m_targets; }
    void getSampleData(std::vector<DataPack>& samples) const { samples = m_samples; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelectAll();
    void OnUnselectAll();
    void OnSelchangeColorSpace();

    DECLARE_MESSAGE_MAP()

private:
    std::map<int, DataPack>& shownRecords() { return m_targetMode ? m_targetsRead : m_samplesRead; }
    // The list of the mode under the upload progress window: 0, -5 when cancelled, -10 when a read failed
    // (the records read before stay listed).
    int readList();
    int readSamples(const std::function<bool(int)>& nextSlot);
    int readTargets(const std::function<bool(int)>& nextSlot);
    // Adds the record read into a pack of the kind (2 colour values, 3 spectrum) as the next row.
    void addRecord(std::map<int, DataPack>& records, int slot, int kind, const MeasuringData& data);
    // The columns other than the number and the colour values.
    void writeTextColumns(int row, const DataPack& pack);
    void insertColumns();
    void insertColorColumns();
    void updateColorColumns();
    void checkAllRows(BOOL checked);

    ZeltVaro30* m_sensor = nullptr;
    std::unique_ptr<CalculateColorControl> m_calculator;
    CString m_title;
    bool m_targetMode = true;
    int m_colorSpace = 1000;
    bool m_clearMode = false;
    std::vector<DataPack> m_targets;
    std::vector<DataPack> m_samples;
    std::map<int, DataPack> m_targetsRead;
    std::map<int, DataPack> m_samplesRead;
    CListCtrl m_list;
    CComboBox m_colorSpaceBox;
};

}  // namespace zeltvaro30
