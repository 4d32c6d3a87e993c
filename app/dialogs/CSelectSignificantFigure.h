#pragma once
// The decimals of the items of a document's item list: one pair (decimals, second decimals) for all
// spectral items together, or one pair per colour item. The combo offers exactly the colour items whose
// decimals GetFigures hands back, so no edit made here is lost.

#include <map>
#include <utility>
#include <vector>

#include "ItemMap.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"

class CSelectSignificantFigure : public CDialog {
public:
    enum { IDD = 4101 };
    static constexpr int kSpectralRadio = 1038;
    static constexpr int kItemRadio = 1039;
    static constexpr int kItemCombo = 2606;
    static constexpr int kDecimalsEdit = 4102;
    static constexpr int kDecimalsSpin = 4103;
    static constexpr int kSecondEdit = 4104;
    static constexpr int kSecondSpin = 4105;
    static constexpr int kMostDecimals = 8;

    // Item entries: id the code, name, data1 the decimals, data2 the second decimals.
    explicit CSelectSignificantFigure(const std::vector<ItemMap>& items, CWnd* pParent = nullptr);

    // Every entry that is a spectral value (301 .. 799) or an offered colour item takes the pair edited
    // for its code (0 and 0 for a code the dialog was not given).
    void GetFigures(std::vector<ItemMap>& items) const;

    // Colour items of the combo, and the spectral items that share one pair.
    static bool IsOfferedColorItem(int code);
    static bool IsSpectralItem(int code) { return code >= 300 && code <= 999; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnSelchangeItem();
    void OnClickedMode();

    DECLARE_MESSAGE_MAP()

private:
    using Figures = std::pair<int, int>;

    void Show(const Figures& figures);
    void StoreShownUnderCurrent();
    void StoreShownUnderSpectral();
    int CodeAt(int index) const;
    void EnableControl(int id, bool enable);

    std::vector<ItemMap> m_items;
    std::map<int, Figures> m_figures;
    int m_nCurrentItem = 0;
    int m_nDecimals = 1;
    int m_nSecondDecimals = 1;
    bool m_bPerItem = false;
    CComboBox m_itemCombo;
};
