#pragma once
// The standard observer of a document and, for object-colour documents (measurement type 3), its
// illuminant, with the three user illuminants (101 .. 103) editable as named spectra; for every other
// measurement type the user white point X, Y, Z instead of the illuminant. After OK it tells what
// changed, so that the document knows whether its data must be computed again.

#include <functional>
#include <vector>

#include "ItemMap.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CalculateColorControl;
class ItemIterator;

class CSelectObserverIlluminant : public CDialog {
public:
    enum { IDD = 2401 };
    static constexpr int kIlluminantCombo = 2404;
    static constexpr int kObserverCombo = 2407;
    static constexpr int kWhiteX = 2408;
    static constexpr int kWhiteY = 2409;
    static constexpr int kWhiteZ = 2410;
    static constexpr int kUserName = 2411;
    static constexpr int kEditUserButton = 1165;

    static constexpr UINT kTextAskData = 11030;
    static constexpr UINT kTextAskObserver = 11031;
    static constexpr UINT kTextAskBoth = 11032;
    static constexpr UINT kTextAskWhitePoint = 11041;
    static constexpr UINT kTextNoUserName = 11042;
    static constexpr UINT kTextUserTitle = 11446;

    // What GetSelection answers.
    static constexpr int kNothingChanged = 0;
    static constexpr int kConditionsChanged = 3;
    static constexpr int kWhitePointChanged = 10;

    static constexpr int kFirstUserIlluminant = 101;
    static constexpr int kLastUserIlluminant = 103;
    static constexpr double kWhiteMinimum = 0.01;
    static constexpr double kWhiteMaximum = 99999000000.0;
    static constexpr int kWhiteDecimals = 2;
    static constexpr int kNameLength = 60;

    // The lists stay the caller's and must outlive the dialog.
    CSelectObserverIlluminant(std::vector<ItemMap>* observers, std::vector<ItemMap>* illuminants,
                              CWnd* pParent = nullptr);

    // The first entry of each becomes the initial and the chosen code.
    void SetCurrent(ItemIterator& observer, ItemIterator& illuminant);
    void SetBankType(int measurementType) { m_bIlluminantMode = measurementType == 3; }
    void SetWhitePoint(double x, double y, double z);
    void GetWhitePoint(double& x, double& y, double& z) const;
    // The chosen codes; returns 0, 3 or 10.
    int GetSelection(int& observer, int& illuminant) const;
    // Asked at OK, before the question, when the observer or the illuminant changed: false (after it has
    // said why) keeps the dialog open, as the data cannot be computed under other conditions.
    void SetConditionCheck(std::function<bool()> check) { m_conditionCheck = std::move(check); }
    bool IsObserverChanged() const { return m_bObserverChanged; }
    bool IsDataChanged() const { return m_bDataChanged; }

    // The document's calculator, which holds the user illuminants; not owned.
    CalculateColorControl* m_pCalculator = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnSelchangeIlluminant();
    void OnEditUserIlluminant();

    DECLARE_MESSAGE_MAP()

private:
    static bool IsUserIlluminant(int code) { return code >= kFirstUserIlluminant && code <= kLastUserIlluminant; }
    // Entries other than code 0; the combo is disabled and left without selection when the code is missing.
    static void FillCombo(CComboBox& combo, const std::vector<ItemMap>* list, int chosen);
    static int SelectedCode(const CComboBox& combo);
    void ExchangeWhite(CDataExchange* pDX, int id, double& value);
    void EnableControl(int id, bool enable);
    bool WhitePointChanged() const;
    // The question for what changed, asked with OK and Cancel (Cancel the default); true on OK.
    bool Confirm() const;

    std::vector<ItemMap>* m_pObservers;
    std::vector<ItemMap>* m_pIlluminants;
    int m_nInitialObserver = 2;
    int m_nObserver = 2;
    int m_nInitialIlluminant = 0;
    int m_nIlluminant = 0;
    bool m_bIlluminantMode = false;
    double m_white[3] = {100.0, 100.0, 100.0};
    double m_initialWhite[3] = {100.0, 100.0, 100.0};
    CString m_strUserName;
    int m_nResult = kNothingChanged;
    bool m_bObserverChanged = false;
    bool m_bDataChanged = false;
    std::function<bool()> m_conditionCheck;
    CComboBox m_observerCombo;
    CComboBox m_illuminantCombo;
};
