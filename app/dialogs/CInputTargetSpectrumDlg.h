#pragma once
// Target input by spectra: one spectrum per bank of the document, 380 .. 780 nm at 1 nm, in a grid of
// wavelength and value, loaded from and saved to ".wcb" files (reflectance, shown in percent) or ".lrv"
// files (light quantities). In name mode it edits one named spectrum instead of banks (a user illuminant).
//
// CInputTargetSpectrumDlg.cpp: construction, opening, the grid, banks and OK;
// CInputTargetSpectrumDlgFiles.cpp: loading and saving spectrum files.

#include <map>
#include <vector>

#include "CCustomGridWnd.h"
#include "FormatMap.h"
#include "InputTargetBanks.h"
#include "ItemMap.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CNumericalEdit;

class CInputTargetSpectrumDlg : public CDialog {
public:
    explicit CInputTargetSpectrumDlg(CWnd* pParent = nullptr);

    void SetTitle(const CString& title) { m_strTitle = title; }
    // 1: one named spectrum instead of banks.
    void SetNameMode(int nameMode) { m_nNameMode = nameMode; }
    // Also gives entries 0 .. 4 (and every further bank) the default spectrum: 1.0 for reflectance (type
    // 3), 0.001 otherwise.
    void SetBank(int bankCount, int measurementType);
    // 401 values from the array.
    void SetSpectrum(const int& entry, const double* values);
    CString GetName() const { return m_strName; }
    void GetDataFormat(FormatMap& out) const;
    // Nothing is written for an entry that is not one of the document's banks.
    void GetTargetData(const int& entry, std::vector<double>& values, TargetPair& bank, TargetPair& second,
                       TargetPair& third) const;

    // ---- CInputTargetSpectrumDlgFiles.cpp ----
    // Into the entry on show; false (the entry unchanged) when the file cannot be read or is not valid.
    bool LoadCurveFile(const CString& path);
    // The entry on show; false (with the file-error message) when the file cannot be written.
    bool SaveCurveFile(const CString& path);
    // The program's folder with its trailing separator.
    static CString GetAppFolderPath();

    // The name of name mode, at most 60 characters.
    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSelchangeBank();
    void OnClickedOk();
    void OnLoadSpectrum();
    void OnSaveSpectrum();
    LRESULT OnCellClamped(WPARAM row, LPARAM column);
    LRESULT OnCellLeft(WPARAM row, LPARAM column);

    DECLARE_MESSAGE_MAP()

private:
    struct Entry {
        TargetPair bank;
        std::vector<double> spectrum;
    };

    // Moves the control to the other's left edge and width, in its own row.
    void TakePlaceOf(int id, int otherId);
    void FillBankList();
    void InitSpectrumGrid();
    void ShowEntry(int entry);
    void ReadGridInto(int entry);
    void FocusCell(WPARAM row, LPARAM column);
    bool Reflectance() const { return m_nMeasurementType == 3; }
    // ---- CInputTargetSpectrumDlgFiles.cpp ----
    bool ChooseFile(BOOL open, CString& path);
    // opened: false when the file could not be opened at all.
    bool LoadCurveFile(const CString& path, bool& opened);

    static constexpr int kStep = 1;
    static constexpr int kFirstWavelength = 380;
    static constexpr int kLastWavelength = 780;
    static constexpr int kPointCount = 401;

    CString m_strTitle;
    int m_nNameMode = 0;
    int m_nLastEntry = 0;
    int m_nMeasurementType = 2;
    int m_nCurrentEntry = 0;
    std::vector<ItemMap> m_banks;
    std::map<int, Entry> m_entries;
    CCustomGridWnd m_grid{ControlForm::Application};
    CNumericalEdit* m_pNumbers = nullptr;
    CComboBox m_bankCombo;
};
