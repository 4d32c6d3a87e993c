#pragma once
// The image button: a push button that shows one bitmap resource, which the program changes while the
// button lives (a play button showing "stop" while it plays). Clicks reach the parent as those of any push
// button. It draws itself: the button's face with the bitmap of the module whose resources were current
// when it was attached, where the alignment puts it, embossed while the button is disabled.

#include "mfc/CButton.h"

class SECBitmapButton : public CButton {
    DECLARE_DYNAMIC(SECBitmapButton)
public:
    // Where the bitmap sits on the button.
    enum Align { Al_Left = 0, Al_Center = 1, Al_Right = 2, Al_Top = 3, Al_Bottom = 4 };

    // Takes over the parent's button with the id and shows the bitmap; FALSE when there is no such button.
    BOOL AttachButton(int nCtlID, Align alignment, UINT nIDBitmapResource, CWnd* pParentWnd, DWORD dwStyle = 0);
    void SetBitmapID(UINT nIDBitmapResource);
    UINT GetBitmapID() const { return m_nIDBitmap; }
    Align GetAlignment() const { return m_alignment; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    UINT m_nIDBitmap = 0;
    Align m_alignment = Al_Center;
    HINSTANCE m_hResources = nullptr;
};
