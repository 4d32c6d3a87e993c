#pragma once
// The toolkit's customisation: a sheet without Apply that holds the toolbars page (each toolbar of the
// manager shown or hidden) and the commands page (groups of buttons, any of which can be put at the end
// of a toolbar). Texts the application gives (page caption, group titles, toolbar titles, button
// descriptions) are read from the application's resources when the pages are set up; the sheet's own
// dialogs and caption are the toolkit's.

#include <vector>

#include "grid/SECCommandList.h"
#include "mfc/CPropertyPage.h"
#include "mfc/CPropertySheet.h"

class SECToolBarManager;
class SECCustomToolBar;

constexpr UINT SEC_IDS_TOOLBARSHEET_CAPTION = 20538;
constexpr UINT SEC_IDD_TOOLBARSPAGE = 20508;
constexpr UINT SEC_IDD_TOOLBARCMDPAGE = 20509;
// The toolbars page.
constexpr UINT SEC_IDC_TOOLBARS_LIST = 20530;
constexpr UINT SEC_IDC_TOOLBARS_SHOW = 20531;
// The commands page.
constexpr UINT SEC_IDC_CMDPAGE_GROUPS = 20510;
constexpr UINT SEC_IDC_CMDPAGE_BUTTONS = 20511;
constexpr UINT SEC_IDC_CMDPAGE_TOOLBARS = 20512;
constexpr UINT SEC_IDC_CMDPAGE_ADD = 20513;

class SECToolBarSheet : public CPropertySheet {
    DECLARE_DYNAMIC(SECToolBarSheet)
public:
    explicit SECToolBarSheet(UINT nIDCaption = SEC_IDS_TOOLBARSHEET_CAPTION, CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;
};

// The manager's toolbars by title, in the manager's order.
struct SECToolBarTitle {
    UINT nID = 0;
    CString title;
};

class SECToolBarsPage : public CPropertyPage {
public:
    explicit SECToolBarsPage(UINT nIDTemplate = SEC_IDD_TOOLBARSPAGE, UINT nIDCaption = 0);
    void SetManager(SECToolBarManager* pManager);

protected:
    BOOL OnInitDialog() override;
    void OnToolBarChosen();
    void OnShowClicked();
    DECLARE_MESSAGE_MAP()

private:
    SECCustomToolBar* ChosenToolBar() const;

    SECToolBarManager* m_pManager = nullptr;
    std::vector<SECToolBarTitle> m_toolBars;
};

class SECToolBarCmdPage : public CPropertyPage {
public:
    struct Group {
        CString title;
        std::vector<SECCommandInfo> buttons;
    };

    SECToolBarCmdPage(UINT nIDTemplate = SEC_IDD_TOOLBARCMDPAGE, UINT nIDCaption = 0);
    void SetManager(SECToolBarManager* pManager);
    // A group of the given buttons (separators left out) under the title.
    void DefineBtnGroup(LPCTSTR lpszTitle, int nBtnCount, const UINT* lpBtnIds);
    // A group the toolkit fills itself: the commands of the manager's menus.
    void DefineMenuGroup(LPCTSTR lpszTitle);
    const std::vector<Group>& GetGroups() const { return m_groups; }

protected:
    BOOL OnInitDialog() override;
    void OnGroupChosen();
    void OnAdd();
    DECLARE_MESSAGE_MAP()

private:
    SECToolBarManager* m_pManager = nullptr;
    CString m_strCaption;
    std::vector<Group> m_groups;
    std::vector<SECToolBarTitle> m_toolBars;
};
