#pragma once
// The "Download Target Data" dialog (8001): writes one record of the application into a target slot of
// the instrument.

#include "DataPack.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CWnd;
class ZeltVaro40;

namespace zeltvaro40 {

class CDownloadTargetDlg {
public:
    explicit CDownloadTargetDlg(CWnd* parent = nullptr);

    void setSensor(ZeltVaro40* sensor) { m_sensor = sensor; }
    // Takes the record to write; false when the instrument cannot hold it (X, Y or Z not a number or above
    // 9.9999e10, or fewer than three values).
    bool setDownloadData(DataPack& data);
    void setColorSpace(int colorSpace) { m_colorSpace = colorSpace; }
    int getColorSpace() const { return m_colorSpace; }

    // IDOK, IDCANCEL, or -5 / -10 when reading the slots was cancelled or failed.
    INT_PTR DoModal();

    // The writing of OK: the record into target slot 1 to 20, its X, Y, Z ("TGDS,0,1") or, for a spectrum,
    // its 401 values point by point ("TGDS,1,0"), then the name ("TGDS,0,3", whose answer is not checked).
    // 0, or the first refused write (what was written before it stays); 10 for a slot outside 1 to 20 or a
    // record without the values of its type, with nothing sent.
    int writeTarget(int slot, const CString& name);

private:
    CWnd* m_parent;
    ZeltVaro40* m_sensor = nullptr;
    DataPack m_data;
    int m_colorSpace = 1000;
};

}  // namespace zeltvaro40
