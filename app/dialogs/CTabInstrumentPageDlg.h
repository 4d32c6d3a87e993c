#pragma once
// The instrument page of the data property dialog: the instrument properties under which the chosen
// bank of the entry was measured, and the choice of that bank.

#include <array>
#include <vector>

#include "ItemMap.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

struct PropertyMap;
class PropertyMediator;

class CTabInstrumentPageDlg : public CDialog {
public:
    static constexpr UINT IDD = 5001;
    static constexpr int kBankCombo = 1174;
    // The shown properties and their edits; property 2024 is held without a control.
    struct Field {
        int property;
        int edit;
    };
    static constexpr std::array<Field, 18> kFields = {{{2000, 1131}, {2001, 1133}, {2002, 1135}, {2003, 1137},
                                                       {2005, 1139}, {2010, 1141}, {2011, 1143}, {2014, 1149},
                                                       {2035, 1176}, {2016, 1153}, {2017, 1155}, {2020, 1172},
                                                       {2021, 1173}, {2022, 1157}, {2023, 1159}, {2030, 1171},
                                                       {2031, 1175}, {2024, 0}}};

    CTabInstrumentPageDlg();

    void SetMediator(PropertyMediator* mediator) { m_pMediator = mediator; }
    // The texts of the properties, written to the edits.
    void SetProperties(const std::vector<PropertyMap>& properties);
    const CString& GetPropertyText(int index) const { return m_texts[static_cast<std::size_t>(index)]; }
    void FillBankCombo(const std::vector<ItemMap>& banks);

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSelChangeBank();

    DECLARE_MESSAGE_MAP()

private:
    PropertyMediator* m_pMediator = nullptr;
    std::array<CString, kFields.size()> m_texts;
};
