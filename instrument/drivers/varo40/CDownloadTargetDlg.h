#pragma once
// The "Download Target Data" dialog (8001): writes one record of the application into a target slot of
// the instrument, and shows beside it what the chosen slot holds now.

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "CEditCharCtrl.h"
#include "DataPack.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CProgressCtrl.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CalculateColorControl;
class ZeltVaro40;

namespace zeltvaro40 {

class CDownloadTargetDlg : public CDialog {
public:
    explicit CDownloadTargetDlg(CWnd* parent = nullptr);
    ~CDownloadTargetDlg() override;

    // Keeps the strategy and gives the calculation its observer (10 under the 10 degree observer, else 2).
    void setSensor(ZeltVaro40* sensor);
    // Takes the record to write; false when the instrument cannot hold it: X, Y or Z not a finite number or
    // 1 000 000 or more, fewer than three values, a spectrum without its 401 values.
    bool setDownloadData(DataPack& data);
    void setColorSpace(int colorSpace) { m_colorSpace = colorSpace; }
    int getColorSpace() const { return m_colorSpace; }

    // DoModal: IDOK, IDCANCEL, or -5 / -10 when reading the slots was cancelled or failed.

    // The writing of OK: the record into target slot 1 to 20, its X, Y, Z ("TGDS,0,1") or, for a spectrum,
    // its 401 values point by point ("TGDS,1,0"), then the name ("TGDS,0,3"). 0, or the first refused write
    // (what was written before it stays); 10 for a slot outside 1 to 20, a record without the values of its
    // type or a name the command cannot carry, with nothing sent.
    int writeTarget(int slot, const CString& name);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeColorSpace();
    void OnChangeTargetNumber();

    DECLARE_MESSAGE_MAP()

private:
    // A stored target: its type (2 tristimulus values, 3 spectrum), name and the eight values X, Y, Z, Lv,
    // x, y, u', v'.
    struct StoredTarget {
        int type = 0;
        CString name;
        std::array<double, 8> values{};
    };

    // The 20 slots under the upload progress window; 0, -5 or -10.
    int readTargets();
    // The eight values from the standard values of the calculation.
    static std::array<double, 8> eightValues(const std::vector<double>& standard);
    void setLabels();
    void showSlot();
    void showDownload();
    // Lv in the application's luminance unit.
    CString luminanceText(double cdPerSquareMetre) const;

    ZeltVaro40* m_sensor = nullptr;
    std::unique_ptr<CalculateColorControl> m_calculator;
    int m_observer = 2;
    int m_colorSpace = 1000;
    int m_targetNumber = 1;
    DataPack m_data;
    int m_downloadKind = 2;
    std::array<double, 3> m_xyz{};
    double m_luminance = 0.0;
    CString m_name;
    std::map<int, StoredTarget> m_stored;
    // Every slot that holds a record, with values to show or without (a black target's X, Y, Z of 0).
    std::set<int> m_heldSlots;
    CEditCharCtrl m_nameEdit;
    CComboBox m_colorSpaceBox;
    CSpinButtonCtrl m_spin;
    std::array<CString, 3> m_downloadTexts;
    std::array<CString, 3> m_slotTexts;
    bool m_initialised = false;
};

}  // namespace zeltvaro40
