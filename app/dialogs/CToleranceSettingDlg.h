#pragma once
// The tolerances of one target entry, record by record (one record per measurement group), with the
// target's values in a colour space the operator picks, and the document's optional polygons. Nothing
// reaches the records or the settings before OK; OK writes every entry of every record.

#include <memory>
#include <vector>

#include "CListManager.h"
#include "CToleranceGridDlg.h"
#include "mfc/CComboBox.h"

class ItemComposite;
class ItemComponent;

class CToleranceSettingDlg : public CToleranceGridDlg {
public:
    enum { IDD = 3901 };

    CToleranceSettingDlg(const std::vector<ItemMap>& items, CWnd* pParent = nullptr);
    ~CToleranceSettingDlg() override;

    bool IsModified() const { return m_bModified; }

    // The code of the colour space shown (1000, 1100, 1300, 1500 or 1600): set before, read after OK.
    int m_nColorSpace = 1000;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    ToleranceMap* ShownTolerances() override;
    void OnToleranceTouched() override { m_bModified = true; }
    bool RaisesUpperLimits() const override { return true; }

    void OnSelchangeRecord();
    void OnSelchangeColorSpace();

    DECLARE_MESSAGE_MAP()

private:
    void LoadTarget();
    void FillGroupCombo(const std::map<int, CString>& groups);
    void FillColorSpaceCombo();
    void BuildRecordTolerances();
    void ShowTargetValues();
    ItemComponent* Record(int index) const;

    std::vector<std::unique_ptr<ToleranceMap>> m_recordTolerances;
    CListManager::EntryList m_targets;
    CListManager::EntryList m_samples;
    ItemComposite* m_pTarget = nullptr;
    std::array<CString, 3> m_strLabel;
    std::array<CString, 3> m_strValue;
    int m_nCurrentRecord = 0;
    bool m_bModified = false;
    CString m_strTargetName;
    CComboBox m_comboColorSpace;
};
