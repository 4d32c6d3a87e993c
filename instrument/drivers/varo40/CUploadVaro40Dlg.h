#pragma once
// The "Upload" dialog (7101): lists the samples or targets stored in the instrument, and returns the
// checked ones; in its clear mode it picks the records to delete.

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

private:
    CString m_title;
    CWnd* m_parent;
    ZeltVaro40* m_sensor = nullptr;
    int m_sampleMode = 0;
    int m_clearMode = 0;
    int m_colorSpace = 1000;
    std::vector<DataPack> m_targets;
    std::vector<DataPack> m_samples;
};

}  // namespace zeltvaro40
