#pragma once
// The "Upload" dialog (7101): lists the samples or targets stored in the instrument, and returns the
// checked ones; in its clear mode it picks the records to delete.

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
class CUploadProgDlg;
class ZeltVaro40;

namespace zeltvaro40 {

class CUploadVaro40Dlg : public CDialog {
public:
    // How a stored record is read: for the upload list, or to show what a target slot holds before it is
    // overwritten (names without trailing blanks, a failed spectrum clears the settings, no value tested).
    enum class Reading { Upload, Download };

    explicit CUploadVaro40Dlg(const CString& title, CWnd* parent = nullptr);
    ~CUploadVaro40Dlg() override;

    void setSensor(ZeltVaro40* sensor) { m_sensor = sensor; }
    // 0 the target list, any other value the sample list.
    void setSampleMode(int mode) { m_sampleMode = mode; }
    // Non-zero: OK asks before it returns the records to delete.
    void setClearMode(int mode) { m_clearMode = mode; }
    // 1000 XYZ, 1300 Lv x y, 1500 Lv u' v'.
    void setColorSpace(int colorSpace) { m_colorSpace = colorSpace; }
    int getColorSpace() const { return m_colorSpace; }

    // DoModal: IDOK, IDCANCEL, 10 when the user cancelled the reading, the reading's failure (-10), or 0
    // when the instrument holds nothing of the kind.
    // After IDOK: the chosen records replace the caller's.
    void getTargetData(std::vector<DataPack>& targets) const { targets = m_targets; }
    void getSampleData(std::vector<DataPack>& samples) const { samples = m_samples; }

    // One stored record: its settings, for a target its name, then its spectrum or its X, Y, Z. Fails (the
    // strategy's error code) only when the settings could not be read; a slot without usable values gives
    // a record without values, with `irregular` set when the values were not all finite numbers. `held`,
    // when given, tells whether the instrument answered the settings, so holds a record in the slot (one
    // whose values read as none, X, Y and Z all 0, among them).
    int readStoredRecord(bool sample, int slot, bool spectral, DataPack& record, bool& irregular);
    static int readStoredRecord(ZeltVaro40& sensor, Reading reading, bool sample, int slot, bool spectral,
                                DataPack& record, bool& irregular, bool* held = nullptr);
    // Every occupied slot of the list kind into the records read (targets: the spectrum, else X, Y, Z);
    // `cancelled` is asked before each slot and after each record, `progress` (slot, slot count) before
    // each slot is read. 0, -5 when cancelled, -10 when a read failed; the records read before a failure stay.
    int readStoredRecords(const std::function<bool()>& cancelled = {},
                          const std::function<void(int, int)>& progress = {});
    const std::map<int, DataPack>& getTargetsRead() const { return m_targetsRead; }
    const std::map<int, DataPack>& getSamplesRead() const { return m_samplesRead; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelectAll();
    void OnUnselectAll();
    void OnSelchangeColorSpace();

    DECLARE_MESSAGE_MAP()

private:
    bool isSampleList() const { return m_sampleMode != 0; }
    std::map<int, DataPack>& recordsOfList() { return isSampleList() ? m_samplesRead : m_targetsRead; }
    // The reading of the list kind under the upload progress window.
    int readWithProgress();
    void insertColumns();
    void insertColorColumns();
    // The first colour column of the list kind.
    int firstColorColumn() const { return isSampleList() ? 1 : 2; }
    void addRow(int slot, DataPack& record);
    // The columns other than the number and the colour values.
    void writeTextColumns(int row, const DataPack& record);
    void updateColorColumns();
    void checkAllRows(BOOL checked);

    CString m_title;
    ZeltVaro40* m_sensor = nullptr;
    int m_sampleMode = 0;
    int m_clearMode = 0;
    int m_colorSpace = 1000;
    std::unique_ptr<CalculateColorControl> m_calculator;
    CListCtrl m_list;
    CComboBox m_colorSpaceBox;
    std::vector<DataPack> m_targets;
    std::vector<DataPack> m_samples;
    std::map<int, DataPack> m_targetsRead;
    std::map<int, DataPack> m_samplesRead;
};

}  // namespace zeltvaro40
