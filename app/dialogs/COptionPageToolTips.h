#pragma once
// The tooltips of an option page's path edits: each tells the edit's whole path, so that a long path can
// be read. They get every mouse message of the page and are active from the page's opening on.

#include <map>
#include <memory>

#include "mfc/CString.h"
#include "mfc/CToolTipCtrl.h"

class COptionPageToolTips {
public:
    // One tooltip for the page's edit, showing the path.
    void Start(CWnd* page, int editId, const CString& path);
    void Update(CWnd* page, int editId, const CString& path);
    // Every mouse message of the page goes to each tooltip.
    void Relay(MSG* pMsg);
    // The text shown for the edit; empty without a tooltip.
    CString GetText(CWnd* page, int editId) const;
    const CToolTipCtrl* Find(int editId) const;

private:
    std::map<int, std::unique_ptr<CToolTipCtrl>> m_tips;
};
