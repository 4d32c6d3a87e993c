#pragma once
// The option sheet's template page: the template file of each of the five document types. Only ".ctp"
// files are taken, in any letter case.

#include <array>

#include "COptionPageToolTips.h"
#include "mfc/CPropertyPage.h"
#include "mfc/CString.h"

class COptionTemplatePage : public CPropertyPage {
public:
    enum { IDD = 5501 };
    // By row: normal, contrast, RGB, RGB with contrast, reflectance.
    static constexpr std::array<int, 5> kPathEdits = {5502, 5504, 5506, 5508, 5510};
    static constexpr std::array<int, 5> kBrowseButtons = {5503, 5505, 5507, 5509, 5511};
    static constexpr UINT kFilter = 11002;
    static constexpr UINT kNotTemplate = 11005;

    COptionTemplatePage();

    void SetNormalTemplate(const CString& path) { m_strPaths[0] = path; }
    void SetContrastTemplate(const CString& path) { m_strPaths[1] = path; }
    void SetRgbTemplate(const CString& path) { m_strPaths[2] = path; }
    void SetRgbContTemplate(const CString& path) { m_strPaths[3] = path; }
    void SetRefTemplate(const CString& path) { m_strPaths[4] = path; }
    CString GetTemplate(int row) const { return m_strPaths[static_cast<std::size_t>(row)]; }

    // Whether the three characters after the path's last "." read "CTP" in upper case.
    static bool IsTemplateFile(const CString& path);

    const COptionPageToolTips& GetToolTips() const { return m_toolTips; }

    BOOL OnApply() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnClickedBrowse(UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    std::array<CString, 5> m_strPaths;
    COptionPageToolTips m_toolTips;
};
