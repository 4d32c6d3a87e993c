#pragma once
// The "Upload" dialog (7101): lists the samples or targets stored in the instrument, and returns the
// checked ones; in its clear mode it picks the records to delete.

#include <functional>
#include <map>
#include <vector>

#include "DataPack.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CWnd;
class ZeltVaro40;

namespace zeltvaro40 {

class CUploadVaro40Dlg {
public:
    explicit CUploadVaro40Dlg(const CString& title, CWnd* parent = nullptr);

    void setSensor(ZeltVaro40* sensor) { m_sensor = sensor; }
    // 0 the target list, any other value the sample list.
    void setSampleMode(int mode) { m_sampleMode = mode; }
    // Non-zero: OK asks before it returns the records to delete.
    void setClearMode(int mode) { m_clearMode = mode; }
    // 1000 XYZ, 1300 Lv x y, 1500 Lv u' v'.
    void setColorSpace(int colorSpace) { m_colorSpace = colorSpace; }
    int getColorSpace() const { return m_colorSpace; }

    // IDOK, IDCANCEL, 10 when the user cancelled the reading, -10 when the instrument did not answer.
    INT_PTR DoModal();
    // After IDOK: the chosen records replace the caller's.
    void getTargetData(std::vector<DataPack>& targets) const { targets = m_targets; }
    void getSampleData(std::vector<DataPack>& samples) const { samples = m_samples; }

    // One stored record: its settings, for a target its name, then its spectrum or its X, Y, Z. Fails (the
    // strategy's error code) only when the settings could not be read; a slot without usable values gives
    // a record without values, with `irregular` set when the values were not all finite numbers.
    int readStoredRecord(bool sample, int slot, bool spectral, DataPack& record, bool& irregular);
    // Every occupied slot of the list kind into the records read (targets: the spectrum, else X, Y, Z);
    // `cancelled` is asked before each slot and after each record. 0, -5 when cancelled, -10 when a read
    // failed; the records read before a failure stay.
    int readStoredRecords(const std::function<bool()>& cancelled = {});
    const std::map<int, DataPack>& getTargetsRead() const { return m_targetsRead; }
    const std::map<int, DataPack>& getSamplesRead() const { return m_samplesRead; }

private:
    CString m_title;
    CWnd* m_parent;
    ZeltVaro40* m_sensor = nullptr;
    int m_sampleMode = 0;
    int m_clearMode = 0;
    int m_colorSpace = 1000;
    std::vector<DataPack> m_targets;
    std::vector<DataPack> m_samples;
    std::map<int, DataPack> m_targetsRead;
    std::map<int, DataPack> m_samplesRead;
};

}  // namespace zeltvaro40
