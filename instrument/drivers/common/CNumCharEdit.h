#pragma once
// CNumCharEdit: a dialog edit that lets only digits through (mode 1: also "-" and "."). Backspace and Tab
// keep working; where the characters go and how many there are is the edit's own business.

#include "mfc/CEdit.h"

class CNumCharEdit : public CEdit {
public:
    static constexpr int MODE_DIGITS = 0;
    static constexpr int MODE_DIGITS_SIGN_POINT = 1;

    explicit CNumCharEdit(int mode = MODE_DIGITS) : m_nMode(mode) {}

    int m_nMode;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
