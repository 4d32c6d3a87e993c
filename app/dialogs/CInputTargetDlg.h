#pragma once
// Target input by colour values: one target per bank of the document, typed as three numbers in one of
// several colour spaces. X, Y, Z are the master values; every other space is a view of them, converted
// through the document's calculator. The document reads each bank's X, Y, Z after OK.
//
// CInputTargetDlg.cpp: construction, opening, banks, OK and what the document reads;
// CInputTargetDlgSpaces.cpp: the data exchange, the colour-space switch and the conversions.

#include <array>
#include <map>
#include <vector>

#include "FormatMap.h"
#include "InputTargetBanks.h"
#include "ItemMap.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CalculateColorControl;
class ItemIterator;

class CInputTargetDlg : public CDialog {
public:
    using Triple = std::array<double, 3>;

    // The observer and illuminant are the first entries of the two lists.
    CInputTargetDlg(CalculateColorControl* calculator, ItemIterator* observers, ItemIterator* illuminants,
                    CWnd* pParent = nullptr);

    // The colour space to show first; before DoModal.
    void SetColorSpace(int code) { m_nCurrentSpace = code; }
    // The colour space selected when the dialog closed.
    int GetColorSpace() const { return m_nCurrentSpace; }
    void SetBank(int bankCount, int measurementType);
    void GetDataFormat(FormatMap& out) const;
    int GetEntryCount() const { return 1; }
    // Values handed in from outside are not taken.
    bool SetValues(int, int, int) { return false; }
    // False, with nothing written, for an entry that is not one of the document's banks.
    bool GetTargetData(const int& entry, const int& position, std::vector<double>& values, int& observer,
                       CString& observerName, int& illuminant, CString& illuminantName, TargetPair& bank,
                       TargetPair& second, TargetPair& third) const;

    // 0 cd/m2, 1 ft-L; set by the caller before DoModal.
    int m_nBrightnessUnit = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSelchangeColorSpace();
    void OnSelchangeBank();
    void OnClickedOk();
    void OnChangeValue();

    DECLARE_MESSAGE_MAP()

private:
    struct Entry {
        TargetPair bank;
        Triple XYZ;
    };

    void FillBankList();
    void FillColorSpaceList();
    // ---- CInputTargetDlgSpaces.cpp ----
    // The shown triple to X, Y, Z by the previous space; false when refused (Yxy with x + y > 1).
    bool ConvertShownToXYZ();
    void DeriveAllSpaces();
    const Triple& TripleOf(int space) const;
    void SetLabels(int space);
    int SelectedSpace() const;
    void SelectSpace(int code);
    // The controls from the members; changes made so are not the operator's edits.
    void WriteControls();
    bool FootLambert() const { return m_nBrightnessUnit == 1 && m_nObserver == 2; }

    CalculateColorControl* m_pCalculator;
    int m_nObserver = 0;
    CString m_strObserver;
    int m_nIlluminant = 0;
    CString m_strIlluminant;
    int m_nLastEntry = 0;
    int m_nMeasurementType = 2;
    int m_nCurrentSpace;
    int m_nPreviousSpace;
    int m_nCurrentEntry = 0;
    Triple m_XYZ;
    Triple m_Yxy{};
    Triple m_Lab{};
    Triple m_HunterLab{};
    Triple m_Yuv{};
    Triple m_shown{};
    std::array<CString, 3> m_labels;
    bool m_bEdited = false;
    bool m_bInitialised = false;
    bool m_bError = false;
    bool m_bWriting = false;
    std::vector<ItemMap> m_banks;
    std::map<int, Entry> m_entries;
    CComboBox m_spaceCombo;
    CComboBox m_bankCombo;
};
