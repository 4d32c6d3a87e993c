#pragma once
// What the multi-point and the attribute measurement share: the bank list of their bank type, the radios
// that choose the bank to measure, the result grid with its colour-space combo, the instrument setup and
// the status text while the instrument works. Measurements reach a dialog from the document's handler of
// the instrument control's results while the dialog waits in Measure.

#include <array>
#include <vector>

#include "BankResult.h"
#include "BankResultGrid.h"
#include "ItemMap.h"
#include "ItemValue.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CalculateColorControl;
class Devolux;

class CBankResultDlg : public CDialog {
public:
    void SetCalculator(CalculateColorControl* calculator) { m_pCalculator = calculator; }
    // Readings per measurement, for Devolux::doMeasurement.
    void SetAverageTimes(int times) { m_nAverageTimes = times; }
    // The profile's code of a colour space (1300 Lv x y, 1500 Lv u' v', 1000 X Y Z).
    void SetColorSpace(int profileCode) { m_nColorSpace = bankColorSpaceOfProfileCode(profileCode); }
    int GetColorSpace() const { return bankColorSpace(m_nColorSpace).profileCode; }

protected:
    struct Controls {
        int firstRadio;
        int measureButton;
        int resultGrid;
        int colorSpaceCombo;
    };
    CBankResultDlg(UINT templateId, const Controls& controls, CWnd* pParent);

    void OnSetupInstrument();
    DECLARE_MESSAGE_MAP()

    // The five-bank list of the instrument control.
    void LoadBankList();
    // Bank names into the grid and onto the radios; disables the given radios (positions) and shades the
    // given grid rows.
    void ShowBanks(const std::vector<int>& disabledRadios, const std::vector<int>& shadedRows);
    // Combo texts in entry order, the colour-space entry selected.
    void FillColorSpaceCombo();
    // The combo's entry, 0 when nothing is selected.
    int SelectedColorSpace() const;
    // The items of the colour-space entry, at FLT_MIN.
    void UseColorSpaceItems();
    // The radio that is set becomes the bank position.
    void TakeBankPosition();
    void ShowBankPosition();
    // A measurement of the chosen bank as it is kept: its first data block with the bank's group.
    BankResult MeasuredBank(const std::vector<MeasData>& data, const FormatMap& format, int dataKind);
    BankResult Placeholder(int position) const;
    // The bank's values computed and shown in its row.
    void ShowBank(int position, const BankResult& result, const BankSampleFeed& feed);
    // Measures the chosen bank; -10 when the instrument was lost.
    int MeasureBank();
    void EnableOk(bool enable);

    void ShowStatus(const CString& text) const;
    static Devolux* Instrument();

    BankResultGrid m_grid;
    CalculateColorControl* m_pCalculator = nullptr;
    int m_nBankType = 0;
    int m_nColorSpace = 0;
    int m_nAverageTimes = 1;
    int m_nBankPosition = 0;
    std::vector<ItemValue> m_items;
    std::vector<ItemMap> m_banks;
    std::array<CString, 3> m_headers;
    CString m_strNoValue;

private:
    Controls m_controls;
};
