#pragma once
// What the screen setting pages share: colour wells, each showing the colour of one field of its page from
// the moment the page opens; a colour picked in a well reaches only the page's field, which the sheet's
// builder reads after OK.

#include <memory>
#include <vector>

#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

class CScreenSettingPage : public CPropertyPage {
public:
    CScreenSettingPage(UINT nIDTemplate, UINT nIDCaption);

protected:
    // The well with the control id shows and sets the colour field; called by the page's constructor.
    void AddWell(int nID, COLORREF& colour);

    BOOL OnInitDialog() override;
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    struct Well {
        int id;
        COLORREF* colour;
        std::unique_ptr<SECWellButton> button;
    };
    std::vector<Well> m_wells;
};
