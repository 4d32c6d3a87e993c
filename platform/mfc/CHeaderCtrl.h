#pragma once
// CHeaderCtrl: the header control's object, as a list view in report mode has one.

#include "mfc/CWnd.h"

class CHeaderCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    int GetItemCount() const;
};
