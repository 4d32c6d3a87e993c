#pragma once
// An edit control whose text is drawn transparently on the system window-colour brush.

#include "mfc/CEdit.h"

class CEditCtrl : public CEdit {
protected:
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()
};
