#pragma once
// The data page of the data property dialog: the texts of the entry, its name and comment, and its
// display colour.

#include <memory>

#include "CCustomColorComboBox.h"
#include "grid/SECWellButton.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class PropertyMediator;

class CTabDataPageDlg : public CDialog {
public:
    static constexpr UINT IDD = 4901;
    static constexpr int kClassEdit = 1107;
    static constexpr int kKindEdit = 1108;
    static constexpr int kGroupEdit = 1110;
    static constexpr int kNameEdit = 1112;
    static constexpr int kCommentEdit = 1114;
    static constexpr int kBankPropertyEdit = 1116;
    static constexpr int kLinkStateEdit = 1119;
    static constexpr int kLinkNameEdit = 1121;
    static constexpr int kJudgeEdit = 1123;
    static constexpr int kBankCombo = 2606;
    static constexpr int kColorWell = 1128;
    static constexpr int kMaxNameLength = 64;
    static constexpr int kMaxCommentLength = 256;

    CTabDataPageDlg();
    ~CTabDataPageDlg() override;

    void SetMediator(PropertyMediator* mediator) { m_pMediator = mediator; }

    CString m_strClass;
    CString m_strKind;
    CString m_strGroup;
    CString m_strName;
    CString m_strComment;
    CString m_strBankProperty;
    CString m_strLinkState;
    CString m_strLinkName;
    CString m_strJudge;
    COLORREF m_color = 0;

    void ShowColor();
    void ClearBanks();
    void AddBank(const CString& text, COLORREF color);
    // The Bank box shows that entry.
    void SelectBank(int index);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnChangeName();
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    PropertyMediator* m_pMediator = nullptr;
    std::unique_ptr<SECWellButton> m_well;
    CCustomColorComboBox m_bankCombo;
};
