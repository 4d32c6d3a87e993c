#pragma once
// The page setting page of the layout view's sheet: header and footer lines with their texts, the print
// option and mode, and the four page margins. The margins are kept in tenths of a millimetre and shown in
// millimetres with one decimal in the user's notation; their up-down controls step the typed value by a
// tenth and keep it within range. A margin the edit refused blocks Apply until a margin changes again.

#include <array>

#include "CNumericEditCtrl.h"
#include "mfc/CPropertyPage.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CPageSettingPrintPage : public CPropertyPage {
public:
    enum { IDD = 1801 };
    static constexpr int kHeaderCheck = 1802;
    static constexpr int kPrintModeRadio = 1803;
    static constexpr int kFooterCheck = 1805;
    static constexpr int kPrintOptionRadio = 1807;
    static constexpr int kHeaderEdit = 1810;
    static constexpr int kFooterEdit = 1811;
    // Left, right, top and bottom, in that order.
    static constexpr std::array<int, 4> kMarginEdits = {1812, 1813, 1814, 1815};
    static constexpr std::array<int, 4> kMarginSpins = {1816, 1817, 1818, 1819};
    static constexpr int kMaxTextLength = 60;

    CPageSettingPrintPage();

    void SetHeader(int header) { m_nHeader = header; }
    int GetHeader() const { return m_nHeader; }
    void SetFooter(int footer) { m_nFooter = footer; }
    int GetFooter() const { return m_nFooter; }
    void SetPrintOption(int option) { m_nPrintOption = option; }
    int GetPrintOption() const { return m_nPrintOption; }
    void SetPrintMode(int mode) { m_nPrintMode = mode; }
    int GetPrintMode() const { return m_nPrintMode; }
    void SetHeaderText(const CString& text) { m_strHeaderText = text; }
    CString GetHeaderText() const { return m_strHeaderText; }
    void SetFooterText(const CString& text) { m_strFooterText = text; }
    CString GetFooterText() const { return m_strFooterText; }
    // In hundredths of a millimetre.
    void SetMargins(const RECT& margins);
    RECT GetMargins() const;

    BOOL OnApply() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    void OnClickedHeader();
    void OnClickedFooter();
    void OnChangeHeaderText();
    void OnChangeFooterText();
    void OnDeltaposMargin(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    void OnChangeMargin(UINT nID);
    LRESULT OnValueRefused(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The margin index of an edit or up-down id; -1 for any other id.
    static int MarginOf(UINT nID, const std::array<int, 4>& ids);
    // A margin edit's text in tenths of a millimetre: "12.3" gives 123, "12" gives 120.
    int ReadMargin(int index) const;
    void ShowMargin(int index);
    void CutText(int editId, CString& text);

    int m_nHeader = 0;
    int m_nFooter = 0;
    int m_nPrintOption = 1;
    int m_nPrintMode = 0;
    CString m_strHeaderText;
    CString m_strFooterText;
    // Tenths of a millimetre: left, right, top, bottom.
    std::array<int, 4> m_margins{};
    std::array<CNumericEditCtrl, 4> m_marginEdits;
    bool m_bInitialised = false;
    bool m_bDeltaPending = false;
    bool m_bValueError = false;
    bool m_bEnterOrEscape = false;
};
