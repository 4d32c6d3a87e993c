#pragma once
// ImagePropPage: the viewer's mark page (dialog 102): the mark's shape, chosen by its picture, and its
// size in points. Apply hands both to the control; the mark's colour is not on the page.

#include "CNumCharEdit.h"
#include "gdi/CImageList.h"
#include "mfc/CComboBoxEx.h"
#include "mfc/CPropertyPage.h"

namespace imagora {

class CPictureViewCtrl;

class ImagePropPage : public CPropertyPage {
public:
    explicit ImagePropPage(CPictureViewCtrl* control);

    CPictureViewCtrl* control;
    long markSize = 10;
    int markId = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;
    void OnModifiedBy(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    CImageList m_images;
    CComboBoxEx m_marks;
    CNumCharEdit m_sizeEdit{CNumCharEdit::MODE_DIGITS};
    int m_pageWrites = 0;
};

}  // namespace imagora
